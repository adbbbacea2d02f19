/*
 * Declares the logic behind the burger menu, kept apart from its view, which only reports clicks
 * and shows states. Initialize has to run before the entries react, and Dispose ends that period.
 * Within it, Open and Close may be called in any order and any number of times. Services that are
 * not in the constructor are looked up in the container when an entry is chosen.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Navigation {
class NavigationService;
}
namespace VMR::Core::Services::Navigation::Back {
class BackService;
}
namespace VMR::Core::Services::Persistance {
class PersistanceService;
}
namespace VMR::Core::Services::SystemInfo {
class SystemInfoService;
}
namespace VMR::Core::Services::User {
class UserService;
}
namespace VMR::Core::Scenes::Context::Popup {
class PopupService;
}

namespace VMR::Core::Scenes::Main::Dashboard {

class DashboardNetService;
class DashboardService;
namespace UI {
class MenuBurgerUIController;
}

// The burger menu: each entry hands over to another part of the client and closes the menu. The reset
// of the player's server state is offered only in editor runs of builds other than live, behind a
// confirmation.
class MenuBurgerManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "MenuBurgerManager";

    using Inject = Platform::Deps<UI::MenuBurgerUIController, Services::Navigation::NavigationService, Context::Popup::PopupService,
                                  Services::Localization::LocalizationService, Services::User::UserService, DashboardNetService,
                                  Services::Persistance::PersistanceService, Services::SystemInfo::SystemInfoService,
                                  Services::Navigation::Back::BackService, DashboardService, Platform::DiContainer>;
    // Takes the same types in the same order as the Inject list above; change the two together.
    MenuBurgerManager(UI::MenuBurgerUIController& view, Services::Navigation::NavigationService& navigation,
                      Context::Popup::PopupService& popups, Services::Localization::LocalizationService& localization,
                      Services::User::UserService& user, DashboardNetService& dashboardNet, Services::Persistance::PersistanceService& persistance,
                      Services::SystemInfo::SystemInfoService& systemInfo, Services::Navigation::Back::BackService& back,
                      DashboardService& dashboard, Platform::DiContainer& container);
    ~MenuBurgerManager() override;

    void Initialize() override;
    // Also takes back the back action of a menu that is still open, but does not hide the panel.
    void Dispose() override;

    void Open();
    // Every entry's handler ends up here, as does the back action; calling it on a closed menu
    // does no harm.
    void Close();
    void OnProfile();
    void OnPerks();
    void OnLeaderboard();
    void OnMessages();
    void OnPortal();
    void OnNews();
    void OnSettings();
    // Performs the reset without asking. The button leads to OnResetRequested instead, so a direct
    // call skips the confirmation.
    void OnReset();
    void OnFeedback();
    void OnLogOut();
    void OnQuit();
    // Clears the intro flag, resets the state on the server and then reloads the user, in that
    // order. The token comes from _tokenSource, so Dispose cancels it.
    Platform::Task<> ResetAsync(Platform::CancellationToken token);
    // The reset entry's own way in: its confirmation, whose "yes" runs the reset.
    void OnResetRequested();
    // Editor runs of builds other than live.
    static bool ResetAllowed();

private:
    // Defined in the .cpp, so it can be instantiated only there; using it from another source file
    // would fail to link.
    template <class T>
    T* Find() const;

    // None of these references is owned; the objects must outlive the manager.
    UI::MenuBurgerUIController& _view;
    Services::Navigation::NavigationService& _navigation;
    Context::Popup::PopupService& _popups;
    Services::Localization::LocalizationService& _localization;
    Services::User::UserService& _user;
    DashboardNetService& _dashboardNet;
    Services::Persistance::PersistanceService& _persistance;
    Services::SystemInfo::SystemInfoService& _systemInfo;
    Services::Navigation::Back::BackService& _back;
    DashboardService& _dashboard;
    Platform::DiContainer& _container;
    // Set from Initialize to Dispose and null outside that time, which OnReset uses as its test.
    std::unique_ptr<Platform::CancellationTokenSource> _tokenSource;
    // Holds the click subscriptions, whose lambdas capture this; they must be released before the
    // manager goes away.
    Platform::CompositeDisposable _disposables;
    // Kept apart from the click subscriptions because it lasts only while the menu is open and is
    // replaced by each Open.
    Platform::Disposable _backDisposable;
    // True between Open and the next Close or Dispose, while _backDisposable holds a live
    // subscription.
    bool _hasBack = false;
};

}  // namespace VMR::Core::Scenes::Main::Dashboard
