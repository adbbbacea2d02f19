/*
 * Sends the chest operations to the API server over the NetworkSystem the service was built with.
 * Bulk opening and content reading are forwarded to InventoryRequests, which fills in their
 * GraphQL variables; the reward preview takes no variables and is requested right here. The
 * service keeps no state between calls.
 */
#include "craft/InventoryNetService.h"

#include "contracts/api/operations/CardChestRewardSlotFindManyGQL.h"
#include "craft/InventoryRequests.h"
#include "net/NetworkSystem.h"

namespace VMR::Core::Services::Network::Craft {

using DTO::TcgApi::FCardChestBulkOpenResult;
using DTO::TcgApi::FCardChestContentFromOpeningPreview;
using DTO::TcgApi::FGqlCardChestRewardPreview;

Platform::Task<InventoryNetService::Response<FCardChestBulkOpenResult>>
InventoryNetService::CardChestBulkOpenAsync(int amount, bool minted, std::string name,
                                            Platform::CancellationToken token) {
    return InventoryRequests::CardChestBulkOpenAsync(_net, amount, minted, std::move(name), std::move(token));
}

Platform::Task<InventoryNetService::Response<FCardChestContentFromOpeningPreview>>
InventoryNetService::CardChestContentFromOpeningAsync(std::string uuid, Platform::CancellationToken token) {
    return InventoryRequests::CardChestContentFromOpeningAsync(_net, std::move(uuid), std::move(token));
}

Platform::Task<InventoryNetService::Response<FGqlCardChestRewardPreview>>
InventoryNetService::CardChestRewardPreviewAsync(Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::CardChestRewardSlotFindManyGQL;
    // The selector picks one field out of the decoded response. Its type is optional, so an answer
    // may carry no preview.
    return _net.RequestApiAsync<GQL::Response, std::optional<FGqlCardChestRewardPreview>>(
        GQL::Request(), [](const GQL::Response& response) { return response.CardChestRewardSlotFindMany; },
        std::move(token));
}

}  // namespace VMR::Core::Services::Network::Craft
