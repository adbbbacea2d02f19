#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contracts/api/records/FGrantedReward.h"
#include "contracts/api/records/FMissionGeneralCount.h"
#include "contracts/api/records/FMissionStatus.h"
#include "missions/success/SuccessMissionModels.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Addressables {
class MissionExtrasLibrary;
}
namespace VMR::Core::Services::Cards {
class RewardDisplayService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::User {
class UserService;
}
namespace VMR::Core::Scenes::Transition::InfoReward::UI {
class InfoRewardService;
}
namespace VMR::Core::Scenes::Transition::NewReward::Service {
class NewRewardService;
}
namespace VMR::Core::Scenes::Transition::Loading {
class LoadingService;
}

namespace VMR::Core::Scenes::Transition::Success::UI {
class SuccessMissionUIWidget;
}

namespace VMR::Core::Scenes::Transition::Success::Logic {

class SuccessNetService;

// The achievements as the screens see them: the last loaded group and filter counts, the mapping of the
// server's steps, and the claims, which show what was won and refresh the player.
class SuccessService {
public:
    static constexpr std::string_view LOG = "SuccessService";
    using CountPtr = std::shared_ptr<const DTO::TcgApi::FMissionGeneralCount>;
    using ClaimResponse = Systems::Network::Http::NetworkResponse<std::optional<std::vector<DTO::TcgApi::FGrantedReward>>>;

    using Inject = Platform::Deps<SuccessNetService, Services::Localization::LocalizationService, Services::Cards::RewardDisplayService,
                                  Services::User::UserService, Services::Addressables::MissionExtrasLibrary, InfoReward::UI::InfoRewardService,
                                  NewReward::Service::NewRewardService, Loading::LoadingService>;
    SuccessService(SuccessNetService& net, Services::Localization::LocalizationService& localization,
                   Services::Cards::RewardDisplayService& rewards, Services::User::UserService& user,
                   Services::Addressables::MissionExtrasLibrary& extras, InfoReward::UI::InfoRewardService& infoReward,
                   NewReward::Service::NewRewardService& newReward, Loading::LoadingService& loading)
        : _net(net), _localization(localization), _rewards(rewards), _user(user), _extras(extras), _infoReward(infoReward),
          _newReward(newReward), _loading(loading) {}
    ~SuccessService();

    // Null before the first load and after a failed one; every load that ends uncancelled is published,
    // the same value or null again included.
    Platform::ReadOnlyReactiveProperty<SuccessMissionsGroupPtr> MissionsRx() const { return _missionsRx.AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<CountPtr> FilterCountRx() const { return _filterCountRx.AsReadOnly(); }
    // After every successful claim: true for a claim-all.
    Platform::Subject<bool> MissionClaimedEvent;

    // Both loads restart, cancelling the previous ones; the filter is read now.
    void RefreshSuccessMissions(const SuccessMissionsFilterModel& filter);
    void RefreshSuccessMissionFilterCount();
    Platform::Task<> RefreshSuccessMissionsAsync(SuccessMissionsFilterModel filter, Platform::CancellationToken token);
    Platform::Task<> RefreshSuccessMissionFilterCountAsync(Platform::CancellationToken token);
    // Null on a failed or cancelled request.
    Platform::Task<SuccessMissionsGroupPtr> GetSuccessMissionsAsync(SuccessMissionsFilterModel filter, Platform::CancellationToken token);
    Platform::Task<SuccessMissionModelPtr> MapMissionAsync(DTO::TcgApi::FMissionStatus status, int count, Platform::CancellationToken token);

    // (tier index, progress fraction) of the points over one band of equal width per threshold; (−1, −1)
    // for no threshold or a single one of 0.
    static std::pair<int, float> GetTierInfo(float points, const std::vector<int>* thresholds);

    Platform::Task<> ClaimMissionAsync(std::string uuid, Platform::CancellationToken token);
    Platform::Task<> ClaimAllAsync(Platform::CancellationToken token);
    Platform::Task<> HandleClaimResultAsync(ClaimResponse response, bool isClaimAll, Platform::CancellationToken token);

    // Paints one entry of the achievements list; its reward tiles open their details when tapped.
    void DisplayMissions(UI::SuccessMissionUIWidget* item, const SuccessMissionModelPtr& model);

private:
    SuccessNetService& _net;
    Services::Localization::LocalizationService& _localization;
    Services::Cards::RewardDisplayService& _rewards;
    Services::User::UserService& _user;
    Services::Addressables::MissionExtrasLibrary& _extras;
    InfoReward::UI::InfoRewardService& _infoReward;
    NewReward::Service::NewRewardService& _newReward;
    Loading::LoadingService& _loading;
    Utils::Logging::Log _log{LOG};

    Platform::ReactiveProperty<SuccessMissionsGroupPtr> _missionsRx{nullptr};
    Platform::ReactiveProperty<CountPtr> _filterCountRx{nullptr};
    std::unique_ptr<Platform::CancellationTokenSource> _refreshToken;
    std::unique_ptr<Platform::CancellationTokenSource> _generalCountToken;
};

}  // namespace VMR::Core::Scenes::Transition::Success::Logic
