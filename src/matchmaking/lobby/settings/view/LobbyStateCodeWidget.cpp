/*
 * Puts the lobby code on screen and switches its cover and icon between two states. A click is
 * only passed on, so a listener has to call SetRevealed for the cover to move.
 */
#include "matchmaking/lobby/settings/view/LobbyStateCodeWidget.h"

#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Transition::Lobby::Settings::View {

using namespace Platform;

void LobbyStateCodeWidget::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.CodeText, _parts.Tooltip, _parts.Hidder, _parts.Icon, _parts.Button);
}

Observable<Unit> LobbyStateCodeWidget::ClickEvent() const {
    auto* button = _parts.Button.Get();
    return button ? button->OnClickAsObservable() : Observable<Unit>();
}

void LobbyStateCodeWidget::SetCode(const std::string& code) {
    if (auto* text = _parts.CodeText.Get()) text->SetText(code);
    // Covers the code again, so one that replaces a revealed code does not appear in the open.
    SetRevealed(false);
}

void LobbyStateCodeWidget::SetRevealed(bool isRevealed) {
    if (auto* hidder = _parts.Hidder.Get()) hidder->GetGameObject().SetActive(!isRevealed);
    if (auto* icon = _parts.Icon.Get()) icon->SetSprite(isRevealed ? _parts.HideSprite : _parts.RevealSprite);
    // Follows the last request even when the cover or the icon is missing.
    IsRevealed = isRevealed;
}

}  // namespace VMR::Core::Scenes::Transition::Lobby::Settings::View
