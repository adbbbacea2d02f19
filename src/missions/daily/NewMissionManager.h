/*
 * Declares the controller that joins the mission network and mapping services to the screen's view
 * and to the reward overlays. Public handlers take the user's actions, and the private part holds
 * three coroutines, for reloading, claiming and counting down, which each receive a cancellation
 * token by value. The loaded group's status, the claim task and the subscriptions are state shared
 * between those paths. The services and the view are held by reference, while the token sources
 * belong to the object itself.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/api/records/FGrantedReward.h"
#include "contracts/api/records/FMissionGroupStatus.h"
#include "missions/daily/MissionModelV2.h"
#include "platform/di/Di.h"
#include "platform/math/Color.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Addressables {
// Forward declarations are enough for the services from here on: this header names them as
// references and template arguments and calls nothing on them. A source file that does call one
// needs its full header.
class IconLibrary;
}
namespace VMR::Core::Services::Cards {
class RewardDisplayService;
}
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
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
namespace VMR::Core::Services::SystemInfo {
class SystemInfoService;
}
namespace VMR::Core::Services::Time {
class TimeService;
}
namespace VMR::Core::Services::User {
class UserService;
}
namespace VMR::Core::Scenes::Main::Loot::Service {
class ChestExtrasService;
}
namespace VMR::Core::Scenes::Transition::InfoReward::UI {
class InfoRewardService;
}
namespace VMR::Core::Scenes::Transition::Loading {
class LoadingService;
}
namespace VMR::Core::Scenes::Transition::NewReward::Service {
class NewRewardService;
}
namespace VMR::Core::Scenes::Main::Mission::Service {
class MissionsNetService;
class NewMissionService;
}  // namespace VMR::Core::Scenes::Main::Mission::Service
namespace VMR::Core::Scenes::Main::Mission::UI {
class NewMissionUIController;
}

namespace VMR::Core::Scenes::Main::Mission::Logic {

// The daily missions screen: loads the group, paints the bar, the chest and the tiles, runs the
// countdown to the reset, and runs one claim at a time (a mission, the group chest or all), after which
// the rewards are shown and the group reloads.
class NewMissionManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewMissionManager";
    static constexpr float BAR_SECONDS = 0.3f;
    static constexpr Platform::Color COMPLETE_COLOR = Platform::Color::FromBytes(24, 240, 147);
    static constexpr Platform::Color PROGRESS_COLOR = Platform::Color::FromBytes(249, 166, 0);
    // The same cyan that NewMissionService::ProgressText writes as #0DE1F4 for an unfinished goal:
    // 13 is 0D, 225 is E1 and 244 is F4. Change both together, or the gauge colour and the number
    // drift apart.
    static constexpr Platform::Color GAUGE_COLOR = Platform::Color::FromBytes(13, 225, 244);

    using Inject = Platform::Deps<Service::MissionsNetService, Service::NewMissionService, Services::Localization::LocalizationService,
                                  Services::Navigation::NavigationService, Services::Instantiation::InstantiationService,
                                  Services::Layout::LayoutService, Transition::Loading::LoadingService, Services::Addressables::IconLibrary,
                                  Services::Cards::RewardDisplayService, Services::User::UserService, Services::Time::TimeService,
                                  Services::SystemInfo::SystemInfoService, Loot::Service::ChestExtrasService,
                                  Transition::NewReward::Service::NewRewardService, Transition::InfoReward::UI::InfoRewardService,
                                  UI::NewMissionUIController>;
    // The parameters follow the type list in Inject, in the same order, so a dependency added here
    // belongs at the same place there. The references are kept in members, which means that each
    // service and the view must outlive this object.
    NewMissionManager(Service::MissionsNetService& net, Service::NewMissionService& missions,
                      Services::Localization::LocalizationService& localization, Services::Navigation::NavigationService& nav,
                      Services::Instantiation::InstantiationService& instantiation, Services::Layout::LayoutService& layout,
                      Transition::Loading::LoadingService& loading, Services::Addressables::IconLibrary& icons,
                      Services::Cards::RewardDisplayService& rewards, Services::User::UserService& user, Services::Time::TimeService& time,
                      Services::SystemInfo::SystemInfoService& systemInfo, Loot::Service::ChestExtrasService& chests,
                      Transition::NewReward::Service::NewRewardService& newReward, Transition::InfoReward::UI::InfoRewardService& infoReward,
                      UI::NewMissionUIController& ui);
    ~NewMissionManager() override;

    void Initialize() override;
    void Dispose() override;

    // Restarts the reload, cancelling one still running; with interpolate the bar tweens from what it shows.
    void Refresh(bool interpolate);
    void OnQuit();
    void OnClaimAll();
    void OnClaimGroup();
    void OnClaimMission(const std::string& uuid);

    // The group's fill: gain over goal, or for no goal 1 when complete and 0 otherwise.
    static float GroupFill(const DTO::TcgApi::FMissionGroupStatus& group);

private:
    using Granted = std::vector<DTO::TcgApi::FGrantedReward>;
    // Tells the shared StartClaim and ClaimAsync which claim to run. Both take a uuid whatever the
    // kind, but among the public claim handlers OnClaimMission alone is given one.
    enum class ClaimKind { Mission, Group, All };

    Platform::Task<> ReloadAsync(bool interpolate, Platform::CancellationToken token);
    // The uuid comes by value on purpose: a coroutine keeps its by-value parameters in its own
    // frame, so the text stays valid across a suspension even when the caller's string is gone. A
    // reference here could dangle after the first await.
    Platform::Task<> ClaimAsync(ClaimKind kind, std::string uuid, Platform::CancellationToken token);
    Platform::Task<> CountdownAsync(Platform::CancellationToken token);
    void ShowMissions(const std::vector<MissionModelV2Ptr>& models);
    void StartClaim(ClaimKind kind, std::string uuid);

    Service::MissionsNetService& _net;
    Service::NewMissionService& _missions;
    Services::Localization::LocalizationService& _localization;
    Services::Navigation::NavigationService& _nav;
    Services::Instantiation::InstantiationService& _instantiation;
    Services::Layout::LayoutService& _layout;
    Transition::Loading::LoadingService& _loading;
    Services::Addressables::IconLibrary& _icons;
    Services::Cards::RewardDisplayService& _rewards;
    Services::User::UserService& _user;
    Services::Time::TimeService& _time;
    Services::SystemInfo::SystemInfoService& _systemInfo;
    Loot::Service::ChestExtrasService& _chests;
    Transition::NewReward::Service::NewRewardService& _newReward;
    Transition::InfoReward::UI::InfoRewardService& _infoReward;
    UI::NewMissionUIController& _ui;

    // Empty from construction until a status is stored, so a reader has to test it before use.
    std::optional<DTO::TcgApi::FMissionGroupStatus> _groupStatus;
    // One slot for the three kinds of claim: at most one runs.
    Platform::Task<> _missionTask;
    // Kept apart from the tiles' set, so that renewing the tiles leaves the subscriptions held
    // here untouched.
    Platform::CompositeDisposable _lifeDisposables;
    // The tiles' subscriptions, renewed with the tiles.
    Platform::CompositeDisposable _tileDisposables;
    // Separate sources let one kind of work be cancelled without ending the others. Each pointer
    // is null until a source is assigned. Members are destroyed in reverse order of declaration:
    // the sources go first, then the two subscription sets, then the claim task, so moving a
    // member changes the teardown order.
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
    std::unique_ptr<Platform::CancellationTokenSource> _refreshToken;
    std::unique_ptr<Platform::CancellationTokenSource> _rerollToken;
};

}  // namespace VMR::Core::Scenes::Main::Mission::Logic
