/*
 * Declares the presenter of the missions screen, which sits between the view and the services for
 * missions, layout, profile and rewards. The container builds it from the dependency list,
 * Initialize starts its work and Dispose ends it. Its coroutines are started without being
 * awaited, so the life token is what stops them, and the subscriptions are kept in two places
 * because the quit handler comes and goes by itself.
 */
#pragma once

#include <memory>
#include <string_view>

#include "contracts/api/records/FCardCollectionMissionStatus.h"
#include "platform/di/Di.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Cards {
class RewardDisplayService;
}
namespace VMR::Core::Services::Layout {
class LayoutService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::User {
class UserService;
}
namespace VMR::Core::Scenes::Transition::Loading {
class LoadingService;
}
namespace VMR::Core::Scenes::Transition::NewReward::Service {
class NewRewardService;
}
namespace VMR::Core::Scenes::Transition::InfoReward::UI {
class InfoRewardService;
}
namespace VMR::Core::Scenes::Transition::Profile::Service {
class NewProfileService;
}
namespace VMR::Core::Scenes::Main::NewCollection {
class NewCollectionConsultationService;
class NewCollectionNavigationService;
class NewCollectionSetsNetService;
}  // namespace VMR::Core::Scenes::Main::NewCollection

namespace VMR::Core::Scenes::Main::NewCollection::Missions {

class NewCollectionMissionsService;
class NewCollectionMissionsUIController;

// The collection missions of the consulted set: the state fetched at the start and after each claim, the
// step track built once, and the claim of every claimable reward of the set. Flows still running when
// the screen closes are cancelled before they touch a view; a reward overlay or a balance refresh they
// already started goes on.
class NewCollectionMissionsManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewCollectionMissionsManager";
    // The label of the start step, which stands for no threshold and so is fixed text.
    static constexpr std::string_view START_THRESHOLD = "0%";
    // Takes the threshold number as its only argument: 50 gives "50%".
    static constexpr std::string_view THRESHOLD_FORMAT = "{0}%";

    using Inject = Platform::Deps<NewCollectionMissionsUIController, NewCollectionMissionsService, NewCollectionSetsNetService,
                                  NewCollectionConsultationService, NewCollectionNavigationService, Services::Layout::LayoutService,
                                  Transition::Loading::LoadingService, Services::Cards::RewardDisplayService,
                                  Transition::NewReward::Service::NewRewardService, Transition::InfoReward::UI::InfoRewardService,
                                  Transition::Profile::Service::NewProfileService, Services::User::UserService,
                                  Services::Localization::LocalizationService>;
    NewCollectionMissionsManager(NewCollectionMissionsUIController& view, NewCollectionMissionsService& missions,
                                 NewCollectionSetsNetService& setsNet, NewCollectionConsultationService& consultation,
                                 NewCollectionNavigationService& navigation, Services::Layout::LayoutService& layout,
                                 Transition::Loading::LoadingService& loading, Services::Cards::RewardDisplayService& rewards,
                                 Transition::NewReward::Service::NewRewardService& newReward,
                                 Transition::InfoReward::UI::InfoRewardService& infoReward,
                                 Transition::Profile::Service::NewProfileService& profile, Services::User::UserService& user,
                                 Services::Localization::LocalizationService& localization);
    ~NewCollectionMissionsManager() override;
    // Subscriptions and running coroutines hold this object's address, so it is not copied.
    NewCollectionMissionsManager(const NewCollectionMissionsManager&) = delete;
    NewCollectionMissionsManager& operator=(const NewCollectionMissionsManager&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    void ShowLayout();
    void SubscribeQuit();
    void OpenOwnProfile();
    // Pass withSteps as true once per screen, for the first load; with false only the claimable
    // flags, set details and gauge are renewed.
    Platform::Task<> RefreshStateAsync(int season, int set, bool withSteps, Platform::CancellationToken token);
    // The status comes by value because the coroutine waits between steps and needs thresholds
    // that stay valid throughout.
    Platform::Task<> BuildStepsAsync(DTO::TcgApi::FCardCollectionMissionStatus main, int season, int set, Platform::CancellationToken token);
    // Claims, hands the rewards to their overlay and starts a refresh. A failed claim changes
    // nothing on the view.
    Platform::Task<> ClaimAsync(int season, int set, Platform::CancellationToken token);
    void StartClaim(int season, int set);

    // The view and services are held by reference and not owned, so they have to outlive the
    // manager.
    NewCollectionMissionsUIController& _view;
    NewCollectionMissionsService& _missions;
    NewCollectionSetsNetService& _setsNet;
    NewCollectionConsultationService& _consultation;
    NewCollectionNavigationService& _navigation;
    Services::Layout::LayoutService& _layout;
    Transition::Loading::LoadingService& _loading;
    Services::Cards::RewardDisplayService& _rewards;
    Transition::NewReward::Service::NewRewardService& _newReward;
    Transition::InfoReward::UI::InfoRewardService& _infoReward;
    Transition::Profile::Service::NewProfileService& _profile;
    Services::User::UserService& _user;
    Services::Localization::LocalizationService& _localization;

    // Empty until Initialize. Its token goes to each refresh and claim, and Dispose cancels it.
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
    // Holds the profile, step and claim button subscriptions, which stay until Dispose.
    Platform::CompositeDisposable _disposables;
    // Kept apart from the others so that it can be dropped while the profile is open and renewed
    // when it closes, with the rest still in place.
    Platform::Disposable _quit;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Missions
