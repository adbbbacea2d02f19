#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/api/records/FGrantedReward.h"
#include "contracts/api/records/FMissionGeneralCount.h"
#include "contracts/api/records/FMissionGroupStatus.h"
#include "contracts/api/records/FSuccess.h"
#include "contracts/common/CommonEnums.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Scenes::Main::Mission::Service {

// The mission requests of every mission type. Answers are passed on unread: the callers test success.
class MissionsNetService {
public:
    template <class T>
    using Response = Systems::Network::Http::NetworkResponse<std::optional<T>>;
    using Granted = std::vector<DTO::TcgApi::FGrantedReward>;

    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    explicit MissionsNetService(Systems::Network::NetworkSystem& net) : _net(net) {}
    virtual ~MissionsNetService() = default;

    virtual Platform::Task<Response<DTO::TcgApi::FMissionGroupStatus>> GetMissionsStatusAsync(DTO::TcgCommon::MissionType type,
                                                                                             Platform::CancellationToken token);
    virtual Platform::Task<Response<Granted>> MissionClaimRewardAsync(std::string missionUuid, Platform::CancellationToken token);
    virtual Platform::Task<Response<Granted>> MissionGroupClaimReward(std::string groupUuid, Platform::CancellationToken token);
    // The claim-all input carries the type as its name in text, where the status input carries the enumeration.
    virtual Platform::Task<Response<Granted>> MissionClaimAllRewardsAsync(DTO::TcgCommon::MissionType type, Platform::CancellationToken token);
    Platform::Task<Response<DTO::TcgApi::FMissionGeneralCount>> GetGeneralMissionFilterCountAsync(Platform::CancellationToken token);
    // Sent without its input record: nothing the client holds would fill it.
    Platform::Task<Response<DTO::TcgApi::FSuccess>> MissionCheckRevisionAndUpdateAsync(Platform::CancellationToken token);

private:
    Systems::Network::NetworkSystem& _net;
};

}  // namespace VMR::Core::Scenes::Main::Mission::Service
