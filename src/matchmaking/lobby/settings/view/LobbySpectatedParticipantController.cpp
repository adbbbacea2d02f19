/*
 * Shows the two players a spectator can watch and reports which tile was clicked. Awake subscribes
 * to both tiles and turns their clicks into one stream of bools, which OnDestroy shuts down. A
 * click changes no look here: the owner listens to it and calls SetSelected itself.
 */
#include "matchmaking/lobby/settings/view/LobbySpectatedParticipantController.h"

#include "contracts/helpers/StringUtils.h"
#include "matchmaking/lobby/settings/view/LobbySpectatedParticipantWidget.h"
#include "platform/engine/ReferenceMap.h"
#include "shell/localization/LocalizationService.h"
#include "ui/widgets/AnimatedCanvasGroup.h"

namespace VMR::Core::Scenes::Transition::Lobby::Settings::View {

using namespace Platform;

void LobbySpectatedParticipantController::RemapReferences(const ReferenceMap& map) {
    // Only the handles are remapped; the sprites in Parts are shared pointers and the colours
    // plain values.
    map.RemapAll(_parts.Group, _parts.SpectateHost, _parts.SpectateJoiner);
}

void LobbySpectatedParticipantController::Awake() {
    // The tiles are looked up once, here, so the parts must be set before Awake runs or the clicks
    // are never heard.
    if (auto* host = _parts.SpectateHost.Get())
        _clicks.Add(host->ClickEvent().Subscribe([this](const Unit&) { _clickEvent.OnNext(true); }));
    if (auto* joiner = _parts.SpectateJoiner.Get())
        _clicks.Add(joiner->ClickEvent().Subscribe([this](const Unit&) { _clickEvent.OnNext(false); }));
}

void LobbySpectatedParticipantController::OnDestroy() {
    // The tile subscriptions go first: their lambdas capture this and push into _clickEvent, so no
    // click can arrive once the subject is disposed.
    _clicks.Dispose();
    _clickEvent.Dispose();
}

bool LobbySpectatedParticipantController::IsVisible() const {
    auto* group = _parts.Group.Get();
    return group && group->IsVisible();
}

void LobbySpectatedParticipantController::SetVisible(bool isVisible) {
    if (auto* group = _parts.Group.Get()) group->Show(isVisible);
}

void LobbySpectatedParticipantController::SetName(bool isHost, const std::string& name) {
    auto* tile = (isHost ? _parts.SpectateHost : _parts.SpectateJoiner).Get();
    if (!tile) return;
    if (Utils::StringUtils::IsBlank(name)) {
        // Without an injected service the key itself is shown in place of its translation.
        const std::string waiting = _localization ? _localization->Get(WAITING_KEY) : std::string(WAITING_KEY);
        tile->SetPlayerName(waiting, true, 0.75f);
    } else {
        // Style and alpha are both set again, so a tile that showed the waiting text goes back to
        // upright and opaque when a player joins.
        tile->SetPlayerName(name, false, 1.0f);
    }
}

void LobbySpectatedParticipantController::SetSelected(bool isHost) {
    // One flag drives both tiles with opposite values, so exactly one side is marked: true marks
    // the host's tile and clears the joiner's.
    SetLook(_parts.SpectateHost.Get(), isHost);
    SetLook(_parts.SpectateJoiner.Get(), !isHost);
}

void LobbySpectatedParticipantController::SetLook(LobbySpectatedParticipantWidget* tile, bool isSelected) {
    if (!tile) return;
    tile->SetBackground(isSelected ? _parts.SelectedBackgroundSprite : _parts.NotSelectedBackgroundSprite,
                        isSelected ? _parts.SelectedBackgroundColor : _parts.NotSelectedBackgroundColor);
    // The widget keeps the name's alpha here, so a waiting name at 0.75 stays dimmed whichever
    // side is selected.
    tile->SetTextColor(isSelected ? _parts.SelectedTextColor : _parts.NotSelectedTextColor);
}

}  // namespace VMR::Core::Scenes::Transition::Lobby::Settings::View
