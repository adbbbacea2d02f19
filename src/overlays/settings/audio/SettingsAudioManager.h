#pragma once

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"

namespace VMR::Core::Services::Persistance {
class PersistanceService;
}

namespace VMR::Core::Scenes::Transition::Settings {

class SettingsController;

// Fills the volume sliders from the device settings and stores each resting value; the audio service
// follows the stored volumes on its own.
class SettingsAudioManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr float DEFAULT_VOLUME = 0.6f;

    using Inject = Platform::Deps<Services::Persistance::PersistanceService, SettingsController>;
    SettingsAudioManager(Services::Persistance::PersistanceService& persistance, SettingsController& ctrl)
        : _persistance(persistance), _ctrl(ctrl) {}
    ~SettingsAudioManager() override { _disposables.Dispose(); }

    void Initialize() override;
    // A value still resting in a slider's throttle is stored first.
    void Dispose() override { _disposables.Dispose(); }

private:
    Services::Persistance::PersistanceService& _persistance;
    SettingsController& _ctrl;
    Platform::CompositeDisposable _disposables;
    // A drag may still be waiting when the application ends with the overlay open; by then the settings
    // facade is gone and the value is dropped.
    bool _persistanceGone = false;
};

}  // namespace VMR::Core::Scenes::Transition::Settings
