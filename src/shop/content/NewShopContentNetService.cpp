/*
 * Sends the shop's three GraphQL operations through the shared network system. The methods have
 * the same shape: fill in the operation's variables if it has any, hand over the request with a
 * function that picks the wanted field out of the typed reply, and return the resulting task
 * without awaiting it. No state is kept between calls.
 */
#include "shop/content/NewShopContentNetService.h"

#include "contracts/api/operations/CardChestGetSerieUserStateGQL.h"
#include "contracts/api/operations/CardChestResetSerieUserStateGQL.h"
#include "contracts/api/operations/ShopGetContentGQL.h"
#include "net/NetworkSystem.h"

namespace VMR::Core::Scenes::Main::NewShop::Services::Network {

using DTO::TcgApi::FSerieUser;
using DTO::TcgApi::FShopContent;

Platform::Task<NewShopContentNetService::Response<FShopContent>> NewShopContentNetService::GetShopContentAsync(Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::ShopGetContentGQL;
    return _net.RequestApiAsync<GQL::Response, std::optional<FShopContent>>(
        GQL::Request(), [](const GQL::Response& response) { return response.ShopGetContent; }, std::move(token));
}

Platform::Task<NewShopContentNetService::Response<FSerieUser>> NewShopContentNetService::GetSerieDetailsAsync(
    DTO::TcgCommon::ECardSerie serie, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::CardChestGetSerieUserStateGQL;
    GQL::Variables variables;
    variables.Input.Serie = serie;
    return _net.RequestApiAsync<GQL::Response, std::optional<FSerieUser>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.CardChestGetSerieUserState; },
        std::move(token));
}

Platform::Task<Systems::Network::Http::NetworkResponse<bool>> NewShopContentNetService::ResetSerieAsync(DTO::TcgCommon::ECardSerie serie,
                                                                                                       Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::CardChestResetSerieUserStateGQL;
    GQL::Variables variables;
    variables.Input.Serie = serie;
    // A reply without a payload gives false, because the && stops before Success is read. A
    // payload whose Success is false gives false too, so the caller has to read the value as well
    // as the response's status.
    return _net.RequestApiAsync<GQL::Response, bool>(
        GQL::Request(std::move(variables)),
        [](const GQL::Response& response) { return response.CardChestResetSerieUserState && response.CardChestResetSerieUserState->Success; },
        std::move(token));
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Services::Network
