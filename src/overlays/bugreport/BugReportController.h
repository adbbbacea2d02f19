/*
 * Declares the view that the bug-report manager drives: it is handed its widgets through SetParts,
 * reports input as observables and selections as reactive properties, and takes in dropdown texts,
 * button states and shake requests. SetParts has to come before the streams are subscribed to,
 * because each stream is built from the part present at the time of the call. Init and Continue
 * switch between the two steps.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Button;
class CanvasGroup;
class InputField;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class CustomCheckbox;
class CustomDropdown;
}  // namespace VMR::Core::UI

namespace VMR::Core::Scenes::Transition::BugReport {

// The bug-report form's view: the three dropdowns, the title and description fields, the screenshot
// check box and the continue, send and cancel buttons, in two steps; an empty field shakes.
class BugReportController : public Platform::Behaviour {
public:
    // In seconds; applied to title and description changes together.
    static constexpr double FIELD_INPUT_THROTTLE_SECONDS = 0.1;

    // Any of these may be empty: the methods test the result of Get before they use a part.
    struct Parts {
        Platform::Handle<Platform::CanvasGroup> Group;
        Platform::Handle<UI::CustomDropdown> MainDropdown;
        Platform::Handle<UI::CustomDropdown> SecondaryDropdown;
        Platform::Handle<UI::CustomDropdown> ReproductionDropdown;
        Platform::Handle<Platform::InputField> TitleField;
        Platform::Handle<Platform::InputField> DescriptionField;
        Platform::Handle<UI::CustomCheckbox> ScreenshotToggle;
        Platform::Handle<Platform::Button> ContinueButton;
        Platform::Handle<Platform::Button> SendButton;
        Platform::Handle<Platform::Button> CancelButton;
        Platform::Handle<Platform::Button> BackgroundButton;
        // Objects shown only in the second step. While the list is empty, switching steps does
        // nothing, not even to the buttons.
        std::vector<Platform::Handle<Platform::GameObject>> ContinueTargets;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    // These four are read each time a shake starts, so a change takes effect at the next shake.
    float ShakeMagnitude = 12.0f;
    float ShakeFrequency = 30.0f;
    float ShakeDuration = 0.4f;
    bool ShakeDamping = true;

    Platform::ReadOnlyReactiveProperty<int> MainSelection() const;
    Platform::ReadOnlyReactiveProperty<int> SecondarySelection() const;
    Platform::ReadOnlyReactiveProperty<int> ReproductionSelection() const;
    Platform::ReadOnlyReactiveProperty<bool> IsScreenshotChecked() const;
    Platform::Observable<Platform::Unit> ContinueEvent() const;
    Platform::Observable<Platform::Unit> SendEvent() const;
    Platform::Observable<Platform::Unit> CancelEvent() const;
    Platform::Observable<std::string> FieldInputEvent() const;
    std::string Title() const;
    std::string Description() const;

    // True fades the form in and false fades it out; the token is handed on to the fade.
    Platform::Task<> ShowAsync(bool isVisible, Platform::CancellationToken token);
    void FillMain(const std::vector<std::string>& texts);
    void FillSecondary(const std::vector<std::string>& texts);
    void FillReproduction(const std::vector<std::string>& texts);
    void Init() { EnableContinueTargets(false); }
    void Continue() { EnableContinueTargets(true); }
    void EnableContinueTargets(bool areEnabled);
    // Changes only whether the button can be pressed; whether it is shown is up to
    // EnableContinueTargets.
    void SetSendButtonInteractable(bool isInteractable);
    void NotifyMissingTitle();
    void NotifyMissingDescription();
    void Shake(Platform::Transform& target);
    bool IsShaking() const;

protected:
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    // Kept to tell whether a shake is pending, and replaced only when none is.
    Platform::Task<> _shakeTask;
    // Null until the first shake and again after OnDestroy.
    std::unique_ptr<Platform::CancellationTokenSource> _shakeToken;
};

}  // namespace VMR::Core::Scenes::Transition::BugReport
