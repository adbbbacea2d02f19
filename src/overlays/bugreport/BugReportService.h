#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "overlays/bugreport/BugReportModels.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
class NetworkConfig;
}  // namespace VMR::Core::Systems::Network
namespace VMR::Core::Systems::Device {
class QualitySystem;
}
namespace VMR::Core::Services::Navigation {
class NavigationService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Persistance {
class PersistanceService;
}
namespace VMR::Core::Scenes::Context::Popup {
class PopupService;
}

namespace VMR::Core::Scenes::Transition::BugReport {

class ShakeService;

// The player's bug reports: the prompt after a shake or F1, the screenshot taken before the form shows,
// the archive of logs, details and screenshot uploaded to the bug-report endpoint, and the clean-up of
// its working files (which hold the player's e-mail and logs) however a report ends.
class BugReportService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "BugReportService";
    static constexpr std::string_view SCREENSHOT_FILENAME_PNG = "screenshot.png";
    static constexpr std::string_view SCREENSHOT_FILENAME_JPG = "screenshot.jpg";
    static constexpr std::string_view LOG_FILENAME = "Player.log";
    static constexpr std::string_view LOG_PREVIOUS_FILENAME = "Player-prev.log";
    static constexpr std::string_view LOG_CUSTOM_FILENAME = "Custom.log";
    static constexpr std::string_view DIRECTORY_NAME = "bug-report";
    static constexpr std::string_view ZIP_FILENAME = "bug-report.zip";
    static constexpr std::string_view DETAILS_FILENAME = "details.json";
    static constexpr int JPEG_QUALITY = 50;
    static constexpr std::string_view SUPPORT_PATH = "/hc/en-gb/requests/new";

    // The account, duel and web-view services are looked up when a report or the support prompt needs them.
    using Inject = Platform::Deps<ShakeService, Context::Popup::PopupService, Services::Localization::LocalizationService,
                                  Services::Navigation::NavigationService, Systems::Network::NetworkSystem,
                                  Services::Persistance::PersistanceService, Systems::Device::QualitySystem,
                                  Platform::DiContainer>;
    BugReportService(ShakeService& shake, Context::Popup::PopupService& popup,
                     Services::Localization::LocalizationService& localization,
                     Services::Navigation::NavigationService& nav, Systems::Network::NetworkSystem& network,
                     Services::Persistance::PersistanceService& persistance, Systems::Device::QualitySystem& quality,
                     Platform::DiContainer& container);
    ~BugReportService() override;

    void Initialize() override;
    void Dispose() override;

    void Open(bool isShake);
    void Close();
    Platform::Task<> SaveScreenshotAsync(Platform::CancellationToken token);
    // True when the server took the report. Failures other than cancellation are logged and give false;
    // the archive is gone afterwards in every case.
    Platform::Task<bool> ReportAsync(BugReportSettingsModel data, Platform::CancellationToken token);
    void PromptSupport();

    bool IsOpened() const { return _isOpened; }
    bool HasScreenshot() const { return _screenshotBytes.has_value(); }

    static std::string PERSISTANCE_PATH();
    static std::string DIRECTORY_PATH();
    static std::string ZIPFILE_PATH();

private:
    Platform::Task<bool> UploadAsync(std::string url, Platform::CancellationToken token);
    void DeleteDirectory(bool recreate);
    void DeleteArchive();
    void CopyLogs();
    static std::string GetLogPath(std::string_view filename);
    void TryCopy(const std::string& from, const std::string& to);
    Platform::Task<> WriteAsync(BugReportContentModel report, Platform::CancellationToken token);
    Platform::Task<std::optional<std::vector<uint8_t>>> ScreenshotAsync(Platform::CancellationToken token);
    Platform::Task<> WriteScreenshotAsync(std::vector<uint8_t> bytes, Platform::CancellationToken token);
    Platform::Task<bool> ZipAsync(Platform::CancellationToken token);
    BugReportContentModel GetReportInformations(const BugReportSettingsModel& settings);
    Platform::Task<bool> SendAsync(BugReportSettingsModel data, Platform::CancellationToken token);

    ShakeService& _shake;
    Context::Popup::PopupService& _popup;
    Services::Localization::LocalizationService& _localization;
    Services::Navigation::NavigationService& _nav;
    Systems::Network::NetworkSystem& _network;
    Services::Persistance::PersistanceService& _persistance;
    Systems::Device::QualitySystem& _quality;
    Platform::DiContainer& _container;
    bool _isOpened = false;
    std::optional<std::vector<uint8_t>> _screenshotBytes;
    Platform::Disposable _sub;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Transition::BugReport
