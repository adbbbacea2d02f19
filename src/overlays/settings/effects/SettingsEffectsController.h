#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"

namespace VMR::Core::UI {
class CustomSlider;
class CustomToggle;
}  // namespace VMR::Core::UI

namespace VMR::Core::Scenes::Transition::Settings {

// The foil strengths in duels and in menus, and whether videos are shown. The foil events are throttled
// like the volumes; the video switch reports every change at once.
class SettingsEffectsController : public Platform::Behaviour {
public:
    static constexpr double ThrottleTime = 0.1;

    SettingsEffectsController();
    SettingsEffectsController(const SettingsEffectsController&) = delete;
    ~SettingsEffectsController() override;

    void SetParts(UI::CustomToggle& videoToggle, UI::CustomSlider& gameFoilSlider, UI::CustomSlider& menuFoilSlider);

    void Set(bool areVideosEnabled, float gameFoil, float menuFoil);
    Platform::Observable<float> GameFoilEvent() const;
    Platform::Observable<float> MenuFoilEvent() const;
    Platform::Observable<bool> VideosEvent() const;

private:
    Platform::Handle<UI::CustomToggle> _videoToggle;
    Platform::Handle<UI::CustomSlider> _gameFoilSlider;
    Platform::Handle<UI::CustomSlider> _menuFoilSlider;
};

}  // namespace VMR::Core::Scenes::Transition::Settings
