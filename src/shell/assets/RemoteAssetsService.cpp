/*
 * Prepares and downloads the game's remote content from two sources: addressables, and reachables
 * for texts and videos. Callers can run the steps one by one with their own progress and token, or
 * Initialize starts the whole sequence itself when a run begins past the splash scene. Preparation
 * comes before download for each source, and a language's texts are downloaded before the language
 * is switched. The self-started run is not awaited by anyone, so the service holds its
 * cancellation source and cancels it on disposal and destruction.
 */
#include "shell/assets/RemoteAssetsService.h"

#include "assets/AddressablesService.h"
#include "net/SystemInfoService.h"
#include "platform/app/Application.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"
#include "shell/persistance/PersistanceService.h"
#include "systems/env/EnvVariables.h"
#include "systems/reachables/logic/ReachablesSystem.h"
#include "systems/reachables/utils/MediaType.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Services::RemoteAssets {

using Platform::CancellationToken;
using Platform::Task;
using Systems::Reachables::Utils::MediaType;
using Utils::Extensions::CancellationTokenSourceExtensions;

RemoteAssetsService::RemoteAssetsService(Addressables::AddressablesService& addressables,
                                         Systems::Reachables::Logic::ReachablesSystem& reachables,
                                         Persistance::PersistanceService& persistance,
                                         Platform::Lazy<SystemInfo::SystemInfoService> systemInfo,
                                         Localization::LocalizationService& localization, Systems::Env::EnvVariables& env,
                                         Navigation::NavigationService& navigation)
    : _addressables(addressables),
      _reachables(reachables),
      _persistance(persistance),
      _systemInfo(systemInfo),
      _localization(localization),
      _env(env),
      _navigation(navigation) {}

// The self-started run uses this object across its waits, so it is told to stop before the members
// go. The source is null here if no run was started or Dispose came first.
RemoteAssetsService::~RemoteAssetsService() { CancellationTokenSourceExtensions::CancelAndDispose(_selfRun); }

void RemoteAssetsService::Initialize() {
    const bool oldMock = _env.ParseBool(Systems::Env::EnvVariables::KEY_USE_OLD_MOCK);
    const bool autonomous = _env.ParseBool(Systems::Env::EnvVariables::KEY_AUTONOMOUS_REMOTE_ASSETS);
    // On the splash scene this service leaves the downloads to others. Elsewhere, one of the two
    // flags is enough to start them.
    if (_navigation.CurrentSceneName() == SPLASH_SCENE || (!oldMock && !autonomous)) return;
    // The source is stored before the run starts, so that Dispose can reach it from the first
    // suspension on.
    _selfRun = std::make_unique<Platform::CancellationTokenSource>();
    InitializeFromOutsideAuthAsync(_selfRun->Token()).Forget();
}

void RemoteAssetsService::Dispose() {
    CancellationTokenSourceExtensions::CancelAndDispose(_selfRun);
    _selfRun.reset();
}

Task<> RemoteAssetsService::InitializeFromOutsideAuthAsync(CancellationToken token) {
    // Only a developer run started past the splash needs the downloads done for it.
    if (!Platform::Application::IsEditor()) co_return;
    // The saved language can be read only once the device settings are ready. German is used when
    // none is stored.
    if (!_persistance.DeviceSettingsReady())
        co_await Platform::WaitUntil([this] { return _persistance.DeviceSettingsReady(); }, token);
    const Language language =
        _persistance.GetEnum(Persistance::PersistanceService::DeviceSettings::Language, Language::DE_DE);
    // Both sources are prepared before anything is downloaded. The results are not looked at, so a
    // download that answers false does not keep the next one from starting. The empty braces stand
    // for no progress callback.
    co_await PrepareAddressablesAsync(language, token);
    co_await PrepareReachablesAsync(token);
    co_await DownloadAddressablesAsync(language, {}, token);
    co_await DownloadLanguageAsync(language, {}, token);
    co_await DownloadVideosAsync({}, token);
}

Task<float> RemoteAssetsService::PrepareAddressablesAsync(Language language, CancellationToken token) {
    co_return co_await _addressables.PrepareAsync(language, token);
}

Task<float> RemoteAssetsService::PrepareReachablesAsync(CancellationToken token) {
    // The system info service is fetched here and not in the constructor, so creating this service
    // does not ask for it.
    SystemInfo::SystemInfoService& systemInfo = _systemInfo.Get();
    if (!systemInfo.IsReady()) co_await Platform::WaitUntil([&systemInfo] { return systemInfo.IsReady(); }, token);
    Systems::Reachables::Logic::Filter::ReachablesFilterData filter;
    // The filter has to wait for the system info, which names the dashboard's featured cards.
    // Without any info it keeps its defaults, and the preparation still goes ahead.
    if (const SystemInfo::SystemInfos* infos = systemInfo.GetSystemInfos()) filter.DashboardFeaturedCards = infos->DashboardFeaturedCardIans;
    co_return co_await _reachables.PrepareAsync(std::move(filter), token);
}

Task<bool> RemoteAssetsService::DownloadAddressablesAsync(Language language, Progress progress, CancellationToken token) {
    co_return co_await _addressables.DownloadAsync(language, std::move(progress), token);
}

Task<bool> RemoteAssetsService::DownloadLanguageAsync(Language language, Progress progress, CancellationToken token) {
    const bool downloaded = co_await _reachables.DownloadMediaTypeAsync(MediaType::Text, std::move(progress), token);
    // When the texts do not arrive, the language stays as it was, so the game does not switch to
    // one whose texts are missing. True is reported only after the change has finished.
    if (!downloaded) co_return false;
    co_await _localization.ChangeLanguageAsync(language, token);
    co_return true;
}

Task<bool> RemoteAssetsService::DownloadVideosAsync(Progress progress, CancellationToken token) {
    co_return co_await _reachables.DownloadMediaTypeAsync(MediaType::Video, std::move(progress), token);
}

// The sizes are read straight from the two services, not stored here, so they reflect whatever
// those services know at the time of the call.
float RemoteAssetsService::AddressablesTotalSizeMegaBytes() const { return _addressables.TotalSizeMegaBytes(); }
float RemoteAssetsService::ReachablesTotalSizeMegaBytes() const { return _reachables.TotalSizeMegaBytes(); }
float RemoteAssetsService::ReachablesVideoSizeMegaBytes() const { return _reachables.SizeOf(MediaType::Video); }
float RemoteAssetsService::ReachablesTextSizeMegaBytes() const { return _reachables.SizeOf(MediaType::Text); }

}  // namespace VMR::Core::Services::RemoteAssets
