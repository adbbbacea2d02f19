/*
 * Each method sends one parameterless GraphQL operation through the network system and hands back
 * the task of that request, so failures and empty answers reach the caller inside the response.
 */
#include "account/PerksNetService.h"

#include "contracts/api/operations/UserGetLoyaltyStateGQL.h"
#include "contracts/api/operations/UserGetPerksGQL.h"
#include "net/NetworkSystem.h"

namespace VMR::Core::Scenes::Transition::Profile::Service {

using DTO::TcgApi::FUserLoyaltyState;
using DTO::TcgApi::FUserPerks;

Platform::Task<PerksNetService::Response<FUserPerks>> PerksNetService::GetUserPerksAsync(Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::UserGetPerksGQL;
    // The lambda picks the operation's one field out of the whole response and returns a copy of
    // it, an optional that may be empty.
    return _net.RequestApiAsync<GQL::Response, std::optional<FUserPerks>>(
        GQL::Request(), [](const GQL::Response& response) { return response.UserGetPerks; }, std::move(token));
}

Platform::Task<PerksNetService::Response<FUserLoyaltyState>> PerksNetService::GetUserLoyaltyStateAsync(
    Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::UserGetLoyaltyStateGQL;
    return _net.RequestApiAsync<GQL::Response, std::optional<FUserLoyaltyState>>(
        GQL::Request(), [](const GQL::Response& response) { return response.UserGetLoyaltyState; }, std::move(token));
}

}  // namespace VMR::Core::Scenes::Transition::Profile::Service
