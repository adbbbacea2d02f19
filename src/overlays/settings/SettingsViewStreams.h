#pragma once

#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"

namespace VMR::Core::UI {
class CustomCheckbox;
class CustomDropdown;
class CustomSlider;
class CustomToggle;
}  // namespace VMR::Core::UI

namespace VMR::Core::Scenes::Transition::Settings {

// The change streams the section views expose: what the player does after the view was filled, never
// the value current at subscription. A widget that is gone gives a stream that never emits.
class SettingsViewStreams {
public:
    // Throttled to the last value after `seconds` without change.
    static Platform::Observable<float> SliderChanges(const Platform::Handle<UI::CustomSlider>& slider, double seconds);
    static Platform::Observable<bool> ToggleChanges(const Platform::Handle<UI::CustomToggle>& toggle);
    static Platform::Observable<bool> CheckboxChanges(const Platform::Handle<UI::CustomCheckbox>& checkbox);
    static Platform::Observable<int> DropdownChanges(const Platform::Handle<UI::CustomDropdown>& dropdown);

    template <class T>
    static Platform::Observable<T> Never() {
        return Platform::Observable<T>([](Platform::Observer<T>) { return Platform::Disposable(); });
    }
};

}  // namespace VMR::Core::Scenes::Transition::Settings
