/*
 * Connects the burger menu's buttons to the services they open. Initialize subscribes one handler
 * per button, and a handler passes the request on and closes the menu, which also gives up the
 * back action taken by Open. Quitting and resetting go through a confirmation popup first, whose
 * answer may arrive after this object is gone, so those callbacks guard what they use. Dispose
 * cancels a running reset and drops the subscriptions.
 */
#include "dashboard/MenuBurgerManager.h"

#include <string>

#include "account/AuthNetServiceV2.h"
#include "account/UserService.h"
#include "dashboard/DashboardNetService.h"
#include "dashboard/DashboardService.h"
#include "dashboard/MenuBurgerUIController.h"
#include "net/SystemInfoService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/settings/SettingsService.h"
#include "overlays/webview/WebViewService.h"
#include "platform/app/Application.h"
#include "profile/NewProfileService.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "shell/persistance/PersistanceService.h"
#include "systems/device/ExitSystem.h"
#include "utils/URLUtils.h"
#include "utils/env/EnvUtils.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Dashboard {

using namespace Platform;
using Utils::Extensions::CancellationTokenSourceExtensions;
using SceneNames = Services::Navigation::SceneUtils;
using AccountSettings = Services::Persistance::PersistanceService::AccountSettings;

MenuBurgerManager::MenuBurgerManager(UI::MenuBurgerUIController& view, Services::Navigation::NavigationService& navigation,
                                     Context::Popup::PopupService& popups, Services::Localization::LocalizationService& localization,
                                     Services::User::UserService& user, DashboardNetService& dashboardNet,
                                     Services::Persistance::PersistanceService& persistance, Services::SystemInfo::SystemInfoService& systemInfo,
                                     Services::Navigation::Back::BackService& back, DashboardService& dashboard, DiContainer& container)
    : _view(view),
      _navigation(navigation),
      _popups(popups),
      _localization(localization),
      _user(user),
      _dashboardNet(dashboardNet),
      _persistance(persistance),
      _systemInfo(systemInfo),
      _back(back),
      _dashboard(dashboard),
      _container(container) {}

MenuBurgerManager::~MenuBurgerManager() { CancellationTokenSourceExtensions::CancelAndDispose(_tokenSource); }

template <class T>
T* MenuBurgerManager::Find() const {
    // Looks the service up at the moment of use and gives null when it cannot be resolved, so each
    // caller has to test the result.
    return _container.TryResolve<T>();
}

bool MenuBurgerManager::ResetAllowed() { return Application::IsEditor() && !Utils::Env::EnvUtils::IsLive(); }

void MenuBurgerManager::Initialize() {
    // Must exist before a reset can run, since OnReset takes its token from here and does nothing
    // but close the menu without it.
    _tokenSource = std::make_unique<CancellationTokenSource>();
    // Pairs each click stream with the method that answers it, so a new entry needs only one more
    // row. The reset button is left out because it is subscribed under a condition below.
    const std::pair<Observable<Unit>, void (MenuBurgerManager::*)()> entries[] = {
        {_view.OnMenuClickEvent(), &MenuBurgerManager::Open},
        {_view.OnHideMenuClickEvent(), &MenuBurgerManager::Close},
        {_view.OnProfileClickEvent(), &MenuBurgerManager::OnProfile},
        {_view.OnPerksClickEvent(), &MenuBurgerManager::OnPerks},
        {_view.OnLeaderboardClickEvent(), &MenuBurgerManager::OnLeaderboard},
        {_view.OnMessagesClickEvent(), &MenuBurgerManager::OnMessages},
        {_view.OnPortalClickEvent(), &MenuBurgerManager::OnPortal},
        {_view.OnNewsClickEvent(), &MenuBurgerManager::OnNews},
        {_view.OnSettingsClickEvent(), &MenuBurgerManager::OnSettings},
        {_view.OnFeedbackClickEvent(), &MenuBurgerManager::OnFeedback},
        {_view.OnLogOutClickEvent(), &MenuBurgerManager::OnLogOut},
        {_view.OnQuitClickEvent(), &MenuBurgerManager::OnQuit},
    };
    for (const auto& [clicks, handler] : entries) {
        // Copied to an ordinary variable because a lambda could not capture a structured binding
        // before C++20.
        auto call = handler;
        _disposables.Add(clicks.Subscribe([this, call](const Unit&) { (this->*call)(); }));
    }
    // Resetting a player's server state is a developer's tool: it never shows outside editor runs.
    _view.EnableResetBtn(ResetAllowed());
    // Outside the allowed runs the button is not only hidden but also has no handler.
    if (ResetAllowed()) _disposables.Add(_view.OnResetClickEvent().Subscribe([this](const Unit&) { OnResetRequested(); }));
    // Without system information both calls are skipped, and the view leaves the leaderboard and
    // perks buttons as they were built.
    if (const auto* infos = _systemInfo.GetSystemInfos()) {
        _view.SetLeaderboardAvailable(infos->RankedEnabled);
        _view.SetPerksAvailable(true);
    }
}

void MenuBurgerManager::Dispose() {
    CancellationTokenSourceExtensions::CancelAndDispose(_tokenSource);
    // A null source marks the manager as disposed: OnReset then starts no request, and the
    // destructor has nothing left to cancel.
    _tokenSource.reset();
    _disposables.Dispose();
    _backDisposable.Dispose();
    _hasBack = false;
}

void MenuBurgerManager::Open() {
    // Releases the subscription of an earlier Open first, so opening twice in a row still leaves a
    // single back handler.
    _backDisposable.Dispose();
    _backDisposable = _back.Subscribe([this] { Close(); });
    _hasBack = true;
    _view.ShowMenuBurger(true);
}

void MenuBurgerManager::Close() {
    // Close also runs for a menu that was never opened or is already closed; the flag limits the
    // release to a subscription that Open made.
    if (_hasBack) _backDisposable.Dispose();
    _hasBack = false;
    _view.ShowMenuBurger(false);
}

// Without a profile service the click merely closes the menu; the portal and settings entries
// behave the same way.
void MenuBurgerManager::OnProfile() {
    if (auto* profile = Find<Transition::Profile::Service::NewProfileService>()) profile->OpenOwnProfile(std::nullopt);
    Close();
}

void MenuBurgerManager::OnPerks() { Close(); }

void MenuBurgerManager::OnLeaderboard() {
    // The scene name is copied into a std::string because the constant does not convert to one
    // implicitly.
    _navigation.Push(std::string(SceneNames::LEADERBOARD_SCENE));
    Close();
}

void MenuBurgerManager::OnMessages() {
    _navigation.Push(std::string(SceneNames::INBOX_SCENE));
    Close();
}

void MenuBurgerManager::OnPortal() {
    if (auto* web = Find<Services::WebView::WebViewService>()) web->Open(Utils::URLUtils::PORTAL(), {});
    Close();
}

void MenuBurgerManager::OnNews() {
    // News is shown by the dashboard itself, so no scene is pushed.
    _dashboard.Show(DashboardShowEvent::News);
    Close();
}

void MenuBurgerManager::OnSettings() {
    if (auto* settings = Find<Services::Settings::SettingsService>()) settings->Open();
    Close();
}

void MenuBurgerManager::OnFeedback() {
    // The task is not awaited, so the menu closes without waiting for the scene to load.
    _navigation.AddTransitionSceneAsync(std::string(SceneNames::BUG_REPORT_SCENE)).Forget();
    Close();
}

void MenuBurgerManager::OnLogOut() {
    // Closed first: the log-out replaces the scenes, and this manager goes with the dashboard.
    Close();
    // When the service is missing, the player stays signed in with the menu closed, and the log
    // line is the only trace.
    if (auto* auth = Find<Services::Network::Auth::AuthNetServiceV2>()) auth->Logout();
    else Utils::Logging::Log::Error("No sign-in service: the log-out is not possible", LOG);
}

void MenuBurgerManager::OnQuit() {
    // The popup outlives the dashboard and its container: it holds the exit system, which outlives both.
    auto* exit = _container.TryResolve<Systems::Device::ExitSystem>();
    // Captured next to the raw pointer so the callback can tell later whether the exit system
    // still exists. Without an exit system it stays a default Lifetime and is never asked, because
    // the pointer is tested first.
    const Lifetime exitLifetime = exit ? LifetimeOf(*exit) : Lifetime();
    // The callback captures no this, so it works even when the manager is gone by the time of the
    // answer.
    _popups.DisplayVariant(_localization.Get("dashboard/quit-message"), _localization.Get("dashboard/quit"),
                           {{_localization.Get("common/no"), nullptr, false},
                            {_localization.Get("common/yes"),
                             [exit, exitLifetime] {
                                 // The pointer is used only after both tests pass; otherwise the
                                 // application is told to quit directly, so "yes" leads to a quit
                                 // either way.
                                 if (exit && exitLifetime.IsAlive()) exit->Quit();
                                 else Application::Quit();
                             },
                             true}});
    Close();
}

void MenuBurgerManager::OnResetRequested() {
    // Only asks: "no" carries no action, and nothing is reset until "yes" calls OnReset.
    _popups.DisplayVariant(_localization.Get("dashboard/reset-message"), _localization.Get("dashboard/reset"),
                           {{_localization.Get("common/no"), nullptr, false},
                            {_localization.Get("common/yes"),
                             // The popup outlives the dashboard: a late answer finds it gone.
                             WhileAlive(*this, [this] { OnReset(); }),
                             true}});
    Close();
}

void MenuBurgerManager::OnReset() {
    // Covers a manager that was disposed but not yet destroyed, a case that the WhileAlive guard
    // around the popup's answer does not.
    if (_tokenSource) ResetAsync(_tokenSource->Token()).Forget();
    Close();
}

Task<> MenuBurgerManager::ResetAsync(CancellationToken token) {
    // Written before the first wait, so the intro flag is cleared even if the server call then
    // fails or is cancelled.
    _persistance.Set(AccountSettings::HasSeenIntroVideo, false, true);
    auto reset = _dashboardNet.ResetPvEAsync(token);
    co_await reset;
    // Must follow the finished reset: started earlier, it could fetch the player's data from
    // before it. An exception from the reset skips this step.
    auto refresh = _user.RefreshAsync(token);
    co_await refresh;
}

}  // namespace VMR::Core::Scenes::Main::Dashboard
