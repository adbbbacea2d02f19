/*
 * Takes a bug report from the prompt to the upload. Open asks the player and loads the form's
 * scene, SaveScreenshotAsync empties the working folder and captures the screen, and ReportAsync
 * gathers logs, details and screenshot in that folder, zips it and posts the archive. Close
 * unloads the scene and removes what is left. The steps meet in one fixed folder and one fixed
 * archive path, so they suit a single report at a time, and the screenshot has to be saved before
 * the report is sent because clearing the folder would remove the other files.
 */
#include "overlays/bugreport/BugReportService.h"

#include <boost/beast/http/status.hpp>

#include <atomic>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <span>
#include <system_error>

#include "cards/IDuelStatus.h"
#include "net/NetworkSystem.h"
#include "overlays/bugreport/ShakeService.h"
#include "overlays/common/ICurrentUser.h"
#include "overlays/popup/PopupService.h"
#include "overlays/webview/WebViewService.h"
#include "platform/app/Application.h"
#include "platform/capture/ScreenCapture.h"
#include "platform/image/ImageCodec.h"
#include "platform/io/FileWorker.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/MultipartForm.h"
#include "platform/zip/ZipArchive.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "shell/persistance/PersistanceService.h"
#include "systems/device/QualitySystem.h"
#include "systems/env/NetworkConfig.h"
#include "utils/FileUtils.h"
#include "utils/JSON.h"
#include "utils/URLUtils.h"
#include "utils/env/EnvUtils.h"

namespace VMR::Core::Scenes::Transition::BugReport {

namespace fs = std::filesystem;
using Services::Persistance::PersistanceService;
using Utils::FileUtils;

namespace {

std::string SceneName() { return std::string(Services::Navigation::SceneUtils::BUG_REPORT_SCENE); }

// "InternalServerError" for 500: the status's name as one word, or its number when it has none.
std::string StatusName(int status) {
    const auto reason = boost::beast::http::obsolete_reason(boost::beast::http::int_to_status(static_cast<unsigned>(status)));
    std::string name;
    for (char c : reason) {
        // Letters keep their case and the separators go: "Multi-Status" becomes "MultiStatus".
        if (c != ' ' && c != '-') name += c;
    }
    return name.empty() || name == "UnknownStatus" ? std::to_string(status) : name;
}

// Turns blank text into an absent value, so that details.json omits the key instead of showing an
// empty string.
std::optional<std::string> NonBlank(std::string text) {
    if (FileUtils::IsBlank(text)) return std::nullopt;
    return text;
}

}  // namespace

BugReportService::BugReportService(ShakeService& shake, Context::Popup::PopupService& popup,
                                   Services::Localization::LocalizationService& localization,
                                   Services::Navigation::NavigationService& nav, Systems::Network::NetworkSystem& network,
                                   PersistanceService& persistance, Systems::Device::QualitySystem& quality,
                                   Platform::DiContainer& container)
    : _shake(shake), _popup(popup), _localization(localization), _nav(nav), _network(network),
      _persistance(persistance), _quality(quality), _container(container) {}

// Covers the case where Dispose was not called: the subscription's callback captures this and must
// not outlive the service.
BugReportService::~BugReportService() { _sub.Dispose(); }

std::string BugReportService::PERSISTANCE_PATH() { return Platform::Application::PersistentDataPath(); }
std::string BugReportService::DIRECTORY_PATH() { return (fs::path(PERSISTANCE_PATH()) / DIRECTORY_NAME).string(); }
std::string BugReportService::ZIPFILE_PATH() { return (fs::path(PERSISTANCE_PATH()) / ZIP_FILENAME).string(); }

void BugReportService::Initialize() {
    _sub = _shake.ShakeEvent().Subscribe([this](bool isShake) { Open(isShake); });
}

void BugReportService::Dispose() { _sub.Dispose(); }

// Does nothing while a form is open. The flag is set by the confirm button and cleared by cancel
// or by Close, so a Close that is skipped would block later prompts.
void BugReportService::Open(bool isShake) {
    if (_isOpened) return;
    // A shake gives "bug-report/vibration-detected" for the message and the same key plus "/title"
    // for the heading. The confirm label below uses the vibration key in both cases.
    const std::string key = std::string("bug-report/") + (isShake ? "vibration-detected" : "key-press-detected");
    std::vector<Context::Popup::PopupButtonTriple> buttons;
    buttons.emplace_back(_localization.Get("common/cancel"), [this] { _isOpened = false; }, false);
    buttons.emplace_back(_localization.Get("bug-report/vibration-detected/confirm"), [this] {
        _isOpened = true;
        // The scene loads in the background; the button's callback does not wait for it.
        _nav.AddTransitionSceneAsync(SceneName()).Forget();
    }, true);
    _popup.DisplayVariant(_localization.Get(key), _localization.Get(key + "/title"), buttons);
}

void BugReportService::Close() {
    _isOpened = false;
    _nav.RemoveTransitionSceneAsync(SceneName()).Forget();
    DeleteDirectory(false);
    // Only left behind by a report that was cut short; it holds the player's e-mail and logs.
    DeleteArchive();
    // Without this, HasScreenshot would still be true for the next report and an old picture could
    // be sent.
    _screenshotBytes.reset();
}

// The error_code overloads keep file-system errors from throwing, so clean-up can't break its
// caller. With recreate the folder is made again for the next report; otherwise it stays absent.
void BugReportService::DeleteDirectory(bool recreate) {
    const std::string path = DIRECTORY_PATH();
    std::error_code error;
    if (fs::exists(path, error)) FileUtils::TryDeleteDirectory(path);
    if (recreate) fs::create_directories(path, error);
}

void BugReportService::DeleteArchive() {
    const std::string path = ZIPFILE_PATH();
    std::error_code error;
    if (fs::exists(path, error)) FileUtils::TryDeleteFile(path);
}

Platform::Task<> BugReportService::SaveScreenshotAsync(Platform::CancellationToken token) {
    // Must come before the capture: the picture is written into this folder, and a screenshot.png
    // from an earlier report would end the wait in ScreenshotAsync at once.
    DeleteDirectory(true);
    auto screenshot = ScreenshotAsync(token);
    _screenshotBytes = co_await screenshot;
}

Platform::Task<std::optional<std::vector<uint8_t>>> BugReportService::ScreenshotAsync(Platform::CancellationToken token) {
    const std::string png = (fs::path(DIRECTORY_PATH()) / SCREENSHOT_FILENAME_PNG).string();
    // Mobile captures get the relative path "bug-report/screenshot.png", while the wait below
    // looks for that same file under the persistent data path. Other platforms get the full path.
    const std::string target = Platform::Application::IsMobilePlatform()
                                   ? (fs::path(DIRECTORY_NAME) / SCREENSHOT_FILENAME_PNG).string()
                                   : png;
    // A capture that could not be written must not leave the form waiting for ever.
    auto failed = std::make_shared<bool>(false);
    // The flag is shared because the callback may arrive after a cancelled wait has already ended
    // this coroutine.
    Platform::ScreenCapture::CaptureScreenshot(target, 1, [failed](bool written) { *failed = !written; });
    std::function<bool()> done = [png, failed] {
        std::error_code error;
        return *failed || fs::exists(png, error);
    };
    auto wait = Platform::WaitUntil(std::move(done), token);
    co_await wait;
    std::error_code error;
    // The wait ends on success and on failure alike, so the file itself decides which it was.
    if (!fs::exists(png, error)) {
        _log.Error("Failed to capture the screen, the report goes on without a screenshot.");
        co_return std::nullopt;
    }
    auto read = FileUtils::TryReadAsync(png, token);
    const std::optional<std::string> bytes = co_await read;
    std::optional<std::vector<uint8_t>> jpeg;
    if (bytes) {
        std::string problem;
        const auto image = Platform::ImageCodec::DecodePng(
            std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()), &problem);
        if (image) {
            jpeg = Platform::ImageCodec::EncodeJpeg(*image, JPEG_QUALITY);
            // An empty encoding counts as a failure, so a returned value always holds data.
            if (jpeg->empty()) jpeg.reset();
        }
        if (!jpeg) _log.Error("Failed to convert the screenshot: " + problem);
    }
    // The whole folder goes into the archive, so the PNG is removed here. The JPEG stays in memory
    // and is written to the folder only if the player includes it.
    if (!FileUtils::TryDeleteFile(png)) _log.Error("Failed to delete " + png);
    co_return jpeg;
}

// Cancellation is remembered and thrown again after the clean-up, so the archive is deleted on
// every path. Its handler stands first, so that a cancel is not logged as a failure by the general
// one.
Platform::Task<bool> BugReportService::ReportAsync(BugReportSettingsModel data, Platform::CancellationToken token) {
    bool result = false;
    bool canceled = false;
    try {
        auto send = SendAsync(std::move(data), token);
        result = co_await send;
    } catch (const Platform::OperationCanceledException&) {
        canceled = true;
    } catch (const std::exception& error) {
        _log.Error(std::string("Failed to send the bug report: ") + error.what());
        result = false;
    }
    // The folder is kept until Close, so a second attempt from the same form still has its place
    // to work in.
    DeleteArchive();
    if (canceled) throw Platform::OperationCanceledException();
    co_return result;
}

// Order matters: every file must be in the folder before it is zipped, and the archive must be
// finished before it is uploaded. A missing log or failed details do not stop the report, but a
// screenshot that can't be written throws and a failed zip gives false.
Platform::Task<bool> BugReportService::SendAsync(BugReportSettingsModel data, Platform::CancellationToken token) {
    CopyLogs();
    auto write = WriteAsync(GetReportInformations(data), token);
    co_await write;
    if (data.IsScreenshotIncluded && _screenshotBytes) {
        // Passes a copy, so the stored bytes remain for another attempt and a Close during the
        // write does not affect the job.
        auto screenshot = WriteScreenshotAsync(*_screenshotBytes, token);
        co_await screenshot;
    }
    auto zip = ZipAsync(token);
    if (!(co_await zip)) co_return false;
    auto upload = UploadAsync(_network.Config().Current().BugReport, token);
    co_return co_await upload;
}

std::string BugReportService::GetLogPath(std::string_view filename) {
    // Macs keep the engine's player logs under the user's library; every other platform in the data folder.
#if defined(__APPLE__)
    if (!Platform::Application::IsMobilePlatform()) {
        const char* home = std::getenv("HOME");
        // With HOME unset the path starts at "/Library/Logs"; TryCopy merely logs a file it can't
        // find.
        return std::string(home ? home : "") + "/Library/Logs/" + Platform::Application::CompanyName() + "/" +
               Platform::Application::ProductName() + "/" + std::string(filename);
    }
#endif
    return (fs::path(PERSISTANCE_PATH()) / filename).string();
}

void BugReportService::CopyLogs() {
    const fs::path folder(DIRECTORY_PATH());
    TryCopy(GetLogPath(LOG_FILENAME), (folder / LOG_FILENAME).string());
    TryCopy(GetLogPath(LOG_PREVIOUS_FILENAME), (folder / LOG_PREVIOUS_FILENAME).string());
    // Without a custom log file the path is empty, and TryCopy then returns without logging.
    TryCopy(Utils::Logging::Log::Filepath().value_or(""), (folder / LOG_CUSTOM_FILENAME).string());
}

void BugReportService::TryCopy(const std::string& from, const std::string& to) {
    if (FileUtils::IsBlank(from)) return;
    std::error_code error;
    if (!fs::exists(from, error)) {
        Utils::Logging::Log::Error("Couldn't find " + from + " file to copy!", LOG);
        return;
    }
    // The first copy wins: sending again from the same form keeps the logs as they were at the
    // first attempt. The skip_existing option below covers a file that appears after this check.
    if (fs::exists(to, error)) return;
    fs::create_directories(fs::path(to).parent_path(), error);
    fs::copy_file(from, to, fs::copy_options::skip_existing, error);
    if (error) _log.Error("Failed to copy " + from + ": " + error.message());
}

// Takes the report by value, so the coroutine owns it however long it is suspended. If
// serialization fails, the report goes on without details.json.
Platform::Task<> BugReportService::WriteAsync(BugReportContentModel report, Platform::CancellationToken token) {
    std::string json;
    if (!Utils::JSON::TrySerialize(report, json, true)) {
        _log.Error("Failed to serialize bug report model!");
        co_return;
    }
    const std::string path = (fs::path(PERSISTANCE_PATH()) / DIRECTORY_NAME / DETAILS_FILENAME).string();
    auto write = FileUtils::TryWriteAsync(path, std::move(json), token);
    co_await write;
}

Platform::Task<> BugReportService::WriteScreenshotAsync(std::vector<uint8_t> bytes, Platform::CancellationToken token) {
    const std::string path = (fs::path(DIRECTORY_PATH()) / SCREENSHOT_FILENAME_JPG).string();
    // The bytes move into the job, which runs on the file worker and so doesn't depend on this
    // coroutine's lifetime.
    std::function<bool()> work = [path, bytes = std::move(bytes)] {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes buffered data, so an error such as a full disk shows in the stream state
        // tested next.
        out.close();
        return static_cast<bool>(out);
    };
    auto written = Platform::FileWorker::RunAsync<bool>(std::move(work), token);
    // The exception ends SendAsync; ReportAsync logs it and returns false.
    if (!(co_await written)) throw std::runtime_error("cannot write " + path);
}

Platform::Task<bool> BugReportService::ZipAsync(Platform::CancellationToken token) {
    // An archive from an earlier attempt would satisfy the existence check at the end of this
    // method.
    DeleteArchive();
    const std::string folder = DIRECTORY_PATH();
    const std::string archive = ZIPFILE_PATH();
    // A cancelled wait leaves the job running off the loop, past the form's close: told to stop, it writes
    // nothing, and an archive it finished all the same is deleted before the worker's next job.
    auto stop = std::make_shared<std::atomic<bool>>(false);
    Platform::CancellationRegistration registration = token.Register([stop] { stop->store(true); });
    std::function<Platform::ZipArchive::Result()> work = [folder, archive, stop] {
        std::function<bool()> stopRequested = [stop] { return stop->load(); };
        auto result = Platform::ZipArchive::CreateFromFolder(folder, archive, stopRequested);
        // Asks again after the archive is made, since a cancel can arrive too late for the zip
        // code to notice. The result is overwritten, so a finished but deleted archive isn't
        // reported as a success.
        if (stop->load()) {
            std::error_code error;
            fs::remove(archive, error);
            result = {false, "the report was cancelled", true};
        }
        return result;
    };
    auto zipped = Platform::FileWorker::RunAsync<Platform::ZipArchive::Result>(std::move(work), token);
    const auto result = co_await zipped;
    // Once the job is done the token has nothing left to stop.
    registration.Dispose();
    if (!result) {
        _log.Error("Failed to zip the bug report: " + result.Error);
        co_return false;
    }
    // The upload opens the archive by path, so this goes on only when the file can be seen on
    // disk.
    std::function<bool()> written = [archive] {
        std::error_code error;
        return fs::exists(archive, error);
    };
    auto wait = Platform::WaitUntil(std::move(written), token);
    co_await wait;
    co_return true;
}

Platform::Task<bool> BugReportService::UploadAsync(std::string url, Platform::CancellationToken token) {
    // The empty token means the form's cancellation doesn't interrupt this read; it takes effect
    // at the send below. The whole archive is held in memory.
    auto read = FileUtils::TryReadAsync(ZIPFILE_PATH(), {});
    std::optional<std::string> bytes = co_await read;
    if (!bytes) throw std::runtime_error("cannot read " + ZIPFILE_PATH());
    Platform::MultipartForm form;
    form.AddFile("file", std::string(ZIP_FILENAME), "application/zip", std::move(*bytes));
    auto request = Platform::HttpRequest::Post(std::move(url), "", "");
    form.ApplyTo(request);
    auto* http = _network.Http();
    if (!http) throw std::runtime_error("no HTTP client");
    // The transport adds the bearer only where its rule allows; nothing is set here.
    auto send = http->SendAsync(std::move(request), token);
    const Platform::HttpResponse response = co_await send;
    // No response at all throws, with the transport's message or else the name of its error. A
    // response with a failure status is logged with its body and gives false. The caller of
    // ReportAsync sees false for both.
    if (!response.HasResponse()) throw std::runtime_error(response.ErrorMessage.empty()
                                                              ? std::string(Platform::ToString(response.Error))
                                                              : response.ErrorMessage);
    if (!response.IsSuccessStatus()) {
        _log.Error("Failed to upload file, status code is : " + StatusName(response.Status));
        _log.Error("Message is: " + response.Body);
    }
    co_return response.IsSuccessStatus();
}

// Live account data comes first, and each field that is still blank is then filled from saved
// settings. A signed-in user without an e-mail address, for example, gets the saved one.
// IsConnected depends on the live user alone.
BugReportContentModel BugReportService::GetReportInformations(const BugReportSettingsModel& settings) {
    std::string username, userUuid, email, language, duelUuid;
    std::optional<DTO::TcgCommon::DuelType> duelType;
    auto* users = _container.TryResolve<Services::User::ICurrentUser>();
    const auto user = users ? users->CurrentUserRx().Value() : nullptr;
    const bool connected = user != nullptr;
    if (connected) {
        userUuid = user->Uuid;
        email = user->Email.value_or("");
        username = user->Username;
        language = std::string(Utils::Json::EnumToName(user->LanguageCode));
        // The duel is looked up only for a signed-in user. Without an initialized, current duel
        // the id stays empty and the type nullopt.
        auto* duel = _container.TryResolve<Services::Duel::IDuelStatus>();
        if (duel && duel->IsDuelInitialized()) {
            if (const auto held = duel->CurrentDuel()) {
                duelUuid = held->Uuid;
                duelType = held->Type;
            }
        }
    }
    using AccountSettings = PersistanceService::AccountSettings;
    using DeviceSettings = PersistanceService::DeviceSettings;
    if (FileUtils::IsBlank(username)) username = _persistance.GetString(AccountSettings::Username, "");
    if (FileUtils::IsBlank(userUuid)) userUuid = _persistance.GetString(AccountSettings::UserUuid, "");
    if (FileUtils::IsBlank(email)) email = _persistance.GetString(AccountSettings::Email, "");
    // Language is saved with the device settings, unlike the three account values above.
    if (FileUtils::IsBlank(language)) language = _persistance.GetString(DeviceSettings::Language, "");
    return BugReportContentModel(NonBlank(username), NonBlank(userUuid), NonBlank(email), settings.Title,
                                 settings.Description, connected, duelUuid, duelType,
                                 Platform::Application::Version(), std::string(Utils::Env::EnvUtils::GetEnvName()),
                                 NonBlank(language), _quality.Informations(), settings.MainCategory,
                                 settings.SecondaryCategory, settings.Reproduction);
}

// The text is the platform's own message, an empty line and the redirect notice. The title doubles
// as the label of the confirm button.
void BugReportService::PromptSupport() {
    const std::string message = _localization.Get(Platform::Application::IsMobilePlatform() ? "bug-report/support/mobile"
                                                                                          : "bug-report/support/pc") +
                                "\n\n" + _localization.Get("bug-report/support/redirect");
    const std::string title = _localization.Get("dashboard/feedback");
    std::vector<Context::Popup::PopupButtonTriple> buttons;
    buttons.emplace_back(_localization.Get("common/cancel"), [] {}, false);
    buttons.emplace_back(title, [this] {
        // The web view is looked up at the click, not when the prompt opens; if none is
        // registered, the button opens nothing.
        if (auto* web = _container.TryResolve<Services::WebView::WebViewService>()) web->Open(Utils::URLUtils::SUPPORT(), {});
    }, true);
    _popup.DisplayVariant(message, title, buttons);
}

}  // namespace VMR::Core::Scenes::Transition::BugReport
