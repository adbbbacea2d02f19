#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/api/records/FGrantedReward.h"
#include "contracts/api/records/FInAppMail.h"
#include "contracts/api/records/FInAppMailClaimedAllRewards.h"
#include "contracts/api/records/FInAppMailFindManyPreview.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Scenes::Transition::NewInbox::Service {

// The inbox's requests on the API endpoint, one per mail operation. Answers come back unread: the list
// and the single mail view decide what a failure means.
class NewInboxNetService {
public:
    // The whole inbox in one request: there is no paging.
    static constexpr int SKIP = 0;
    static constexpr int TAKE = 999;

    template <class T>
    using Response = Systems::Network::Http::NetworkResponse<std::optional<T>>;
    using Granted = std::vector<DTO::TcgApi::FGrantedReward>;

    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    explicit NewInboxNetService(Systems::Network::NetworkSystem& net) : _net(net) {}
    virtual ~NewInboxNetService() = default;

    Platform::Task<Response<DTO::TcgApi::FInAppMailFindManyPreview>> InAppMailFindManyAsync(Platform::CancellationToken token);
    Platform::Task<Response<DTO::TcgApi::FInAppMail>> InAppMailFindOneAsync(std::string uuid, Platform::CancellationToken token);
    Platform::Task<Response<DTO::TcgApi::FInAppMailClaimedAllRewards>> InAppMailClaimAllRewardsAvailableAsync(
        Platform::CancellationToken token);
    Platform::Task<Response<Granted>> InAppMailClaimRewardsFromMailAsync(std::string uuid, Platform::CancellationToken token);
    // The server's Success flag; false when the answer carries none.
    Platform::Task<Systems::Network::Http::NetworkResponse<bool>> InAppMailDeleteReadMailsGQLAsync(Platform::CancellationToken token);
    Platform::Task<Systems::Network::Http::NetworkResponse<bool>> InAppMailDeleteOneGQLAsync(std::string uuid,
                                                                                          Platform::CancellationToken token);

private:
    Systems::Network::NetworkSystem& _net;
};

}  // namespace VMR::Core::Scenes::Transition::NewInbox::Service
