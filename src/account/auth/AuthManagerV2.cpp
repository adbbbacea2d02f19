/*
 * Runs the sign-in scene's start sequence: language, server status, content preparation, fonts,
 * terms, download, and at last the check of the stored token that chooses between LogIn and
 * LoggedIn. InitializeAsync awaits these stages in order, since later ones use what earlier ones
 * fetched. Screens are not switched directly: steps are set on the auth service, and OnStepUpdate
 * shows the one it reports. Up to the token check the stages share the scene's life token, and its
 * cancellation ends the sequence quietly through one exception handler.
 */
#include "account/auth/AuthManagerV2.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>

#include "account/UserService.h"
#include "account/WebSocketService.h"
#include "account/auth/AuthUtils.h"
#include "account/auth/MaintenanceNetService.h"
#include "account/auth/ui/AuthDownloadUIController.h"
#include "account/auth/ui/AuthUIController.h"
#include "net/NetworkSystem.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/BlockingCover.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/popup/PopupService.h"
#include "platform/app/Application.h"
#include "shell/assets/RemoteAssetsService.h"
#include "shell/font/FontService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/persistance/PersistanceService.h"
#include "utils/GameInfo.h"
#include "utils/JSON.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Auth::Logic {

using DeviceSettings = Systems::Persistance::DeviceSettings;
using Ext = Utils::Extensions::CancellationTokenSourceExtensions;

namespace {

// Works byte by byte, so letters encoded in several bytes are not converted as letters. The
// unsigned char parameter matters: std::toupper is undefined for negative values other than EOF.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Two decimals, so 12.5 becomes 12.50. snprintf is bounded by the buffer and would cut a longer
// text short.
std::string SizeText(float megabytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(megabytes));
    return text;
}

// tm_year counts from 1900, so a value of 125 gives 2025. The year follows the device's clock and
// time zone.
int LocalYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

}  // namespace

AuthManagerV2::AuthManagerV2(Systems::Network::NetworkSystem& network, Services::Persistance::PersistanceService& persistance,
                             UI::AuthUIController& ui, AuthService& auth,
                             Services::RemoteAssets::RemoteAssetsService& remoteAssets, Context::Popup::PopupService& popups,
                             Services::User::UserService& users, Services::Localization::LocalizationService& localization,
                             Services::Network::WebSocketService& sockets, Transition::Loading::LoadingService& loading,
                             Services::Font::FontService& fonts, Service::MaintenanceNetService& maintenance,
                             const Utils::GameInfo& game, Platform::DiContainer& container)
    : _network(network),
      _persistance(persistance),
      _ui(ui),
      _auth(auth),
      _remoteAssets(remoteAssets),
      _popups(popups),
      _users(users),
      _localization(localization),
      _sockets(sockets),
      _loading(loading),
      _fonts(fonts),
      _maintenance(maintenance),
      _game(game),
      _container(container) {}

AuthManagerV2::~AuthManagerV2() = default;

void AuthManagerV2::Initialize() {
    _lifeToken = std::make_unique<Platform::CancellationTokenSource>();
    // The sign-in scene has no bars.
    if (auto* layout = _container.TryResolve<Services::Layout::LayoutService>()) {
        layout->ShowHeader(nullptr);
        layout->ShowFooter(nullptr);
    }
    // Subscribed before the sequence starts, so that the first step it asks for already reaches
    // the screen.
    _lifeDisposables.Add(_auth.CurrentStepRx().Subscribe([this](const std::optional<AuthStep>& step) { OnStepUpdate(step); }));
    InitializeAsync(_lifeToken->Token()).Forget();
}

// Unsubscribes first, so a step set while the sequence unwinds no longer touches the screens.
void AuthManagerV2::Dispose() {
    _lifeDisposables.Dispose();
    Ext::CancelAndDispose(_lifeToken);
}

// The step is empty until the first navigation, and then there is nothing to show.
void AuthManagerV2::OnStepUpdate(const std::optional<AuthStep>& step) {
    if (!step) return;
    _log.Info("Showing the " + std::string(AuthStepName(*step)) + " step");
    _ui.ShowStep(*step);
}

Platform::Task<> AuthManagerV2::InitializeAsync(Platform::CancellationToken token) {
    try {
        auto preparing = PrepareLanguageAsync(token);
        LanguageCode language = co_await preparing;
        // Saved before the stages that can fail, so a player who has just chosen is not asked
        // again at the next start.
        _persistance.Set(DeviceSettings::Language, language, true);
        // Created only after the language is known, because the selection screen needs the
        // player's input. It is shared so that a quit popup can take it over.
        auto cover = std::make_shared<Transition::Loading::BlockingCover>(_loading);

        auto checking = _maintenance.CheckNetStatusAsync(token);
        const auto status = co_await checking;
        token.ThrowIfCancellationRequested();
        const std::string key = AuthUtils::GetLocalizationKeyFromNetStatus(status);
        // A blank key means that the status gives no reason to stop.
        if (!Utils::JSON::IsBlank(key)) {
            // The cover moves into the popup, so it stays up behind the message after this
            // coroutine has returned.
            ShowQuitPopup(AuthUtils::GetDefaultErrorMessage(key), _localization.Get("common/error"), _localization.Get("common/ok"),
                          std::move(cover));
            co_return;
        }

        // Comes before the language change, because it also downloads the texts that the change
        // needs. The size is kept for the download stage after the terms.
        auto sizing = PrepareAssetsAsync(language, token);
        const float totalSize = co_await sizing;
        auto changing = _localization.ChangeLanguageAsync(language, token);
        co_await changing;
        // Ready by the language change as a rule: a wait would hold the sign-in a frame.
        auto& fonts = _fonts;
        // The shortcut skips the wait but keeps its cancellation check, so a scene that has ended
        // does not go on.
        if (fonts.IsReady()) {
            token.ThrowIfCancellationRequested();
        } else {
            auto fontsReady = Platform::WaitUntil([&fonts] { return fonts.IsReady(); }, token);
            co_await fontsReady;
        }
        // Closed before the terms, which the player must be able to answer.
        cover->Close();
        RefreshFooterInfo();

        // Zero, also the default for a missing entry, means not accepted. Accepting stores 1, so
        // later starts skip this block.
        if (_persistance.GetInt(DeviceSettings::RevisionTOS, 0) == 0) {
            // Only acceptance or cancellation leaves the loop. A refusal leads to the language
            // choice, after which the terms are asked again in the chosen language.
            while (true) {
                auto asking = _auth.ConfirmTOSAsync(true, token);
                const bool accepted = co_await asking;
                if (accepted) {
                    _persistance.Set(DeviceSettings::RevisionTOS, int32_t{1}, true);
                    break;
                }
                auto choosing = _auth.SelectLanguageAsync(token);
                // Replaces the outer variable, so the asset download after the loop uses the new
                // language too.
                language = co_await choosing;
                _persistance.Set(DeviceSettings::Language, language, true);
                // The texts on disk are the first language's only: the new one's come first, or the
                // scene would show empty texts.
                auto downloading = DownloadLanguageTextsAsync(language, token);
                co_await downloading;
                auto switching = _localization.ChangeLanguageAsync(language, token);
                co_await switching;
                // The footer holds localized texts, so it has to be filled again after the switch.
                RefreshFooterInfo();
            }
        }

        auto downloading = DownloadAssetsAsync(totalSize, language, token);
        const bool downloaded = co_await downloading;
        // Checked before the result, so a download ended by the scene's closing does not bring up
        // the failure popup.
        token.ThrowIfCancellationRequested();
        if (!downloaded) {
            _log.Error("Download failed!");
            ShowQuitPopup(AuthUtils::GetDefaultErrorMessage("auth/error/assets-download"),
                          AuthUtils::GetDefaultErrorMessage("common/error"), "Ok");
            co_return;
        }
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    }
    // Reached only when every earlier stage has finished; the quit popups and cancellation return
    // before it.
    auto checking = CheckUserConnectedAsync();
    co_await checking;
}

// Waits for the settings to be read first, since before that a saved choice could look like a
// missing one. A stored Unknown counts as no choice, and the player is asked.
Platform::Task<AuthManagerV2::LanguageCode> AuthManagerV2::PrepareLanguageAsync(Platform::CancellationToken token) {
    auto& persistance = _persistance;
    auto settingsRead = Platform::WaitUntil([&persistance] { return persistance.DeviceSettingsReady(); }, token);
    co_await settingsRead;
    const auto stored = _persistance.GetEnumNullable<LanguageCode>(DeviceSettings::Language);
    if (stored && *stored != LanguageCode::Unknown) co_return *stored;
    auto asking = _auth.SelectLanguageAsync(token);
    co_return co_await asking;
}

// Prepares content, then media, then fetches the language's texts, and returns the size still to
// download. The content part is never negative here, but the media part can be: 40 and -1 give 40,
// not 39.
Platform::Task<float> AuthManagerV2::PrepareAssetsAsync(LanguageCode language, Platform::CancellationToken token) {
    auto preparingContent = PrepareContentAsync(language, token);
    const float contentSize = co_await preparingContent;
    auto preparingMedia = _remoteAssets.PrepareReachablesAsync(token);
    const float mediaSize = co_await preparingMedia;
    auto texts = _remoteAssets.DownloadLanguageAsync(language, {}, token);
    co_await texts;
    // A failed preparation gives -1: it is no size to download.
    co_return std::max(contentSize, 0.0f) + std::max(mediaSize, 0.0f);
}

// Returns only a size of zero or more, where zero means there is nothing to download. Every
// failure asks the player and tries again.
Platform::Task<float> AuthManagerV2::PrepareContentAsync(LanguageCode language, Platform::CancellationToken token) {
    while (true) {
        auto preparing = _remoteAssets.PrepareAddressablesAsync(language, token);
        const float size = co_await preparing;
        // A cancelled preparation gives -1 as well: it ends the sequence, it is no failure.
        token.ThrowIfCancellationRequested();
        if (size >= 0.0f) co_return size;
        // Without the content there are no fonts, which the sequence waits for next: it asks first.
        _log.Error("Content preparation failed!");
        auto asking = AskRetryPreparationAsync(token);
        co_await asking;
        // When the retry popup could not be shown, quitting has been requested. Throwing the
        // cancellation exception ends the whole sequence instead of preparing again.
        if (Platform::Application::IsQuitting()) throw Platform::OperationCanceledException();
    }
}

Platform::Task<> AuthManagerV2::AskRetryPreparationAsync(Platform::CancellationToken token) {
    // Shared with the popup's callback, which may still exist after a cancellation has ended this
    // coroutine.
    auto pressed = std::make_shared<bool>(false);
    const bool shown = _popups.Display(AuthUtils::GetDefaultErrorMessage("auth/error/assets-preparation"),
                                       AuthUtils::GetDefaultErrorMessage("common/error"), RETRY_BUTTON, [pressed] { *pressed = true; });
    if (!shown) {
        _log.Error("The popup could not be shown, the application quits: " +
                   AuthUtils::GetDefaultErrorMessage("auth/error/assets-preparation"));
        Platform::Application::Quit();
        co_return;
    }
    // Returning means that the retry button was pressed, and the caller's loop then prepares
    // again.
    auto waiting = Platform::WaitUntil([pressed] { return *pressed; }, token);
    co_await waiting;
}

// The cover is a local object, so it goes away with the coroutine, also when a wait throws. The
// media size is ignored, because only the texts are wanted here.
Platform::Task<> AuthManagerV2::DownloadLanguageTextsAsync(LanguageCode language, Platform::CancellationToken token) {
    Transition::Loading::BlockingCover cover(_loading);
    auto preparingMedia = _remoteAssets.PrepareReachablesAsync(token);
    co_await preparingMedia;
    auto texts = _remoteAssets.DownloadLanguageAsync(language, {}, token);
    co_await texts;
}

void AuthManagerV2::RefreshFooterInfo() {
    _ui.SetVersion(Upper(_localization.Get("auth/version", {Platform::Application::Version()})));
    _ui.SetCopyright(_localization.Get("auth/copyright", {std::to_string(LocalYear()), _game.GameName}));
}

// Holds the download back until the player confirms. The warning is only information, so if it
// cannot be shown the download goes on at once.
Platform::Task<> AuthManagerV2::ShowSizeWarningAsync(float totalSize, Platform::CancellationToken token) {
    auto seen = std::make_shared<bool>(false);
    const bool shown = _popups.Display(_localization.Get("auth/mobile-warning/description", {SizeText(totalSize)}),
                                       _localization.Get("common/warning"), _localization.Get("common/ok"),
                                       [seen] { *seen = true; });
    if (!shown) {
        _log.Warning("The download size warning could not be shown; the download goes on");
        co_return;
    }
    auto waiting = Platform::WaitUntil([seen] { return *seen; }, token);
    co_await waiting;
}

// With a size of zero the warning and the Download step are skipped, but both download calls still
// run and must succeed. The size warning appears only on mobile platforms.
Platform::Task<bool> AuthManagerV2::DownloadAssetsAsync(float totalSize, LanguageCode language, Platform::CancellationToken token) {
    if (totalSize > 0.0f) {
        if (Platform::Application::IsMobilePlatform()) {
            auto warning = ShowSizeWarningAsync(totalSize, token);
            co_await warning;
        }
        _auth.NavToStep(AuthStep::Download);
    }
    // The callback captures this handle instead of the manager and asks it for the screen on each
    // report, so progress that arrives without a screen is ignored.
    const Platform::Handle<UI::AuthDownloadUIController> screen = _ui.Download;
    auto progress = [screen](float value) {
        if (auto* view = screen.Get()) view->SetDownloadPercentage(value);
    };
    if (auto* view = screen.Get()) view->SetDownloadDescription(_localization.Get("auth/downlading-adressables"));
    auto content = _remoteAssets.DownloadAddressablesAsync(language, progress, token);
    // Videos start only after the content has succeeded; the first failure ends the stage, and the
    // caller shows the popup.
    if (!co_await content) {
        _log.Error("Failed to download addressables!");
        co_return false;
    }
    if (auto* view = screen.Get()) view->SetDownloadDescription(_localization.Get("auth/downlading-reachables"));
    auto videos = _remoteAssets.DownloadVideosAsync(progress, token);
    if (!co_await videos) {
        _log.Error("Failed to download reachables!");
        co_return false;
    }
    co_return true;
}

Platform::Task<> AuthManagerV2::CheckUserConnectedAsync() {
    // An older installation's plain-file token has been moved into protected storage when the settings
    // were read; from here on only the protected entry is read.
    const std::string token = _persistance.GetString(DeviceSettings::AccessToken, "");
    // A missing or expired token goes straight to LogIn without asking the server.
    if (Utils::JSON::IsBlank(token) || IsTokenExpired(token)) {
        _auth.NavToStep(AuthStep::LogIn);
        co_return;
    }
    // Set on both connections before the refresh, which has to identify the player by this token.
    _network.SetAccessToken(token);
    _sockets.SetHeader(token);
    _log.Info("User refresh!");
    // Passed an empty cancellation token, so the end of the scene does not cancel this refresh.
    auto refreshing = _users.RefreshAsync({});
    const auto response = co_await refreshing;
    // An unsuccessful refresh leads to LogIn, and the stored token is not removed here.
    _auth.NavToStep(response.IsSuccess() ? AuthStep::LoggedIn : AuthStep::LogIn);
}

// The callback owns the cover and so keeps it alive as long as the popup holds that callback. If
// the popup cannot be shown, the application quits at once, since the player would have no button
// to press.
void AuthManagerV2::ShowQuitPopup(const std::string& message, const std::string& title, const std::string& button,
                                  std::shared_ptr<Transition::Loading::BlockingCover> cover) {
    if (_popups.Display(message, title, button, [cover = std::move(cover)] { Platform::Application::Quit(); })) return;
    _log.Error("The popup could not be shown, the application quits: " + message);
    Platform::Application::Quit();
}

}  // namespace VMR::Core::Scenes::Main::Auth::Logic
