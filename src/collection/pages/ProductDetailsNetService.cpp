/*
 * Sends the four requests behind a design's page, each built the same way: fill the input
 * variables, move them into a request, and give the network system a function that picks the
 * result out of the reply. The skin operations reduce the reply to a bool, while lore gold and
 * craft status hand on the whole optional record. The network pointer is null after the protected
 * default constructor, so a double built that way must override the operations it is asked for.
 */
#include "collection/pages/ProductDetailsNetService.h"

#include "contracts/api/operations/CardBuySkinGQL.h"
#include "contracts/api/operations/CardClaimGoldFromLoreGQL.h"
#include "contracts/api/operations/CardGetCraftStatusGQL.h"
#include "contracts/api/operations/CardSelectSkinGQL.h"
#include "net/NetworkSystem.h"

namespace VMR::Core::Scenes::Main::NewCollection {

Platform::Task<ProductDetailsNetService::Response<bool>> ProductDetailsNetService::SelectSkinAsync(std::string ian,
                                                                                                  DTO::TcgCommon::ECardSkin skin,
                                                                                                  Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::CardSelectSkinGQL;
    GQL::Variables variables;
    variables.Input.CardIan = std::move(ian);
    variables.Input.Skin = skin;
    // A reply without a payload reads as false, just like one whose Success is false. The payload
    // test has to come first because the right-hand side dereferences it.
    return _net->RequestApiAsync<GQL::Response, bool>(
        GQL::Request(std::move(variables)),
        [](const GQL::Response& response) { return response.CardSelectSkin && response.CardSelectSkin->Success; }, std::move(token));
}

Platform::Task<ProductDetailsNetService::Response<bool>> ProductDetailsNetService::BuySkinAsync(std::string ian, DTO::TcgCommon::ECardSkin skin,
                                                                                               Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::CardBuySkinGQL;
    GQL::Variables variables;
    variables.Input.CardIan = std::move(ian);
    variables.Input.Skin = skin;
    return _net->RequestApiAsync<GQL::Response, bool>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.CardBuySkin && response.CardBuySkin->Success; },
        std::move(token));
}

Platform::Task<ProductDetailsNetService::Response<std::optional<DTO::TcgApi::FCardClaimGoldFromLoreResponse>>>
ProductDetailsNetService::ClaimGoldFromLoreAsync(std::string uuid, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::CardClaimGoldFromLoreGQL;
    GQL::Variables variables;
    variables.Input.CardUuid = std::move(uuid);
    // An absent record is passed on as an empty optional, so the caller must test the value even
    // when the request itself went through.
    return _net->RequestApiAsync<GQL::Response, std::optional<DTO::TcgApi::FCardClaimGoldFromLoreResponse>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.CardClaimGoldFromLore; }, std::move(token));
}

Platform::Task<ProductDetailsNetService::Response<std::optional<DTO::TcgApi::FCardGetCraftStatusResponse>>>
ProductDetailsNetService::GetCraftStatusAsync(std::string uuid, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::CardGetCraftStatusGQL;
    GQL::Variables variables;
    // Keyed by the uuid of a single copy, where the skin operations take an IAN.
    variables.Input.CardUuid = std::move(uuid);
    return _net->RequestApiAsync<GQL::Response, std::optional<DTO::TcgApi::FCardGetCraftStatusResponse>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.CardGetCraftStatus; }, std::move(token));
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
