#include "account/auth/AuthLoggedInManager.h"

#include <string>

#include "account/IGameResumption.h"
#include "account/auth/AuthNetServiceV2.h"
#include "account/auth/AuthUtils.h"
#include "account/auth/MaintenanceNetService.h"
#include "account/auth/ui/AuthLoggedInUIController.h"
#include "account/auth/ui/AuthUIController.h"
#include "contracts/helpers/StringUtils.h"
#include "overlays/loading/BlockingCover.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/settings/SettingsService.h"
#include "platform/app/Application.h"
#include "shell/assets/AccountAssetsService.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "shell/persistance/PersistanceService.h"
#include "systems/device/NotificationsSystem.h"
#include "utils/RichTextEscape.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Auth::Logic {

using DeviceSettings = Systems::Persistance::DeviceSettings;
using Ext = Utils::Extensions::CancellationTokenSourceExtensions;
using SpritePtr = Services::Addressables::AccountAssetsService::SpritePtr;

namespace {

// Bound to the application-wide overlay, not to this manager: the scene of a resumed duel replaces the
// sign-in scene, and this manager with it, while the resume still runs. True when the resume ended the
// sign-in (it found a duel or lobby, was taken over, or was cancelled); the cover is closed then.
Platform::Task<bool> ResumeRunningGameAsync([[maybe_unused]] Transition::Loading::LoadingService& loading,
                                            Transition::Loading::BlockingCover& cover,
                                            Services::Reconnection::IGameResumption& bootstrap,
                                            Platform::CancellationToken token) {
    std::string_view ended;
    bool resumed = false;
    try {
        auto resumingDuel = bootstrap.StartReconnectionDuelAwaitable(true);
        resumed = co_await resumingDuel;
        if (resumed) ended = "Reconnection found, auth access process has been stopped!";
        if (!resumed && !token.IsCancellationRequested()) {
            auto resumingLobby = bootstrap.StartReconnectionLobbyAwaitable(true);
            resumed = co_await resumingLobby;
            if (resumed) ended = "Lobby found, stopping auth access process!";
        }
    } catch (const Platform::OperationCanceledException&) {
        // A newer resume (a return from pause, a recovery of the game socket) cancelled this one: it
        // shows the duel or lobby it finds, or leaves the player where they are.
        resumed = true;
        ended = "The resume was taken over by another flow, auth access process has been stopped!";
    }
    if (!resumed && !token.IsCancellationRequested()) co_return false;
    if (!ended.empty()) Utils::Logging::Log::Info(ended, AuthLoggedInManager::LOG);
    cover.Close();
    co_return true;
}

}  // namespace

AuthLoggedInManager::AuthLoggedInManager(
    Services::User::UserService& users, Services::Navigation::NavigationService& navigation,
    Services::Persistance::PersistanceService& persistance, Systems::Device::NotificationsSystem& notifications,
    Services::Addressables::AccountAssetsService& accountAssets, Service::AuthNetServiceV2& authNet,
    Context::Popup::PopupService& popups, Transition::Loading::LoadingService& loading,
    Services::Settings::SettingsService& settings, UI::AuthUIController& ui, AuthService& auth,
    Service::MaintenanceNetService& maintenance, Platform::DiContainer& container)
    : _users(users),
      _navigation(navigation),
      _persistance(persistance),
      _notifications(notifications),
      _accountAssets(accountAssets),
      _authNet(authNet),
      _popups(popups),
      _loading(loading),
      _settings(settings),
      _ui(ui),
      _auth(auth),
      _maintenance(maintenance),
      _container(container) {}


UI::AuthLoggedInUIController* AuthLoggedInManager::View() const { return _ui.LoggedIn.Get(); }

void AuthLoggedInManager::Initialize() {
    _lifeToken = std::make_unique<Platform::CancellationTokenSource>();
    _disposables.Add(_users.CurrentUserRx().Subscribe([this](const UserPtr& user) { OnUserUpdated(user); }));
    auto* view = View();
    if (!view) return;
    _disposables.Add(view->EnterEvent().Subscribe([this](const Platform::Unit&) { OnEnterApp(); }));
    _disposables.Add(view->LogOutEvent().Subscribe([this](const Platform::Unit&) { OnLogOut(); }));
    _disposables.Add(view->SettingsEvent().Subscribe([this](const Platform::Unit&) { OnSettings(); }));
}

void AuthLoggedInManager::Dispose() {
    _disposables.Dispose();
    Ext::CancelAndDispose(_lifeToken);
    Ext::CancelAndDispose(_userToken);
}

void AuthLoggedInManager::OnUserUpdated(const UserPtr& user) {
    _userToken = Ext::Renew(_userToken);
    if (user) {
        UpdateAvatarAsync(user, _userToken->Token()).Forget();
        return;
    }
    if (_auth.CurrentStepRx().Value() == AuthStep::LoggedIn) _auth.NavToStep(AuthStep::LogIn);
    if (auto* view = View()) {
        view->SetUsername(std::string());
        view->EnableAvatar(false);
    }
}

Platform::Task<> AuthLoggedInManager::UpdateAvatarAsync(UserPtr user, Platform::CancellationToken token) {
    if (auto* view = View()) view->SetUsername(Utils::RichTextEscape::Escape(user->Username));
    // The loads are not cancelled: a started load completes, and only the last user's result is shown.
    SpritePtr avatar;
    if (user->AvatarId && !Utils::StringUtils::IsBlank(*user->AvatarId)) {
        auto loading = _accountAssets.GetAvatarAsync(*user->AvatarId);
        avatar = co_await loading;
    }
    SpritePtr frame;
    if (user->AvatarFrameId && !Utils::StringUtils::IsBlank(*user->AvatarFrameId)) {
        auto loading = _accountAssets.GetAvatarFrameAsync(*user->AvatarFrameId);
        frame = co_await loading;
    }
    token.ThrowIfCancellationRequested();
    auto* view = View();
    if (!view) co_return;
    view->EnableAvatar(true);
    view->SetAvatar(std::move(avatar));
    view->SetFrame(std::move(frame));
}

void AuthLoggedInManager::OnEnterApp() {
    if (_enterTask.IsPending() || !_lifeToken) return;
    _enterTask = EnterAppAsync(_lifeToken->Token());
}

Platform::Task<> AuthLoggedInManager::EnterAppAsync(Platform::CancellationToken token) {
    if (_persistance.GetInt(DeviceSettings::RevisionTOS, 0) == 0) {
        auto asking = _auth.ConfirmTOSAsync(true, token);
        const bool accepted = co_await asking;
        _auth.NavToStep(AuthStep::LoggedIn);
        if (!accepted) {
            _log.Info("The terms were not accepted, the player stays on the logged-in step");
            co_return;
        }
        _persistance.Set(DeviceSettings::RevisionTOS, int32_t{1}, true);
    }
    // Closed however the entry ends, its screen left during a wait included.
    auto cover = std::make_shared<Transition::Loading::BlockingCover>(_loading);

    auto checking = _maintenance.FetchServerMaintenanceAsync(false, token);
    const bool maintenance = co_await checking;
    token.ThrowIfCancellationRequested();
    if (maintenance) {
        ShowMaintenancePopup(std::move(cover));
        co_return;
    }

    if (const auto language = _auth.LanguageForUpdateUser) {
        auto updating = _authNet.UpdateUserLanguageAsync(*language, token);
        co_await updating;
        token.ThrowIfCancellationRequested();
    }

    // Sent without the scene's token, so the server hears of the opening even when the scene goes meanwhile.
    // Nothing reads its answer: the game server's checks go out beside it instead of a round trip later.
    auto notifying = _authNet.UserOnOpenGameAsync(_notifications.DeviceToken(), {});

    // Looked up here: the duel bootstrap is not bound while its collaborators are not built.
    if (auto* bootstrap = _container.TryResolve<Services::Reconnection::IGameResumption>()) {
        auto resuming = ResumeRunningGameAsync(_loading, *cover, *bootstrap, token);
        if (co_await resuming) co_return;
    } else {
        _log.Warning("No duel bootstrap: the running duel and pending lobby checks are skipped");
    }

    // The dashboard's reads follow the server's knowing of the opening.
    co_await notifying;
    if (token.IsCancellationRequested()) co_return;
    cover->Close();
    _navigation.Push(std::string(Services::Navigation::SceneUtils::DASHBOARD_SCENE), {}, false, true);
}

void AuthLoggedInManager::ShowMaintenancePopup(std::shared_ptr<Transition::Loading::BlockingCover> cover) {
    const std::string message = AuthUtils::GetDefaultErrorMessage("auth/maintenance/description");
    if (_popups.Display(message, AuthUtils::GetDefaultErrorMessage("common/error"), "Ok",
                        [cover = std::move(cover)] { Platform::Application::Quit(); })) {
        return;
    }
    _log.Error("The maintenance popup could not be shown, the application quits");
    Platform::Application::Quit();
}

void AuthLoggedInManager::OnSettings() { _settings.Open(); }

void AuthLoggedInManager::OnLogOut() {
    _authNet.Logout();
    _auth.NavToStep(AuthStep::LogIn);
}

}  // namespace VMR::Core::Scenes::Main::Auth::Logic
