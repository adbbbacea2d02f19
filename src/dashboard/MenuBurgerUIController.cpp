#include "dashboard/MenuBurgerUIController.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace VMR::Core::Scenes::Main::Dashboard::UI {

using namespace Platform;

Observable<Unit> MenuBurgerUIController::Clicks(const Handle<Button>& button) {
    if (auto* live = button.Get()) return live->OnClickAsObservable();
    return Observable<Unit>();
}

void MenuBurgerUIController::ShowMenuBurger(bool state) {
    _isVisible = state;
    if (auto* panel = _parts.MenuPanel.Get()) panel->SetActive(state);
}

void MenuBurgerUIController::EnableResetBtn(bool state) {
    if (auto* reset = _parts.ResetButton.Get()) reset->GetGameObject().SetActive(state);
}

void MenuBurgerUIController::SetLeaderboardAvailable(bool available) {
    if (auto* button = _parts.LeaderboardButton.Get()) button->SetInteractable(available);
}

void MenuBurgerUIController::SetPerksAvailable(bool available) {
    if (auto* button = _parts.PerksButton.Get()) button->SetInteractable(available);
}

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI
