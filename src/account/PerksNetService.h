/*
 * Declares a thin, stateless client over the network system, with virtual requests so that a
 * derived class can answer in its place.
 */
#pragma once

#include <optional>

#include "contracts/api/records/FUserLoyaltyState.h"
#include "contracts/api/records/FUserPerks.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Scenes::Transition::Profile::Service {

// The player's perks and loyalty state on the API server; answers are passed on unread.
class PerksNetService {
public:
    // Adds the optional itself, so callers name the bare record: Response<FUserPerks> is a
    // NetworkResponse of optional<FUserPerks>. A request can therefore succeed and still carry no
    // record.
    template <class T>
    using Response = Systems::Network::Http::NetworkResponse<std::optional<T>>;

    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    explicit PerksNetService(Systems::Network::NetworkSystem& net) : _net(net) {}
    virtual ~PerksNetService() = default;

    virtual Platform::Task<Response<DTO::TcgApi::FUserPerks>> GetUserPerksAsync(Platform::CancellationToken token = {});
    virtual Platform::Task<Response<DTO::TcgApi::FUserLoyaltyState>> GetUserLoyaltyStateAsync(
        Platform::CancellationToken token = {});

private:
    Systems::Network::NetworkSystem& _net;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::Service
