/*
 * Draws one tile for a spectator's choice and passes on its clicks. The name's colour is split
 * between two setters: SetPlayerName owns the alpha and SetTextColor owns red, green and blue, so
 * neither undoes the other.
 */
#include "matchmaking/lobby/settings/view/LobbySpectatedParticipantWidget.h"

#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Transition::Lobby::Settings::View {

using namespace Platform;

void LobbySpectatedParticipantWidget::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.Background, _parts.TitleTxt, _parts.NameTxt, _parts.Button);
}

Observable<Unit> LobbySpectatedParticipantWidget::ClickEvent() const {
    auto* button = _parts.Button.Get();
    // Without a button the caller gets a default observable and can subscribe without a check of
    // its own.
    return button ? button->OnClickAsObservable() : Observable<Unit>();
}

void LobbySpectatedParticipantWidget::SetPlayerName(const std::string& playerName, bool italic, float alpha) {
    auto* name = _parts.NameTxt.Get();
    if (!name) return;
    // The style is the label's markup; callers escape a player's own name before it gets here.
    name->SetText(italic ? "<i>" + playerName + "</i>" : playerName);
    // The colour is read back first so that only its alpha changes; writing a fresh colour would
    // lose the tint of the selected side.
    Color color = name->GetColor();
    color.a = alpha;
    name->SetColor(color);
}

void LobbySpectatedParticipantWidget::SetBackground(std::shared_ptr<Sprite> sprite, Color color) {
    auto* background = _parts.Background.Get();
    if (!background) return;
    // The sprite came in by value, so it is moved on without another reference count.
    background->SetSprite(std::move(sprite));
    background->SetColor(color);
}

void LobbySpectatedParticipantWidget::SetTextColor(Color color) {
    if (auto* title = _parts.TitleTxt.Get()) title->SetColor(color);
    if (auto* name = _parts.NameTxt.Get()) {
        // Read before the write below, which replaces all four channels. The title has no such
        // rule and takes the colour whole.
        const float alpha = name->GetColor().a;
        name->SetColor({color.r, color.g, color.b, alpha});
    }
}

}  // namespace VMR::Core::Scenes::Transition::Lobby::Settings::View
