/*
 * Carries popup requests from the service to the view, one at a time. OnPopup takes the visible
 * flag, marks the request as shown and fills the view before showing it; Hide and OnHide clear the
 * flag again. A quitable popup also holds a back subscription, which both ways out release.
 */
#include "overlays/popup/logic/PopupManager.h"

#include "overlays/popup/PopupService.h"
#include "overlays/popup/view/PopUpUIController.h"
#include "shell/back/BackService.h"

namespace VMR::Core::Scenes::Context::Popup::Logic {

void PopupManager::Initialize() {
    _subs.Add(_service.ShowEvent().Subscribe([this](const std::shared_ptr<PopupRequest>& request) { OnPopup(request); }));
    _subs.Add(_service.HideEvent().Subscribe([this](const Platform::Unit&) { Hide(); }));
    _subs.Add(_ui.HideEvent().Subscribe([this](const Platform::Unit&) { OnHide(); }));
}

// The subscriptions capture this, so they have to end before the manager is destroyed.
void PopupManager::Dispose() {
    ReleaseBack();
    _subs.Dispose();
}

void PopupManager::OnPopup(const std::shared_ptr<PopupRequest>& request) {
    // Returns with IsShown untouched, which is how PopupService::Offer learns that the request was
    // dropped.
    if (_isVisible || !request) return;
    const PopupRequest& popup = *request;
    _log.Info("Showing a new popup with title \"" + popup.Title + "\" and message \"" + popup.Message + "\".");
    _isVisible = true;
    request->IsShown = true;
    _ui.SetTitle(popup.Title);
    _ui.SetMessage(popup.Message);
    _ui.HideWarningTitle();
    _ui.SetWarningCheckVisible(popup.IsCheckNeeded, popup.WarningMessage);
    if (popup.IsReminderNeeded) {
        _ui.SetReminderCheckVisible(true, popup.ReminderMessage);
        _ui.AddReminderBtnAction(popup.ReminderCallback);
    }
    if (popup.IsQuitable) {
        auto close = [this, quit = popup.QuitCallback] {
            // Closed first: _isVisible is false by the time quit runs, so a popup offered from
            // quit is not dropped as a second one.
            Hide();
            if (quit) quit();
        };
        _ui.EnableQuitBtn(true);
        _ui.AddQuitBtnAction(close);
        // The newest back subscription is served first: the popup closes before any screen below reacts.
        _backSub = _back.Subscribe(close);
    } else {
        _ui.EnableQuitBtn(false);
    }
    if (popup.Buttons && !popup.Buttons->empty()) {
        _ui.EnableButtonContainer(true);
        for (const PopupButton& button : *popup.Buttons) {
            _ui.AddButton(button.Name, button.ClickCallback, button.IsEmphasized, popup.IsCheckNeeded);
        }
    } else {
        _ui.EnableButtonContainer(false);
    }
    _ui.Show(true);
}

void PopupManager::Hide() {
    // Comes before the check, so the back subscription goes even if no popup is visible.
    ReleaseBack();
    if (!_isVisible) {
        _log.Error("Can't hide because no popup was visible.");
        return;
    }
    _isVisible = false;
    _ui.Hide(true);
}

void PopupManager::OnHide() {
    _isVisible = false;
    ReleaseBack();
}

void PopupManager::ReleaseBack() { _backSub.Dispose(); }

}  // namespace VMR::Core::Scenes::Context::Popup::Logic
