/*
 * Asks the API for the token rates with a request that takes no variables, and returns the network
 * system's task directly.
 */
#include "shop/purchase/TokenRateNetService.h"

#include "contracts/api/operations/VmrTokenGetRatesGQL.h"
#include "net/NetworkSystem.h"

namespace VMR::Core::Scenes::Main::NewShop::Services::Network {

Platform::Task<Systems::Network::Http::NetworkResponse<std::optional<DTO::TcgApi::FVmrTokenRates>>> TokenRateNetService::GetVmrTokenRatesAsync(
    Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::VmrTokenGetRatesGQL;
    // The picked field stays optional: a response without rates arrives as an empty value, not as
    // zero rates.
    return _net.RequestApiAsync<GQL::Response, std::optional<DTO::TcgApi::FVmrTokenRates>>(
        GQL::Request(), [](const GQL::Response& response) { return response.VmrTokenGetRates; }, std::move(token));
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Services::Network
