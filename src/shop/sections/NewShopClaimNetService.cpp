/*
 * Sends the two daily claim requests, gold and static crafting stones, and returns the granted
 * rewards in one common response type, so callers can treat both claims alike.
 */
#include "shop/sections/NewShopClaimNetService.h"

#include "contracts/api/operations/ShopClaimDailyCraftingStoneStaticRewardsGQL.h"
#include "contracts/api/operations/ShopClaimDailyGoldRewardsGQL.h"
#include "net/NetworkSystem.h"

namespace VMR::Core::Scenes::Main::NewShop::Services::Network {

using Rewards = std::optional<std::vector<DTO::TcgApi::FGrantedReward>>;

Platform::Task<NewShopClaimNetService::Response> NewShopClaimNetService::ClaimGoldAsync(Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::ShopClaimDailyGoldRewardsGQL;
    // An absent reward list stays an empty optional, distinct from a list with no entries.
    return _net.RequestApiAsync<GQL::Response, Rewards>(
        GQL::Request(), [](const GQL::Response& response) { return response.ShopClaimDailyGoldRewards; }, std::move(token));
}

Platform::Task<NewShopClaimNetService::Response> NewShopClaimNetService::ClaimStaticStonesAsync(Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::ShopClaimDailyCraftingStoneStaticRewardsGQL;
    // Same shape as the gold claim; just the operation and the picked field differ, and these two
    // must be changed together.
    return _net.RequestApiAsync<GQL::Response, Rewards>(
        GQL::Request(), [](const GQL::Response& response) { return response.ShopClaimDailyCraftingStoneStaticRewards; }, std::move(token));
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Services::Network
