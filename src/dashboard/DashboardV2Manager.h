/*
 * Declares the manager behind the home screen, its handlers and the state they share. The
 * container builds it from the Inject list, Initialize brings it to life and Dispose ends it. The
 * handlers are public and take plain values, so they can be called directly as well as through the
 * subscriptions. Two token sources separate work that lasts as long as the screen from work that
 * belongs to the user currently shown.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "dashboard/DashboardService.h"
#include "dashboard/DashboardV2UIController.h"
#include "dashboard/GamemodeType.h"
#include "platform/di/Di.h"
#include "platform/math/Vector2.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "ui/pointer/ClickEvent.h"
#include "utils/AsyncQueue.h"

namespace VMR::Core::Models {
class UserModel;
}
namespace VMR::Core::Services::Blockchain {
struct TokenAccountInfo;
}
namespace VMR::Core::Services::Claimable {
class ClaimableService;
}
namespace VMR::Core::Services::Layout {
class LayoutService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Navigation {
class NavigationService;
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
namespace VMR::Core::Scenes::Transition::Loading {
class LoadingService;
}

namespace VMR::Core::Scenes::Main::Dashboard {

class DashboardNetService;

// The home screen's root: fetches the information once per entry, keeps the footer, shows the player,
// the currencies, the dots, the banner and the champion rank-up, routes the buttons, and runs the
// game-mode carousel. Services of screens built elsewhere are looked up when used.
class DashboardV2Manager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "DashboardV2Manager";
    static constexpr std::string_view CHAMPION_VIDEO = "ui-rank-up-champion";
    // Scene names are handed to the navigation service as plain text, so they must match the
    // scenes' registered names exactly.
    static constexpr std::string_view LEADERBOARD_SCENE = "LeaderboardSceneNewDA";
    static constexpr std::string_view INBOX_SCENE = "NewInboxScene";
    static constexpr std::string_view MISSION_SCENE = "NewMissionScene";
    // The artwork of an Event entry while no event is known.
    static constexpr std::string_view EVENT_FALLBACK_ARTWORK = "dashboard-event-artwork";
    // Seconds during which another arrow tap or swipe is ignored after a change.
    static constexpr double CHANGE_GUARD_SECONDS = 0.3;

    using Inject = Platform::Deps<UI::DashboardV2UIController, DashboardService, DashboardNetService, Services::User::UserService,
                                  Services::Navigation::NavigationService, Services::Localization::LocalizationService,
                                  Services::Layout::LayoutService, Services::SystemInfo::SystemInfoService,
                                  Services::Persistance::PersistanceService, Transition::Loading::LoadingService,
                                  Services::Claimable::ClaimableService, Platform::DiContainer>;
    // The parameters follow the order of the Inject list; a dependency has to be added at the same
    // place in both.
    DashboardV2Manager(UI::DashboardV2UIController& ui, DashboardService& dashboard, DashboardNetService& net,
                       Services::User::UserService& user, Services::Navigation::NavigationService& nav,
                       Services::Localization::LocalizationService& localization, Services::Layout::LayoutService& layout,
                       Services::SystemInfo::SystemInfoService& systemInfo, Services::Persistance::PersistanceService& persistance,
                       Transition::Loading::LoadingService& loading, Services::Claimable::ClaimableService& claimable,
                       Platform::DiContainer& container);
    ~DashboardV2Manager() override;

    // Creates the life token and the animation queue; until it has run, the arrow handler returns
    // without doing anything.
    void Initialize() override;
    // Also saves the selected mode, so it has to run while the persistence service is still alive.
    void Dispose() override;

    void OnDashboardInformationUpdate(const DashboardInformationPtr& info);
    void OnUserUpdate(const std::shared_ptr<const Models::UserModel>& user);
    void OnVmrTokenUpdate(const Services::Blockchain::TokenAccountInfo* info);
    void OnLeaveQueue();
    void OnMissionClicked();
    void OnLeaderboardClicked();
    void OnMailClicked();
    void OnProfileClicked();
    void OnMoreCurrency(bool isArk);

    // Static because the mapping depends on the queue type alone, unlike the two key builders
    // below, which may ask for the current event.
    static GamemodeType QueueToGamemode(DTO::TcgCommon::DuelType duel);
    std::string GetGamemodeLocalizationKey(GamemodeType type) const;
    std::string GetGamemodeArtworkKey(GamemodeType type) const;
    void OnClickChangeGamemode(bool isLeft);
    void OnSwipe(Platform::Vector2 dir);
    void OnDrag(const Core::UI::DragEvent& drag);
    void OnPlay();

    // The entries in carousel order; empty until the information has come.
    const std::vector<GamemodeType>& Gamemodes() const { return _gamemodes; }
    // Points to an entry only while Gamemodes() is not empty; before that it is 0 with nothing
    // behind it.
    int Index() const { return _index; }

private:
    Platform::Task<> CreateGamemodeAsync(Platform::CancellationToken token);
    Platform::Task<> DisplayChampionAsync(Platform::CancellationToken token);
    Platform::Task<> SetAvatarAsync(std::string id, Platform::CancellationToken token);
    void OfferRetry();
    std::string CurrentEventName() const;
    // The body is in the .cpp, so it can be used only from there.
    template <class T>
    T* Find() const;

    // What the user's last arrival put on screen: the same user arriving again (the dashboard's
    // information carries it) redoes neither the texts nor the avatar's load.
    struct UserShown {
        // Kept as received; escaping happens only when the name is drawn.
        std::string Username;
        int Level = 0;
        int CurrentLevelPercent = 0;
        int Rir = 0;
        int LevelExpTotal = 0;
        int NextLevelExpRequired = 0;
        std::optional<std::string> AvatarId;
        std::optional<DTO::TcgCommon::LanguageCode> Language;
        // Whether the localization was ready at the time: a user drawn too early is drawn again on
        // the next arrival after the texts are ready.
        bool TextsReady = false;
        // Compares all the fields, so a new value shown in the header must be added here too, or a
        // change in it alone would not be redrawn.
        bool operator==(const UserShown&) const = default;
    };

    // The references are not owned: the view and the services have to outlive the manager.
    UI::DashboardV2UIController& _ui;
    DashboardService& _dashboard;
    DashboardNetService& _net;
    Services::User::UserService& _user;
    Services::Navigation::NavigationService& _nav;
    Services::Localization::LocalizationService& _localization;
    Services::Layout::LayoutService& _layout;
    Services::SystemInfo::SystemInfoService& _systemInfo;
    Services::Persistance::PersistanceService& _persistance;
    Transition::Loading::LoadingService& _loading;
    Services::Claimable::ClaimableService& _claimable;
    Platform::DiContainer& _container;

    Platform::CompositeDisposable _lifeDisposables;
    // Lives from Initialize to Dispose; null means the screen is not running.
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
    // Renewed whenever a different user state is drawn or the user goes away, which cancels the
    // avatar load in flight.
    std::unique_ptr<Platform::CancellationTokenSource> _userToken;
    // Empty before the first user and after a sign-out, which forces the next arrival to be drawn.
    std::optional<UserShown> _userShown;
    // Takes title changes and card moves one after another; a drag clears what is waiting.
    std::unique_ptr<Utils::AsyncQueue<UI::DashboardV2UIController::AnimData>> _animQueue;
    // The running guard between two mode changes. It starts as a default task, which has to count
    // as completed for the first tap to pass.
    Platform::Task<> _delayTask;
    // Position in _gamemodes of the mode that Play starts and Dispose saves.
    int _index = 0;
    std::vector<GamemodeType> _gamemodes;
    // Set by the service's failure event and cleared only by a retry.
    bool _fetchFailed = false;
};

}  // namespace VMR::Core::Scenes::Main::Dashboard
