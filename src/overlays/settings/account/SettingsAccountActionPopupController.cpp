/*
 * Turns two checkboxes into one published account action. Start connects the buttons and boxes to
 * Confirm, Cancel and RefreshConfirm, so SetParts has to run before it. Each change of a box
 * recomputes the choice through ChosenAction, which decides both whether the confirm button can be
 * pressed and what Confirm publishes. Both exits hide the popup before they notify their
 * subscribers.
 */
#include "overlays/settings/account/SettingsAccountActionPopupController.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/widgets/CustomCheckbox.h"

namespace VMR::Core::Scenes::Transition::Settings {

using namespace Platform;

SettingsAccountActionPopupController::SettingsAccountActionPopupController() = default;
// The subscribed callbacks capture this, so they are released here too in case OnDestroy has not
// run.
SettingsAccountActionPopupController::~SettingsAccountActionPopupController() { _disposables.Dispose(); }

void SettingsAccountActionPopupController::SetParts(const Parts& parts) {
    _canvas = parts.Canvas;
    _overlay = parts.Overlay;
    _panel = parts.Panel;
    _deactivateCheckbox = parts.DeactivateCheckbox;
    _deleteCheckbox = parts.DeleteCheckbox;
    _cancelButton = parts.CancelButton;
    _confirmButton = parts.ConfirmButton;
}

void SettingsAccountActionPopupController::Start() {
    if (Button* confirm = _confirmButton.Get()) _disposables.Add(confirm->OnClickAsObservable().Subscribe([this](const Unit&) { Confirm(); }));
    for (Button* cancel : {_cancelButton.Get(), _overlay.Get()}) {
        if (cancel) _disposables.Add(cancel->OnClickAsObservable().Subscribe([this](const Unit&) { Cancel(); }));
    }
    // The delivered value is ignored and both boxes are read again: with both checked, clearing
    // one still leaves the other as a valid choice, so confirm must stay enabled.
    for (const UI::CustomCheckbox* box : {_deactivateCheckbox.Get(), _deleteCheckbox.Get()}) {
        if (box) _disposables.Add(box->IsChecked().Subscribe([this](const bool&) { RefreshConfirm(); }));
    }
}

void SettingsAccountActionPopupController::OnDestroy() {
    // Subscriptions go first, so no click can reach Confirm or Cancel once the subjects have
    // completed.
    _disposables.Dispose();
    _confirm.OnCompleted();
    _cancel.OnCompleted();
}

// Tests the boxes in a fixed order. Deactivate clear and delete checked gives Delete; with neither
// checked, or both handles empty, the result is nullopt.
std::optional<AccountAction> SettingsAccountActionPopupController::ChosenAction() const {
    const UI::CustomCheckbox* deactivate = _deactivateCheckbox.Get();
    const UI::CustomCheckbox* remove = _deleteCheckbox.Get();
    if (deactivate && deactivate->IsChecked().Value()) return AccountAction::Deactivate;
    if (remove && remove->IsChecked().Value()) return AccountAction::Delete;
    return std::nullopt;
}

void SettingsAccountActionPopupController::RefreshConfirm() {
    if (Button* confirm = _confirmButton.Get()) confirm->SetInteractable(ChosenAction().has_value());
}

void SettingsAccountActionPopupController::Show() {
    // Done directly instead of being left to the box subscriptions, which exist only once Start
    // has run.
    if (Button* confirm = _confirmButton.Get()) confirm->SetInteractable(false);
    if (UI::CustomCheckbox* box = _deactivateCheckbox.Get()) box->SetChecked(false);
    if (UI::CustomCheckbox* box = _deleteCheckbox.Get()) box->SetChecked(false);
    SetVisible(true);
}

void SettingsAccountActionPopupController::Hide() { SetVisible(false); }

void SettingsAccountActionPopupController::SetVisible(bool isVisible) {
    // The three objects are switched one by one, so the result does not depend on how they are
    // nested, and a missing one does not stop the others.
    if (GameObject* canvas = _canvas.Get()) canvas->SetActive(isVisible);
    if (Button* overlay = _overlay.Get()) overlay->GetGameObject().SetActive(isVisible);
    if (GameObject* panel = _panel.Get()) panel->SetActive(isVisible);
}

void SettingsAccountActionPopupController::Confirm() {
    const auto action = ChosenAction();
    // With nothing chosen the popup stays open and nothing is published.
    if (!action) return;
    // Hidden before publishing, so a dialog that a subscriber opens in response does not meet this
    // popup still on screen.
    Hide();
    _confirm.OnNext(*action);
}

void SettingsAccountActionPopupController::Cancel() {
    Hide();
    _cancel.OnNext(Unit{});
}

}  // namespace VMR::Core::Scenes::Transition::Settings
