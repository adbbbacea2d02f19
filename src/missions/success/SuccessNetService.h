#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/api/records/FGrantedReward.h"
#include "contracts/api/records/FMissionGeneralCount.h"
#include "contracts/api/records/FMissionGroupStatus.h"
#include "missions/success/SuccessMissionModels.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Scenes::Transition::Success::Logic {

// The achievement requests: the group of the mission type GENERAL under a filter, its claims and the
// counts per filter. Answers are passed on unread.
class SuccessNetService {
public:
    template <class T>
    using Response = Systems::Network::Http::NetworkResponse<std::optional<T>>;
    using Granted = std::vector<DTO::TcgApi::FGrantedReward>;

    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    explicit SuccessNetService(Systems::Network::NetworkSystem& net) : _net(net) {}
    virtual ~SuccessNetService() = default;

    // A flag the filter does not ask for is left out, so the server applies no restriction of that kind;
    // no filter sends the type only.
    virtual Platform::Task<Response<DTO::TcgApi::FMissionGroupStatus>> GetSuccessMissionsStatusAsync(const SuccessMissionsFilterModel* filter,
                                                                                                    Platform::CancellationToken token);
    virtual Platform::Task<Response<Granted>> MissionClaimRewardAsync(std::string missionUuid, Platform::CancellationToken token);
    virtual Platform::Task<Response<Granted>> MissionClaimAllRewardsAsync(Platform::CancellationToken token);
    virtual Platform::Task<Response<DTO::TcgApi::FMissionGeneralCount>> GetSuccessMissionFilterCountAsync(Platform::CancellationToken token);

private:
    Systems::Network::NetworkSystem& _net;
};

}  // namespace VMR::Core::Scenes::Transition::Success::Logic
