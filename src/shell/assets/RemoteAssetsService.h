#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "contracts/common/CommonEnums.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Addressables {
class AddressablesService;
}
namespace VMR::Core::Systems::Reachables::Logic {
class ReachablesSystem;
}
namespace VMR::Core::Services::Persistance {
class PersistanceService;
}
namespace VMR::Core::Services::SystemInfo {
class SystemInfoService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Systems::Env {
class EnvVariables;
}
namespace VMR::Core::Services::Navigation {
class NavigationService;
}

namespace VMR::Core::Services::RemoteAssets {

// Everything the client downloads at start, one operation per step: the content labels, the media
// cache's sizing, the texts (then the language switch) and the videos. The sign-in scene calls them in
// its own order; sizes and progress pass through unchanged. A developer run started from a scene other
// than the splash runs all steps itself when one of its two flags is set.
class RemoteAssetsService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "RemoteAssetsService";
    static constexpr std::string_view SPLASH_SCENE = "InitScene";

    using Progress = std::function<void(float)>;
    using Language = DTO::TcgCommon::LanguageCode;

    // The system information belongs to a service bound by the account subsystem: resolved when the media
    // sizing first needs it.
    using Inject = Platform::Deps<Addressables::AddressablesService, Systems::Reachables::Logic::ReachablesSystem,
                                  Persistance::PersistanceService, Platform::Lazy<SystemInfo::SystemInfoService>,
                                  Localization::LocalizationService, Systems::Env::EnvVariables, Navigation::NavigationService>;
    RemoteAssetsService(Addressables::AddressablesService& addressables, Systems::Reachables::Logic::ReachablesSystem& reachables,
                        Persistance::PersistanceService& persistance, Platform::Lazy<SystemInfo::SystemInfoService> systemInfo,
                        Localization::LocalizationService& localization, Systems::Env::EnvVariables& env,
                        Navigation::NavigationService& navigation);
    ~RemoteAssetsService() override;

    void Initialize() override;
    void Dispose() override;

    Platform::Task<float> PrepareAddressablesAsync(Language language, Platform::CancellationToken token = {});
    Platform::Task<float> PrepareReachablesAsync(Platform::CancellationToken token = {});
    Platform::Task<bool> DownloadAddressablesAsync(Language language, Progress progress = {}, Platform::CancellationToken token = {});
    // The language is switched only when its texts arrived.
    Platform::Task<bool> DownloadLanguageAsync(Language language, Progress progress = {}, Platform::CancellationToken token = {});
    Platform::Task<bool> DownloadVideosAsync(Progress progress = {}, Platform::CancellationToken token = {});

    float AddressablesTotalSizeMegaBytes() const;
    float ReachablesTotalSizeMegaBytes() const;
    float ReachablesVideoSizeMegaBytes() const;
    float ReachablesTextSizeMegaBytes() const;

private:
    Platform::Task<> InitializeFromOutsideAuthAsync(Platform::CancellationToken token);

    Addressables::AddressablesService& _addressables;
    Systems::Reachables::Logic::ReachablesSystem& _reachables;
    Persistance::PersistanceService& _persistance;
    Platform::Lazy<SystemInfo::SystemInfoService> _systemInfo;
    Localization::LocalizationService& _localization;
    Systems::Env::EnvVariables& _env;
    Navigation::NavigationService& _navigation;
    Utils::Logging::Log _log{LOG};
    std::unique_ptr<Platform::CancellationTokenSource> _selfRun;
};

}  // namespace VMR::Core::Services::RemoteAssets
