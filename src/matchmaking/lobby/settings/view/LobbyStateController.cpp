/*
 * Passes calls from the lobby logic on to the bar's buttons, label and code widget, and hands
 * their clicks back as streams. It keeps no lobby state of its own: readiness shows only in which
 * button is active, and the revealed flag lives in the code widget. Each call looks its part up
 * through a handle, so a missing part makes a setter do nothing and a query return false.
 */
#include "matchmaking/lobby/settings/view/LobbyStateController.h"

#include "contracts/helpers/StringUtils.h"
#include "matchmaking/lobby/settings/view/LobbyStateCodeWidget.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/widgets/AnimatedCanvasGroup.h"

namespace VMR::Core::Scenes::Transition::Lobby::Settings::View {

using namespace Platform;

namespace {

// The button is looked up when the stream is asked for. Without one the caller gets a default
// stream, which is not tied to a button that is set later.
Observable<Unit> LobbyBarClicks(const Handle<Button>& button) {
    auto* live = button.Get();
    return live ? live->OnClickAsObservable() : Observable<Unit>();
}

void SetLobbyBarActive(const Handle<Button>& button, bool isActive) {
    if (auto* live = button.Get()) live->GetGameObject().SetActive(isActive);
}

void SetLobbyBarInteractable(const Handle<Button>& button, bool isInteractable) {
    if (auto* live = button.Get()) live->SetInteractable(isInteractable);
}

}  // namespace

void LobbyStateController::RemapReferences(const ReferenceMap& map) {
    // Every handle in Parts is listed. One added there has to be added here too, or a copied bar
    // would keep using the source's part.
    map.RemapAll(_parts.Group, _parts.ReadyButton, _parts.CancelReadyButton, _parts.SettingsButton, _parts.SpectatorsButton,
                 _parts.RoleText, _parts.Code);
}

Observable<Unit> LobbyStateController::ReadyEvent() const { return LobbyBarClicks(_parts.ReadyButton); }
Observable<Unit> LobbyStateController::CancelReadyEvent() const { return LobbyBarClicks(_parts.CancelReadyButton); }
Observable<Unit> LobbyStateController::SettingsEvent() const { return LobbyBarClicks(_parts.SettingsButton); }
Observable<Unit> LobbyStateController::SpectatorsEvent() const { return LobbyBarClicks(_parts.SpectatorsButton); }
Observable<Unit> LobbyStateController::CodeEvent() const {
    auto* code = _parts.Code.Get();
    return code ? code->ClickEvent() : Observable<Unit>();
}

bool LobbyStateController::IsVisible() const {
    auto* group = _parts.Group.Get();
    return group && group->IsVisible();
}

void LobbyStateController::SetVisible(bool isVisible) {
    if (auto* group = _parts.Group.Get()) group->Show(isVisible);
}

bool LobbyStateController::IsCodeRevealed() const {
    auto* code = _parts.Code.Get();
    return code && code->IsRevealed;
}

void LobbyStateController::SetCode(const std::string& code) {
    // The widget receives the formatted text, not the raw code, and covers it as part of setting
    // it.
    if (auto* widget = _parts.Code.Get()) widget->SetCode(Utils::StringUtils::FormatLobbyCode(code));
}

void LobbyStateController::SetCodeRevealed(bool isRevealed) {
    if (auto* widget = _parts.Code.Get()) widget->SetRevealed(isRevealed);
}

// Treats both buttons alike: after true both are active until SetReady picks one, and a SetReady
// after false brings one back.
void LobbyStateController::SetReadyButtonVisible(bool isVisible) {
    SetLobbyBarActive(_parts.ReadyButton, isVisible);
    SetLobbyBarActive(_parts.CancelReadyButton, isVisible);
}

// The inactive button gets the setting too, so it still holds when SetReady swaps the two.
void LobbyStateController::SetReadyButtonInteractable(bool isInteractable) {
    SetLobbyBarInteractable(_parts.ReadyButton, isInteractable);
    SetLobbyBarInteractable(_parts.CancelReadyButton, isInteractable);
}

// Leaves one of the pair active: true hides the ready button and shows the cancel-ready one, false
// does the opposite.
void LobbyStateController::SetReady(bool isReady) {
    SetLobbyBarActive(_parts.ReadyButton, !isReady);
    SetLobbyBarActive(_parts.CancelReadyButton, isReady);
}

void LobbyStateController::SetSettingsButtonsVisibles(bool areVisibles) {
    SetLobbyBarActive(_parts.SettingsButton, areVisibles);
    SetLobbyBarActive(_parts.SpectatorsButton, areVisibles);
}

void LobbyStateController::SetRoleText(const std::string& text) {
    if (auto* label = _parts.RoleText.Get()) label->SetText(text);
}

}  // namespace VMR::Core::Scenes::Transition::Lobby::Settings::View
