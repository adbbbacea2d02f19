/*
 * Builds the inventory scene's requests and hands them to the network system. The loot query is
 * put together here as a GraphQL operation, while the two chest calls pass their arguments on to
 * InventoryRequests. Failures come back inside the response, so a caller has to check for success
 * before it reads the data.
 */
#include "inventory/screen/InventoryNetService.h"

#include "contracts/api/operations/LootFindManyInventoryGQL.h"
#include "craft/InventoryRequests.h"
#include "net/NetworkSystem.h"

namespace VMR::Core::Scenes::Main::Inventory::Service {

using DTO::TcgApi::FCardChestBulkOpenResult;
using DTO::TcgApi::FCardChestContentFromOpeningPreview;
using DTO::TcgApi::FLootFindManyInventoryPreview;
using Services::Network::Craft::InventoryRequests;

Platform::Task<InventoryNetService::Response<FLootFindManyInventoryPreview>> InventoryNetService::GetUserLootItems(
    std::optional<DTO::TcgCommon::BlockchainState> blockchainState, Platform::CancellationToken token, std::optional<bool> isPranahBundle,
    std::optional<std::vector<DTO::TcgCommon::LootType>> type) {
    using GQL = DTO::TcgApi::LootFindManyInventoryGQL;
    GQL::Variables variables;
    // Filters is optional in the input, so it has to be created before its fields are set; it is
    // present even when none of the three filters has a value.
    auto& filters = variables.Input.Filters.emplace();
    filters.BlockchainSate = blockchainState;
    filters.IsPranaBundle = isPranahBundle;
    filters.Type = std::move(type);
    // The lambda picks the one field the caller needs out of the response. The result stays
    // optional, so a success may still carry no data.
    return _net.RequestApiAsync<GQL::Response, std::optional<FLootFindManyInventoryPreview>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.LootFindManyInventory; },
        std::move(token));
}

Platform::Task<InventoryNetService::Response<FCardChestBulkOpenResult>> InventoryNetService::CardChestBulkOpenAsync(
    int amount, bool minted, std::string name, Platform::CancellationToken token) {
    return InventoryRequests::CardChestBulkOpenAsync(_net, amount, minted, std::move(name), std::move(token));
}

Platform::Task<InventoryNetService::Response<FCardChestContentFromOpeningPreview>> InventoryNetService::CardChestContentFromOpeningAsync(
    std::string uuid, Platform::CancellationToken token) {
    return InventoryRequests::CardChestContentFromOpeningAsync(_net, std::move(uuid), std::move(token));
}

}  // namespace VMR::Core::Scenes::Main::Inventory::Service
