#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/api/records/FEventInformations.h"
#include "contracts/api/records/FPotentialReward.h"
#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "utils/DateTime.h"

namespace VMR::DTO::TcgApi {
struct FUserDashboardInformation;
}
namespace VMR::Core::Services::Cards {
class RewardDisplayService;
struct NewRewardModel;
}
namespace VMR::Core::Services::Event {
class HappeningEventService;
}
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Navigation {
class NavigationService;
}
namespace VMR::Core::Services::Navigation::Back {
class BackService;
}
namespace VMR::Core::Services::User {
class UserService;
}
namespace VMR::Core::Scenes::Main::Mission::Logic {
struct MissionModelV2;
}
namespace VMR::Core::Scenes::Main::Mission::Service {
class MissionsNetService;
class NewMissionService;
}  // namespace VMR::Core::Scenes::Main::Mission::Service
namespace VMR::Core::Scenes::Transition::InfoReward::UI {
class InfoRewardService;
}
namespace VMR::Core::Scenes::Transition::NewReward::Service {
class NewRewardService;
}
namespace VMR::Core::Scenes::Transition::NewReward::UI {
class NewRewardWidget;
}

namespace VMR::Core::Scenes::Main::Dashboard {

class DashboardService;
namespace UI {
class MissionEventPopupUIController;
}

// The live event's popup: the event's texts, countdown, exclusive reward and the player's rank, and the
// event's missions as a chain of steps ordered by goal, the first unclaimed one shown in detail with its
// claim. The clock, the rank icons and the shop are looked up when used. What the fetches bring is kept and
// painted into the popup's panel once it is made.
class MissionEventManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "MissionEventManager";
    static constexpr const char* TIER_KEY_STEM = "dashboard/leaderboard/";

    using Inject = Platform::Deps<Mission::Service::MissionsNetService, Mission::Service::NewMissionService, UI::MissionEventPopupUIController,
                                  Services::Cards::RewardDisplayService, Services::Instantiation::InstantiationService,
                                  Transition::InfoReward::UI::InfoRewardService, Transition::NewReward::Service::NewRewardService,
                                  Services::User::UserService, Services::Event::HappeningEventService, Services::Localization::LocalizationService,
                                  DashboardService, Services::Navigation::NavigationService, Services::Navigation::Back::BackService,
                                  Platform::DiContainer>;
    MissionEventManager(Mission::Service::MissionsNetService& net, Mission::Service::NewMissionService& missions,
                        UI::MissionEventPopupUIController& view, Services::Cards::RewardDisplayService& rewards,
                        Services::Instantiation::InstantiationService& instantiation, Transition::InfoReward::UI::InfoRewardService& infoReward,
                        Transition::NewReward::Service::NewRewardService& newReward, Services::User::UserService& user,
                        Services::Event::HappeningEventService& events, Services::Localization::LocalizationService& localization,
                        DashboardService& dashboard, Services::Navigation::NavigationService& navigation,
                        Services::Navigation::Back::BackService& back, Platform::DiContainer& container);
    ~MissionEventManager() override;

    void Initialize() override;
    void Dispose() override;

    // A new mission fetch; cancels the one still running.
    void Refresh();
    void OnClaimMission(const std::string& uuid);
    bool IsClaiming() const;
    void OnOpen();
    void OnClose();
    void OnShop();
    void OnLeaderboard();

private:
    void OnDashboardInfoUpdate(const DTO::TcgApi::FUserDashboardInformation* information);
    void OnEventUpdate(const DTO::TcgApi::FEventInformations& event);
    Platform::Task<> DisplayEventRewardAsync(std::vector<DTO::TcgApi::FPotentialReward> rewards, Platform::CancellationToken token);
    Platform::Task<> UpdateEventTimeAsync(Utils::DateTime end, int generation, Platform::CancellationToken token);
    Platform::Task<> FetchMissionAsync(Platform::CancellationToken token);
    Platform::Task<> ClaimMissionAsync(std::string uuid, Platform::CancellationToken token);
    void ShowEventReward();
    void ShowMission();
    Utils::DateTime ServerNow() const;
    template <class T>
    T* Find() const;

    Mission::Service::MissionsNetService& _net;
    Mission::Service::NewMissionService& _missions;
    UI::MissionEventPopupUIController& _view;
    Services::Cards::RewardDisplayService& _rewards;
    Services::Instantiation::InstantiationService& _instantiation;
    Transition::InfoReward::UI::InfoRewardService& _infoReward;
    Transition::NewReward::Service::NewRewardService& _newReward;
    Services::User::UserService& _user;
    Services::Event::HappeningEventService& _events;
    Services::Localization::LocalizationService& _localization;
    DashboardService& _dashboard;
    Services::Navigation::NavigationService& _navigation;
    Services::Navigation::Back::BackService& _back;
    Platform::DiContainer& _container;

    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
    std::unique_ptr<Platform::CancellationTokenSource> _refreshToken;
    Platform::CompositeDisposable _lifeDisposables;
    Platform::CompositeDisposable _missionDisposables;
    Platform::CompositeDisposable _eventDisposables;
    Platform::Disposable _backDisposable;
    Platform::Task<> _missionTask;
    std::vector<Platform::Handle<Transition::NewReward::UI::NewRewardWidget>> _widgets;
    // The last exclusive reward painted, and whether its tile still answers taps (a later event without one
    // leaves it painted and silent).
    std::shared_ptr<Services::Cards::NewRewardModel> _eventReward;
    bool _eventRewardFollowed = false;
    // The mission in detail and the steps of the last fetch that reached them; the row and its tiles stop
    // answering taps when a later fetch begins.
    struct StepShown {
        bool See = false;
        bool Claimed = false;
        int Goal = 0;
    };
    std::shared_ptr<Mission::Logic::MissionModelV2> _focused;
    bool _focusedFollowed = false;
    std::vector<StepShown> _steps;
    // Each event value starts a countdown of its own; an older one stops writing.
    int _countdownGeneration = 0;
};

}  // namespace VMR::Core::Scenes::Main::Dashboard
