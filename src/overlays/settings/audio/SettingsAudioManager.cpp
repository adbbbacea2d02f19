/*
 * Loads the stored volumes into the sliders and writes slider changes back to the device settings.
 * The stored values are shown before the sliders are subscribed to, and the end of the settings
 * stream stops further writes.
 */
#include "overlays/settings/audio/SettingsAudioManager.h"

#include "overlays/settings/SettingsController.h"
#include "overlays/settings/audio/SettingsAudioController.h"
#include "shell/persistance/PersistanceService.h"

namespace VMR::Core::Scenes::Transition::Settings {

using DeviceSettings = Services::Persistance::PersistanceService::DeviceSettings;

void SettingsAudioManager::Initialize() {
    SettingsAudioController* view = _ctrl.Audio();
    if (!view) return;
    // Only the completion matters here, not the values. It is subscribed before the sliders, so
    // the flag is already in place when their handlers test it.
    _disposables.Add(_persistance.DeviceSettingEvent().Subscribe([](const DeviceSettings&) {}, [this] { _persistanceGone = true; }));
    // With nothing stored, both sliders start at 0.6.
    view->Set(_persistance.GetFloat(DeviceSettings::Music, DEFAULT_VOLUME),
              _persistance.GetFloat(DeviceSettings::Effects, DEFAULT_VOLUME));
    _disposables.Add(view->MusicEvent().Subscribe([this](const float& volume) {
        if (!_persistanceGone) _persistance.Set(DeviceSettings::Music, volume, true);
    }));
    _disposables.Add(view->SfxEvent().Subscribe([this](const float& volume) {
        if (!_persistanceGone) _persistance.Set(DeviceSettings::Effects, volume, true);
    }));
}

}  // namespace VMR::Core::Scenes::Transition::Settings
