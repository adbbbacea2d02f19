/*
 * Builds the API requests of a purchase and hands each to the network system, which returns the
 * task the caller awaits. Each method fills the operation's input, then gives a small function
 * that picks the one wanted field out of the typed response. No state is kept between calls, so
 * the caller carries the SKU or order identifier from step to step.
 */
#include "shop/purchase/NewShopPurchaseNetService.h"

#include "contracts/api/operations/PaymentCreateStripeOrderGQL.h"
#include "contracts/api/operations/PaymentOrderStatusGQL.h"
#include "contracts/api/operations/ShopBuyWithArkGQL.h"
#include "contracts/api/operations/ShopCanBuyGQL.h"
#include "net/NetworkSystem.h"

namespace VMR::Core::Scenes::Main::NewShop::Services::Network {

using namespace DTO::TcgApi;

Platform::Task<Systems::Network::Http::NetworkResponse<bool>> NewShopPurchaseNetService::CanBuyItemAsync(std::string sku,
                                                                                                        Platform::CancellationToken token) {
    using GQL = ShopCanBuyGQL;
    GQL::Variables variables;
    variables.Input.Sku = std::move(sku);
    variables.Input.Amount = 1;
    // A missing record and a refusal both become false: the first operand stops the check before
    // the record is dereferenced. A caller that must tell "not allowed" from "not known" has to
    // look at the response status too.
    return _net.RequestApiAsync<GQL::Response, bool>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.ShopCanBuy && response.ShopCanBuy->CanBuy; },
        std::move(token));
}

Platform::Task<NewShopPurchaseNetService::Response<FShopBuyWithArkResponse>> NewShopPurchaseNetService::BuyWithArkAsync(
    std::string sku, Platform::CancellationToken token) {
    using GQL = ShopBuyWithArkGQL;
    GQL::Variables variables;
    variables.Input.Sku = std::move(sku);
    variables.Input.Amount = 1;
    // The record stays optional, so an answer without one reaches the caller as an empty value and
    // must be checked before use.
    return _net.RequestApiAsync<GQL::Response, std::optional<FShopBuyWithArkResponse>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.ShopBuyWithArk; }, std::move(token));
}

Platform::Task<NewShopPurchaseNetService::Response<FPaymentCreateStripeOrderResult>> NewShopPurchaseNetService::CreateStripeOrderAsync(
    std::string sku, Platform::CancellationToken token) {
    using GQL = PaymentCreateStripeOrderGQL;
    GQL::Variables variables;
    // This operation names its input fields ItemSku and Quantity, where the two shop operations
    // above use Sku and Amount.
    variables.Input.ItemSku = std::move(sku);
    variables.Input.Quantity = 1;
    return _net.RequestApiAsync<GQL::Response, std::optional<FPaymentCreateStripeOrderResult>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.PaymentCreateStripeOrder; },
        std::move(token));
}

Platform::Task<NewShopPurchaseNetService::Response<FPaymentOrderStatus>> NewShopPurchaseNetService::GetPaymentOrderStatusAsync(
    std::string orderUuid, Platform::CancellationToken token) {
    using GQL = PaymentOrderStatusGQL;
    GQL::Variables variables;
    variables.Input.OrderUuid = std::move(orderUuid);
    // Asks once and returns; repeating the question until the order settles is left to the caller.
    return _net.RequestApiAsync<GQL::Response, std::optional<FPaymentOrderStatus>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.PaymentOrderStatus; }, std::move(token));
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Services::Network
