/*
 * Builds the two chest requests and sends them through the NetworkSystem the caller passes in.
 * Each method fills the operation's input, wraps it in a request and names the response field that
 * becomes the result. Nothing is stored, so the calls are independent of each other.
 */
#include "craft/InventoryRequests.h"

#include "contracts/api/operations/CardChestBulkOpenGQL.h"
#include "contracts/api/operations/CardChestContentFromOpeningGQL.h"
#include "net/NetworkSystem.h"

namespace VMR::Core::Services::Network::Craft {

using DTO::TcgApi::FCardChestBulkOpenResult;
using DTO::TcgApi::FCardChestContentFromOpeningPreview;

Platform::Task<InventoryRequests::Response<FCardChestBulkOpenResult>>
InventoryRequests::CardChestBulkOpenAsync(Systems::Network::NetworkSystem& net, int amount, bool minted,
                                          std::string name, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::CardChestBulkOpenGQL;
    GQL::Variables variables;
    variables.Input.Name = std::move(name);
    variables.Input.Amount = amount;
    variables.Input.Minted = minted;
    // Amount and name go out as the caller gave them, with no range or blank check on the way.
    return net.RequestApiAsync<GQL::Response, std::optional<FCardChestBulkOpenResult>>(
        GQL::Request(std::move(variables)),
        [](const GQL::Response& response) { return response.CardChestBulkOpen; }, std::move(token));
}

Platform::Task<InventoryRequests::Response<FCardChestContentFromOpeningPreview>>
InventoryRequests::CardChestContentFromOpeningAsync(Systems::Network::NetworkSystem& net, std::string uuid,
                                                    Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::CardChestContentFromOpeningGQL;
    GQL::Variables variables;
    // The uuid identifies one opening, so the content can only be asked for once a bulk opening
    // has returned its result.
    variables.Input.OpeningResultUuid = std::move(uuid);
    return net.RequestApiAsync<GQL::Response, std::optional<FCardChestContentFromOpeningPreview>>(
        GQL::Request(std::move(variables)),
        [](const GQL::Response& response) { return response.CardChestContentFromOpening; }, std::move(token));
}

}  // namespace VMR::Core::Services::Network::Craft
