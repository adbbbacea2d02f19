/*
 * Declares the network calls behind the shop's daily claims, one for gold and one for static
 * stones. Both take a cancellation token and yield the same response type, so a caller can pick
 * the request at run time and handle the answer in one place.
 */
#pragma once

#include <optional>
#include <vector>

#include "contracts/api/records/FGrantedReward.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Scenes::Main::NewShop::Services::Network {

// The two daily claims; answers are passed on unread.
class NewShopClaimNetService {
public:
    using Response = Systems::Network::Http::NetworkResponse<std::optional<std::vector<DTO::TcgApi::FGrantedReward>>>;

    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    explicit NewShopClaimNetService(Systems::Network::NetworkSystem& net) : _net(net) {}
    virtual ~NewShopClaimNetService() = default;

    Platform::Task<Response> ClaimGoldAsync(Platform::CancellationToken token);
    Platform::Task<Response> ClaimStaticStonesAsync(Platform::CancellationToken token);

private:
    // Held by reference and not owned, so the network system must outlive this service.
    Systems::Network::NetworkSystem& _net;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Services::Network
