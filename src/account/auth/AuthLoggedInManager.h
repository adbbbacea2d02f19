/*
 * Declares the manager that shows the signed-in player and takes them into the app. Two flows run
 * side by side: user changes arrive through OnUserUpdated and refresh name and avatar under a
 * token renewed per user, while the enter button runs EnterAppAsync under a token that lasts as
 * long as the scene. Initialize must come before any entry, because it creates that longer token.
 */
#pragma once

#include <memory>
#include <string_view>

#include "account/UserService.h"
#include "account/auth/AuthService.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Navigation {
class NavigationService;
}
namespace VMR::Core::Services::Persistance {
class PersistanceService;
}
namespace VMR::Core::Systems::Device {
class NotificationsSystem;
}
namespace VMR::Core::Services::Addressables {
class AccountAssetsService;
}
namespace VMR::Core::Scenes::Context::Popup {
class PopupService;
}
namespace VMR::Core::Scenes::Transition::Loading {
class LoadingService;
class BlockingCover;
}
namespace VMR::Core::Services::Settings {
class SettingsService;
}
namespace VMR::Core::Scenes::Main::Auth::Service {
class AuthNetServiceV2;
class MaintenanceNetService;
}  // namespace VMR::Core::Scenes::Main::Auth::Service
namespace VMR::Core::Scenes::Main::Auth::UI {
class AuthUIController;
class AuthLoggedInUIController;
}  // namespace VMR::Core::Scenes::Main::Auth::UI

namespace VMR::Core::Scenes::Main::Auth::Logic {

// The logged-in screen: keeps the player's name and avatar in step with the current user, and on enter
// runs the way into the app (terms, maintenance, language, open-game notice, a duel or lobby to resume,
// else the dashboard), one run at a time.
class AuthLoggedInManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    // Public because the resume helper in the source file, which is not a member, logs under the
    // same name.
    static constexpr std::string_view LOG = "AuthLoggedInManager";
    using UserPtr = Services::User::UserService::UserPtr;

    using Inject = Platform::Deps<Services::User::UserService, Services::Navigation::NavigationService,
                                  Services::Persistance::PersistanceService, Systems::Device::NotificationsSystem,
                                  Services::Addressables::AccountAssetsService, Service::AuthNetServiceV2,
                                  Context::Popup::PopupService, Transition::Loading::LoadingService,
                                  Services::Settings::SettingsService, UI::AuthUIController, AuthService,
                                  Service::MaintenanceNetService, Platform::DiContainer>;
    AuthLoggedInManager(Services::User::UserService& users, Services::Navigation::NavigationService& navigation,
                        Services::Persistance::PersistanceService& persistance,
                        Systems::Device::NotificationsSystem& notifications,
                        Services::Addressables::AccountAssetsService& accountAssets, Service::AuthNetServiceV2& authNet,
                        Context::Popup::PopupService& popups, Transition::Loading::LoadingService& loading,
                        Services::Settings::SettingsService& settings, UI::AuthUIController& ui, AuthService& auth,
                        Service::MaintenanceNetService& maintenance, Platform::DiContainer& container);

    // Follows the current user even when there is no logged-in screen; only the button
    // subscriptions need the screen.
    void Initialize() override;
    // Drops the subscriptions before cancelling, so no event can start new work on a cancelled
    // token.
    void Dispose() override;

    // A null user sends the scene back to LogIn, but only from the LoggedIn step, and clears the
    // name and avatar.
    void OnUserUpdated(const UserPtr& user);
    // Shows the name at once and the images after both loads. The user is passed by value because
    // it is read again after a wait.
    Platform::Task<> UpdateAvatarAsync(UserPtr user, Platform::CancellationToken token);
    // Does nothing while an entry is pending or before Initialize.
    void OnEnterApp();
    // The terms are asked before the loading cover exists, since the cover would block the answer.
    // Refusing them ends the entry without leaving the step.
    Platform::Task<> EnterAppAsync(Platform::CancellationToken token);
    void OnSettings();
    void OnLogOut();

private:
    // Looked up anew for each use and may be null, so callers test it, also after a wait.
    UI::AuthLoggedInUIController* View() const;
    // Its only way out quits; a popup that cannot show quits at once, as its button would.
    // The cover stays under the popup, whose answer quits the application.
    void ShowMaintenancePopup(std::shared_ptr<Transition::Loading::BlockingCover> cover);

    // The references below are borrowed: their objects must outlive this manager.
    Services::User::UserService& _users;
    Services::Navigation::NavigationService& _navigation;
    Services::Persistance::PersistanceService& _persistance;
    Systems::Device::NotificationsSystem& _notifications;
    Services::Addressables::AccountAssetsService& _accountAssets;
    Service::AuthNetServiceV2& _authNet;
    Context::Popup::PopupService& _popups;
    Transition::Loading::LoadingService& _loading;
    Services::Settings::SettingsService& _settings;
    UI::AuthUIController& _ui;
    AuthService& _auth;
    Service::MaintenanceNetService& _maintenance;
    Platform::DiContainer& _container;

    Utils::Logging::Log _log{LOG};
    Platform::CompositeDisposable _disposables;
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
    // Renewed on each user update, so images loaded for an earlier user are dropped.
    std::unique_ptr<Platform::CancellationTokenSource> _userToken;
    // Kept because its pending state is what blocks a second entry.
    Platform::Task<> _enterTask;
};

}  // namespace VMR::Core::Scenes::Main::Auth::Logic
