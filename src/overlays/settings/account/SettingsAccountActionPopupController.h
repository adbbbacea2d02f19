/*
 * Declares a popup that reports its outcome through two streams, one for a confirmed action and
 * one for a cancel. The owner fills Parts, passes it to SetParts, subscribes to the events and
 * calls Show; the subscriptions made in Start then drive the private methods. Widgets are kept in
 * handles that are tested before use, so a missing part only removes its own share of the
 * behaviour.
 */
#pragma once

#include <optional>

#include "overlays/settings/account/AccountAction.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class GameObject;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class CustomCheckbox;
}

namespace VMR::Core::Scenes::Transition::Settings {

// The small popup that asks which of deactivation and deletion is wanted. Deactivation wins when both
// boxes are checked; the dim overlay behind the panel cancels like the cancel button.
class SettingsAccountActionPopupController : public Platform::Behaviour {
public:
    // Every part may stay null. Without ConfirmButton, for example, no confirm click is wired and
    // ConfirmEvent stays silent.
    struct Parts {
        Platform::GameObject* Canvas = nullptr;
        Platform::Button* Overlay = nullptr;
        Platform::GameObject* Panel = nullptr;
        UI::CustomCheckbox* DeactivateCheckbox = nullptr;
        UI::CustomCheckbox* DeleteCheckbox = nullptr;
        Platform::Button* CancelButton = nullptr;
        Platform::Button* ConfirmButton = nullptr;
    };

    SettingsAccountActionPopupController();
    // The callbacks made in Start are bound to this instance, so a copy would not receive them.
    SettingsAccountActionPopupController(const SettingsAccountActionPopupController&) = delete;
    ~SettingsAccountActionPopupController() override;

    void SetParts(const Parts& parts);

    // Emits only if a box is checked when confirm is clicked, and completes in OnDestroy.
    Platform::Observable<AccountAction> ConfirmEvent() const { return _confirm.AsObservable(); }
    Platform::Observable<Platform::Unit> CancelEvent() const { return _cancel.AsObservable(); }
    // Always opens fresh: both boxes unchecked, confirm disabled.
    void Show();
    void Hide();
    // Changes visibility only and leaves the boxes as they are; use Show to open with a cleared
    // choice.
    void SetVisible(bool isVisible);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Empty while neither box is checked.
    std::optional<AccountAction> ChosenAction() const;
    void RefreshConfirm();
    void Confirm();
    void Cancel();

    Platform::Handle<Platform::GameObject> _canvas;
    Platform::Handle<Platform::Button> _overlay;
    Platform::Handle<Platform::GameObject> _panel;
    Platform::Handle<UI::CustomCheckbox> _deactivateCheckbox;
    Platform::Handle<UI::CustomCheckbox> _deleteCheckbox;
    Platform::Handle<Platform::Button> _cancelButton;
    Platform::Handle<Platform::Button> _confirmButton;
    Platform::Subject<AccountAction> _confirm;
    Platform::Subject<Platform::Unit> _cancel;
    // Holds the click and checkbox subscriptions, whose callbacks use this instance.
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::Scenes::Transition::Settings
