/*
 * Declares a stateless wrapper around one API query, built by injection and holding nothing but
 * the network system, so each call asks again.
 */
#pragma once

#include <optional>

#include "contracts/api/records/FVmrTokenRates.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Scenes::Main::NewShop::Services::Network {

// The game token's current exchange rates, as the server gives them.
class TokenRateNetService {
public:
    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    explicit TokenRateNetService(Systems::Network::NetworkSystem& net) : _net(net) {}

    // Two things need checking: the response status tells whether the request worked, the optional
    // inside whether rates came with it.
    Platform::Task<Systems::Network::Http::NetworkResponse<std::optional<DTO::TcgApi::FVmrTokenRates>>> GetVmrTokenRatesAsync(
        Platform::CancellationToken token);

private:
    // Held by reference and not owned, so the network system must outlive this service.
    Systems::Network::NetworkSystem& _net;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Services::Network
