/*
 * Fills one row of the spectator list: sets its name as given, shows or hides its kick button and
 * passes on the clicks.
 */
#include "matchmaking/lobby/settings/view/LobbySpectatorWidget.h"

#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Transition::Lobby::Settings::View {

using namespace Platform;

void LobbySpectatorWidget::RemapReferences(const ReferenceMap& map) { map.RemapAll(_parts.NameText, _parts.KickButton); }

void LobbySpectatorWidget::SetName(const std::string& name) {
    if (auto* text = _parts.NameText.Get()) text->SetText(name);
}

void LobbySpectatorWidget::SetKickable(bool isKickable) {
    auto* button = _parts.KickButton.Get();
    if (!button) return;
    // A button without a parent is switched itself, so the button disappears either way. Hiding
    // just the button when it has a frame would leave an empty frame in the row.
    Transform* frame = button->GetTransform().Parent();
    (frame ? frame->GetGameObject() : button->GetGameObject()).SetActive(isKickable);
}

Observable<Unit> LobbySpectatorWidget::ClickEvent() const {
    auto* button = _parts.KickButton.Get();
    // A row without a button gives a default observable, so the list can subscribe to each row in
    // the same way.
    return button ? button->OnClickAsObservable() : Observable<Unit>();
}

}  // namespace VMR::Core::Scenes::Transition::Lobby::Settings::View
