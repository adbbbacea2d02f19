/*
 * Moves the effect settings between device storage, the widgets and the foil service. Initialize
 * reads and shows the stored values before it subscribes. A foil change is stored and then applied
 * at once, while a video change is stored and followed by a restart notice.
 */
#include "overlays/settings/effects/SettingsEffectsManager.h"

#include <string>

#include "cards/FoilService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/settings/SettingsController.h"
#include "overlays/settings/effects/SettingsEffectsController.h"
#include "platform/app/Application.h"
#include "shell/localization/LocalizationService.h"
#include "shell/persistance/PersistanceService.h"

namespace VMR::Core::Scenes::Transition::Settings {

using DeviceSettings = Services::Persistance::PersistanceService::DeviceSettings;

void SettingsEffectsManager::Initialize() {
    SettingsEffectsController* view = _ctrl.Effects();
    if (!view) return;
    // The values are ignored; the completion sets the flag that makes the foil handlers drop what
    // arrives afterwards.
    _disposables.Add(_persistance.DeviceSettingEvent().Subscribe([](const DeviceSettings&) {}, [this] { _persistanceGone = true; }));
    const float menuFoil = _persistance.GetFloat(DeviceSettings::FoilIntensityInUI, DEFAULT_FOIL);
    const float gameFoil = _persistance.GetFloat(DeviceSettings::FoilIntensityInGame, DEFAULT_FOIL);
    // The default depends on the platform: with nothing stored, videos are off on mobile and on
    // elsewhere.
    const bool videos = _persistance.GetBool(DeviceSettings::ShowVideos, !Platform::Application::IsMobilePlatform());
    // Set expects the game strength before the menu strength, the reverse of the order in which
    // they are read above.
    view->Set(videos, gameFoil, menuFoil);
    _disposables.Add(view->GameFoilEvent().Subscribe([this](const float& value) {
        // Leaves before both calls, so a late value is neither stored nor applied to the foils.
        if (_persistanceGone) return;
        _persistance.Set(DeviceSettings::FoilIntensityInGame, value, true);
        _foil.SetFoilIntensityGame(value);
    }));
    _disposables.Add(view->MenuFoilEvent().Subscribe([this](const float& value) {
        if (_persistanceGone) return;
        _persistance.Set(DeviceSettings::FoilIntensityInUI, value, true);
        _foil.SetFoilIntensityUI(value);
    }));
    _disposables.Add(view->VideosEvent().Subscribe([this](const bool& value) {
        _persistance.Set(DeviceSettings::ShowVideos, value, true);
        // Videos are chosen once at start-up.
        _popup.Display(_localization.Get(RESTART_KEY), "", std::string(OK), [] {});
    }));
}

}  // namespace VMR::Core::Scenes::Transition::Settings
