/*
 * Declares the client for the crafting operations. A call hands its arguments to the network
 * system and returns a task whose response holds an optional record, so callers have to deal with
 * a failed request and with an absent record separately.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/api/records/FCardGetCraftStatusResponse.h"
#include "contracts/api/records/FCraftAwakenToAltComboResult.h"
#include "contracts/api/records/FCraftAwakenToAltResult.h"
#include "contracts/api/records/FCraftBulkPowerUpAndAwakenResponse.h"
#include "contracts/api/records/FGrantedReward.h"
#include "contracts/api/records/FSuccess.h"
#include "contracts/common/CommonEnums.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Services::Network::Craft {

// The API server's crafting operations, one method each; answers and failures are passed on unread.
class CraftNetService {
public:
    // Two layers: the network response tells how the request went, and the optional inside it may
    // be empty even then. Response<Rewards> therefore wraps an optional vector.
    template <class T>
    using Response = Systems::Network::Http::NetworkResponse<std::optional<T>>;
    using Rewards = std::vector<DTO::TcgApi::FGrantedReward>;

    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    // Keeps a reference, so the network system must outlive this service and the requests started
    // through it.
    explicit CraftNetService(Systems::Network::NetworkSystem& net) : _net(net) {}
    virtual ~CraftNetService() = default;

    // Virtual, so a subclass can take the service's place. Default arguments follow the static
    // type of the caller's reference, so an override should repeat the same empty token.
    virtual Platform::Task<Response<DTO::TcgApi::FCardGetCraftStatusResponse>> GetCraftStatusAsync(
        std::string cardUuid, Platform::CancellationToken token = {});
    virtual Platform::Task<Response<DTO::TcgApi::FSuccess>> PowerUpAsync(
        std::string cardUuid, int targetRank, Platform::CancellationToken token = {});
    virtual Platform::Task<Response<DTO::TcgApi::FCraftAwakenToAltResult>> AwakenToAltAsync(
        std::string cardUuid, Platform::CancellationToken token = {});
    virtual Platform::Task<Response<DTO::TcgApi::FCraftAwakenToAltComboResult>> AwakenToAltComboAsync(
        std::vector<std::string> cardUuids, std::string targetIan, Platform::CancellationToken token = {});
    virtual Platform::Task<Response<DTO::TcgApi::FCraftBulkPowerUpAndAwakenResponse>>
    BulkPowerUpAndAwakenAsync(std::vector<std::string> cardUuids,
                              DTO::TcgCommon::BlockchainState blockchainState, bool foil,
                              std::string targetIan, Platform::CancellationToken token = {});
    // In the server's order.
    virtual Platform::Task<Response<Rewards>> GetRewardsAsync(std::string rewardUuid,
                                                              Platform::CancellationToken token = {});

private:
    Systems::Network::NetworkSystem& _net;
};

}  // namespace VMR::Core::Services::Network::Craft
