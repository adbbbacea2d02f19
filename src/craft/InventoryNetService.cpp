#include "craft/InventoryNetService.h"

#include "contracts/api/operations/CardChestBulkOpenGQL.h"
#include "contracts/api/operations/CardChestContentFromOpeningGQL.h"
#include "contracts/api/operations/CardChestRewardSlotFindManyGQL.h"
#include "net/NetworkSystem.h"

namespace VMR::Core::Services::Network::Craft {

using DTO::TcgApi::FCardChestBulkOpenResult;
using DTO::TcgApi::FCardChestContentFromOpeningPreview;
using DTO::TcgApi::FGqlCardChestRewardPreview;

Platform::Task<InventoryNetService::Response<FCardChestBulkOpenResult>> InventoryNetService::CardChestBulkOpenAsync(
    int amount, bool minted, std::string name, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::CardChestBulkOpenGQL;
    GQL::Variables variables;
    variables.Input.Name = std::move(name);
    variables.Input.Amount = amount;
    variables.Input.Minted = minted;
    return _net.RequestApiAsync<GQL::Response, std::optional<FCardChestBulkOpenResult>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.CardChestBulkOpen; },
        std::move(token));
}

Platform::Task<InventoryNetService::Response<FCardChestContentFromOpeningPreview>>
InventoryNetService::CardChestContentFromOpeningAsync(std::string uuid, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::CardChestContentFromOpeningGQL;
    GQL::Variables variables;
    variables.Input.OpeningResultUuid = std::move(uuid);
    return _net.RequestApiAsync<GQL::Response, std::optional<FCardChestContentFromOpeningPreview>>(
        GQL::Request(std::move(variables)),
        [](const GQL::Response& response) { return response.CardChestContentFromOpening; }, std::move(token));
}

Platform::Task<InventoryNetService::Response<FGqlCardChestRewardPreview>> InventoryNetService::CardChestRewardPreviewAsync(
    Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::CardChestRewardSlotFindManyGQL;
    return _net.RequestApiAsync<GQL::Response, std::optional<FGqlCardChestRewardPreview>>(
        GQL::Request(), [](const GQL::Response& response) { return response.CardChestRewardSlotFindMany; },
        std::move(token));
}

}  // namespace VMR::Core::Services::Network::Craft
