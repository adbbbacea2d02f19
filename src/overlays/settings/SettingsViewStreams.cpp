/*
 * Turns the widgets' observable values into streams of later changes. Each method resolves its
 * handle once, when called: a widget already gone gives a stream that neither emits nor completes,
 * so callers can subscribe without a check. Skip(1) drops the value the widget holds at
 * subscription.
 */
#include "overlays/settings/SettingsViewStreams.h"

#include "overlays/settings/SettingsThrottle.h"
#include "ui/widgets/CustomCheckbox.h"
#include "ui/widgets/CustomDropdown.h"
#include "ui/widgets/CustomSlider.h"
#include "ui/widgets/CustomToggle.h"

namespace VMR::Core::Scenes::Transition::Settings {

using namespace Platform;

// Skip comes before the throttle, so the starting value never enters the wait and cannot be
// flushed as a change when the subscription ends.
Observable<float> SettingsViewStreams::SliderChanges(const Handle<UI::CustomSlider>& slider, double seconds) {
    const UI::CustomSlider* live = slider.Get();
    if (!live) return Never<float>();
    return SettingsThrottle::Throttle(live->Fill().AsObservable().Skip(1), seconds);
}

Observable<bool> SettingsViewStreams::ToggleChanges(const Handle<UI::CustomToggle>& toggle) {
    const UI::CustomToggle* live = toggle.Get();
    if (!live) return Never<bool>();
    return live->IsChecked().AsObservable().Skip(1);
}

Observable<bool> SettingsViewStreams::CheckboxChanges(const Handle<UI::CustomCheckbox>& checkbox) {
    const UI::CustomCheckbox* live = checkbox.Get();
    if (!live) return Never<bool>();
    return live->IsChecked().AsObservable().Skip(1);
}

Observable<int> SettingsViewStreams::DropdownChanges(const Handle<UI::CustomDropdown>& dropdown) {
    const UI::CustomDropdown* live = dropdown.Get();
    if (!live) return Never<int>();
    return live->SelectedIndex().AsObservable().Skip(1);
}

}  // namespace VMR::Core::Scenes::Transition::Settings
