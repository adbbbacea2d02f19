/*
 * Sends the shop's two currency conversions and their previews as GraphQL operations. A preview
 * takes no input and returns the server's terms, while a conversion sends a count and returns the
 * rewards granted. The four methods only build the request and choose the reply's field; the
 * network system does the sending, and its task goes straight back to the caller.
 */
#include "shop/popups/NewShopConvertNetService.h"

#include "contracts/api/operations/ShopConverFreeGemsGQL.h"
#include "contracts/api/operations/ShopConvertCraftingStonesGQL.h"
#include "contracts/api/operations/ShopConvertCraftingStonesPreviewGQL.h"
#include "contracts/api/operations/ShopConvertFreeGemsPreviewGQL.h"
#include "net/NetworkSystem.h"

namespace VMR::Core::Scenes::Main::NewShop::Services::Network {

using namespace DTO::TcgApi;

// The method speaks of Vudoru and arks, while the contract calls the source currency free gems;
// ConvertVudoruToArksAsync is the matching conversion.
Platform::Task<NewShopConvertNetService::Response<FShopConvertFreeGemsPreviewResponse>> NewShopConvertNetService::PreviewVudoruToArksAsync(
    Platform::CancellationToken token) {
    using GQL = ShopConvertFreeGemsPreviewGQL;
    return _net.RequestApiAsync<GQL::Response, std::optional<FShopConvertFreeGemsPreviewResponse>>(
        GQL::Request(), [](const GQL::Response& response) { return response.ShopConvertFreeGemsPreview; }, std::move(token));
}

// Eternal and static stones are the crafting stones of the contract. The preview has its own
// response type, so it cannot be mixed up with the free gems one.
Platform::Task<NewShopConvertNetService::Response<FShopConvertCraftingStonesPreviewResponse>>
NewShopConvertNetService::PreviewEternalStonesToStaticStonesAsync(Platform::CancellationToken token) {
    using GQL = ShopConvertCraftingStonesPreviewGQL;
    return _net.RequestApiAsync<GQL::Response, std::optional<FShopConvertCraftingStonesPreviewResponse>>(
        GQL::Request(), [](const GQL::Response& response) { return response.ShopConvertCraftingStonesPreview; }, std::move(token));
}

Platform::Task<NewShopConvertNetService::Response<NewShopConvertNetService::Rewards>> NewShopConvertNetService::ConvertVudoruToArksAsync(
    int count, Platform::CancellationToken token) {
    using GQL = ShopConverFreeGemsGQL;
    GQL::Variables variables;
    // The count is sent as given and is not compared with the preview's bounds here, so the caller
    // settles it beforehand.
    variables.Input.FreeGemsCount = count;
    return _net.RequestApiAsync<GQL::Response, std::optional<Rewards>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.ShopConvertFreeGems; }, std::move(token));
}

Platform::Task<NewShopConvertNetService::Response<NewShopConvertNetService::Rewards>>
NewShopConvertNetService::ConvertEternalStonesToStaticStonesAsync(int count, Platform::CancellationToken token) {
    using GQL = ShopConvertCraftingStonesGQL;
    GQL::Variables variables;
    variables.Input.CraftingStoneEternalCount = count;
    // Both conversions return the same Rewards type, so a caller can handle their results alike;
    // the optional is empty when the reply has no such field.
    return _net.RequestApiAsync<GQL::Response, std::optional<Rewards>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.ShopConvertCraftingStones; },
        std::move(token));
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Services::Network
