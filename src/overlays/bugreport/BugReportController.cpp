/*
 * Puts the bug-report form's widgets behind streams, getters and setters, so that the manager does
 * not touch a widget itself. Each part is held by a handle and looked up at the moment of use;
 * when one is gone, its stream stays silent, selections read 0, texts read empty and setters do
 * nothing. The two steps of the form differ in a list of objects that is switched on or off and in
 * which of two buttons is shown. Shakes run as one cancellable task that ends with the component.
 */
#include "overlays/bugreport/BugReportController.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "ui/widgets/CustomCheckbox.h"
#include "ui/widgets/CustomDropdown.h"
#include "utils/extensions/CanvasGroupExtensions.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/extensions/TaskExtensions.h"
#include "utils/extensions/TransformExtensions.h"

namespace VMR::Core::Scenes::Transition::BugReport {

using namespace Platform;
using Utils::Extensions::CancellationTokenSourceExtensions;

namespace {

// A stream that emits nothing and does not complete, since the observer is dropped on
// subscription. A missing part can thus still be subscribed to and merged.
template <class T>
Observable<T> Never() {
    return Observable<T>([](Observer<T>) { return Disposable(); });
}

Observable<Unit> ClicksOf(const Handle<Button>& button) {
    if (auto* found = button.Get()) return found->OnClickAsObservable();
    return Never<Unit>();
}

Observable<std::string> ChangesOf(const Handle<InputField>& field) {
    if (auto* found = field.Get()) return found->OnValueChangedAsObservable();
    return Never<std::string>();
}

// The fallback is a function-local static, so the read-only view returned refers to a property
// that outlives the call. It is shared by the three dropdowns and keeps its value 0, as nothing
// here writes to it.
ReadOnlyReactiveProperty<int> SelectionOf(const Handle<UI::CustomDropdown>& dropdown) {
    if (auto* found = dropdown.Get()) return found->SelectedIndex();
    static ReactiveProperty<int> none{0};
    return none.AsReadOnly();
}

}  // namespace

ReadOnlyReactiveProperty<int> BugReportController::MainSelection() const { return SelectionOf(_parts.MainDropdown); }
ReadOnlyReactiveProperty<int> BugReportController::SecondarySelection() const {
    return SelectionOf(_parts.SecondaryDropdown);
}
ReadOnlyReactiveProperty<int> BugReportController::ReproductionSelection() const {
    return SelectionOf(_parts.ReproductionDropdown);
}
ReadOnlyReactiveProperty<bool> BugReportController::IsScreenshotChecked() const {
    if (auto* toggle = _parts.ScreenshotToggle.Get()) return toggle->IsChecked();
    static ReactiveProperty<bool> none{false};
    return none.AsReadOnly();
}

Observable<Unit> BugReportController::ContinueEvent() const { return ClicksOf(_parts.ContinueButton); }
Observable<Unit> BugReportController::SendEvent() const { return ClicksOf(_parts.SendButton); }
// A click on the background counts as a cancel, the same as the cancel button.
Observable<Unit> BugReportController::CancelEvent() const {
    return ClicksOf(_parts.CancelButton).Merge(ClicksOf(_parts.BackgroundButton));
}
// The fields are merged before the throttle, so one time limit covers both. The text carried is
// that of whichever field changed; a listener that needs both reads Title and Description.
Observable<std::string> BugReportController::FieldInputEvent() const {
    return ChangesOf(_parts.TitleField).Merge(ChangesOf(_parts.DescriptionField)).Throttle(FIELD_INPUT_THROTTLE_SECONDS);
}

std::string BugReportController::Title() const {
    auto* field = _parts.TitleField.Get();
    return field ? field->GetText() : std::string();
}
std::string BugReportController::Description() const {
    auto* field = _parts.DescriptionField.Get();
    return field ? field->GetText() : std::string();
}

// Without a canvas group the task completes at once, so a caller awaiting the fade simply carries
// on.
Task<> BugReportController::ShowAsync(bool isVisible, CancellationToken token) {
    auto* group = _parts.Group.Get();
    if (!group) co_return;
    auto fade = Utils::Extensions::CanvasGroupExtensions::ShowAsync(*group, isVisible, token);
    co_await fade;
}

void BugReportController::FillMain(const std::vector<std::string>& texts) {
    if (auto* dropdown = _parts.MainDropdown.Get()) dropdown->Fill(texts);
}
void BugReportController::FillSecondary(const std::vector<std::string>& texts) {
    if (auto* dropdown = _parts.SecondaryDropdown.Get()) dropdown->Fill(texts);
}
void BugReportController::FillReproduction(const std::vector<std::string>& texts) {
    if (auto* dropdown = _parts.ReproductionDropdown.Get()) dropdown->Fill(texts);
}

// False is the first step: targets hidden, continue button shown, send button hidden. True is the
// reverse. With no targets it returns before the buttons are touched, so both keep the state they
// had.
void BugReportController::EnableContinueTargets(bool areEnabled) {
    if (_parts.ContinueTargets.empty()) return;
    for (const auto& target : _parts.ContinueTargets) {
        if (auto* object = target.Get()) object->SetActive(areEnabled);
    }
    if (auto* button = _parts.ContinueButton.Get()) button->GetGameObject().SetActive(!areEnabled);
    if (auto* button = _parts.SendButton.Get()) button->GetGameObject().SetActive(areEnabled);
}

void BugReportController::SetSendButtonInteractable(bool isInteractable) {
    if (auto* button = _parts.SendButton.Get()) button->SetInteractable(isInteractable);
}

void BugReportController::NotifyMissingTitle() {
    if (auto* field = _parts.TitleField.Get()) Shake(field->GetTransform());
}
void BugReportController::NotifyMissingDescription() {
    if (auto* field = _parts.DescriptionField.Get()) Shake(field->GetTransform());
}

bool BugReportController::IsShaking() const { return Utils::Extensions::TaskExtensions::IsPending(_shakeTask); }

// One shake runs at a time for the whole form: a request made while either field is still shaking
// is dropped, not queued.
void BugReportController::Shake(Transform& target) {
    if (IsShaking()) return;
    // The source is made at the first shake and reused by later ones; only OnDestroy cancels it.
    if (!_shakeToken) _shakeToken = std::make_unique<CancellationTokenSource>();
    _shakeTask = Utils::Extensions::TransformExtensions::PerlinShakeAsync(target, ShakeDuration, ShakeFrequency,
                                                                         ShakeMagnitude, ShakeDamping, _shakeToken->Token());
}

// Cancels a shake still in progress, so that it does not go on moving a field after the form is
// destroyed.
void BugReportController::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_shakeToken);
    _shakeToken.reset();
}

// A handle added to Parts has to be listed here as well, or it is left out of the remapping. The
// targets are a list, so they are passed one by one.
void BugReportController::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.Group, _parts.MainDropdown, _parts.SecondaryDropdown, _parts.ReproductionDropdown,
                 _parts.TitleField, _parts.DescriptionField, _parts.ScreenshotToggle, _parts.ContinueButton,
                 _parts.SendButton, _parts.CancelButton, _parts.BackgroundButton);
    for (auto& target : _parts.ContinueTargets) map.RemapAll(target);
}

}  // namespace VMR::Core::Scenes::Transition::BugReport
