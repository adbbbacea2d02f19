/*
 * Shows the video switch and the two foil strengths and returns their changes as streams. The foil
 * streams wait for the slider to rest for ThrottleTime, while the video stream has no such delay.
 * SetParts has to run before values are set or events subscribed to.
 */
#include "overlays/settings/effects/SettingsEffectsController.h"

#include "overlays/settings/SettingsViewStreams.h"
#include "ui/widgets/CustomSlider.h"
#include "ui/widgets/CustomToggle.h"

namespace VMR::Core::Scenes::Transition::Settings {

SettingsEffectsController::SettingsEffectsController() = default;
SettingsEffectsController::~SettingsEffectsController() = default;

// The order is toggle, game, menu, as in Set. Both sliders have the same type, so the compiler
// would not notice if game and menu were exchanged.
void SettingsEffectsController::SetParts(UI::CustomToggle& videoToggle, UI::CustomSlider& gameFoilSlider,
                                         UI::CustomSlider& menuFoilSlider) {
    _videoToggle = videoToggle;
    _gameFoilSlider = gameFoilSlider;
    _menuFoilSlider = menuFoilSlider;
}

// Each widget is tested by itself, so one that is gone does not keep the others from being
// updated.
void SettingsEffectsController::Set(bool areVideosEnabled, float gameFoil, float menuFoil) {
    if (auto* toggle = _videoToggle.Get()) toggle->SetChecked(areVideosEnabled);
    if (auto* slider = _gameFoilSlider.Get()) slider->Set(gameFoil);
    if (auto* slider = _menuFoilSlider.Get()) slider->Set(menuFoil);
}

Platform::Observable<float> SettingsEffectsController::GameFoilEvent() const {
    return SettingsViewStreams::SliderChanges(_gameFoilSlider, ThrottleTime);
}

Platform::Observable<float> SettingsEffectsController::MenuFoilEvent() const {
    return SettingsViewStreams::SliderChanges(_menuFoilSlider, ThrottleTime);
}

Platform::Observable<bool> SettingsEffectsController::VideosEvent() const {
    return SettingsViewStreams::ToggleChanges(_videoToggle);
}

}  // namespace VMR::Core::Scenes::Transition::Settings
