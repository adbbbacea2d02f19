#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Persistance {
class PersistanceService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Cards {
class DisplayCardsService;
class LoadingCardsService;
}  // namespace VMR::Core::Services::Cards
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayGlowParameters;
}

namespace VMR::Core::Scenes::Transition::Settings {

class SettingsAccessibilityController;
class SettingsController;

// The colour-blind filter and severity: stored as they change, previewed at once on two sample cards
// whose glows take the colours each side would have in a duel.
class SettingsAccessibilityManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view MODE_KEY_PREFIX = "settings/colorblind-mode/";
    static constexpr float DEFAULT_SEVERITY = 1.0f;

    using Inject = Platform::Deps<Services::Localization::LocalizationService, Services::Cards::DisplayCardsService,
                                  Services::Cards::LoadingCardsService, Services::Persistance::PersistanceService, SettingsController,
                                  Main::Play::Root::Parameters::PlayGlowParameters>;
    SettingsAccessibilityManager(Services::Localization::LocalizationService& localization,
                                 Services::Cards::DisplayCardsService& display, Services::Cards::LoadingCardsService& loadingCards,
                                 Services::Persistance::PersistanceService& persistance, SettingsController& ctrl,
                                 const Main::Play::Root::Parameters::PlayGlowParameters& glow);
    ~SettingsAccessibilityManager() override;

    void Initialize() override;
    void Dispose() override;

private:
    void RefreshGlows();
    // Holds no reference to the manager: it may outlive it until its token is seen.
    static Platform::Task<> DisplaySampleCardsAsync(Services::Cards::LoadingCardsService& loadingCards,
                                                    Services::Cards::DisplayCardsService& display,
                                                    Platform::Handle<SettingsAccessibilityController> view,
                                                    Platform::CancellationToken token);

    Services::Localization::LocalizationService& _localization;
    Services::Cards::DisplayCardsService& _display;
    Services::Cards::LoadingCardsService& _loadingCards;
    Services::Persistance::PersistanceService& _persistance;
    SettingsController& _ctrl;
    const Main::Play::Root::Parameters::PlayGlowParameters& _glow;
    Platform::CompositeDisposable _disposables;
    // A drag may still be waiting when the application ends with the overlay open; by then the settings
    // facade is gone and the value is dropped.
    bool _persistanceGone = false;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Transition::Settings
