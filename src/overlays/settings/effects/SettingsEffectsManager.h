#pragma once

#include <string_view>

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"

namespace VMR::Core::Services::Persistance {
class PersistanceService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Scenes::Context::Popup {
class PopupService;
}
namespace VMR::Core::Services::Cards {
class FoilService;
}

namespace VMR::Core::Scenes::Transition::Settings {

class SettingsController;

// The foil strengths, applied to the shared foil materials as they are stored, and the video switch,
// which takes effect at the next start and says so.
class SettingsEffectsManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr float DEFAULT_FOIL = 0.8f;
    static constexpr std::string_view RESTART_KEY = "settings/effects-activation-restart";
    static constexpr std::string_view OK = "Ok";

    using Inject = Platform::Deps<Services::Persistance::PersistanceService, Services::Localization::LocalizationService,
                                  Context::Popup::PopupService, Services::Cards::FoilService, SettingsController>;
    SettingsEffectsManager(Services::Persistance::PersistanceService& persistance,
                           Services::Localization::LocalizationService& localization, Context::Popup::PopupService& popup,
                           Services::Cards::FoilService& foil, SettingsController& ctrl)
        : _persistance(persistance), _localization(localization), _popup(popup), _foil(foil), _ctrl(ctrl) {}
    ~SettingsEffectsManager() override { _disposables.Dispose(); }

    void Initialize() override;
    void Dispose() override { _disposables.Dispose(); }

private:
    Services::Persistance::PersistanceService& _persistance;
    Services::Localization::LocalizationService& _localization;
    Context::Popup::PopupService& _popup;
    Services::Cards::FoilService& _foil;
    SettingsController& _ctrl;
    Platform::CompositeDisposable _disposables;
    // A drag may still be waiting when the application ends with the overlay open; by then the settings
    // facade is gone and the value is dropped.
    bool _persistanceGone = false;
};

}  // namespace VMR::Core::Scenes::Transition::Settings
