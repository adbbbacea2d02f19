#pragma once

#include <optional>
#include <string>

#include "contracts/api/records/FPaymentCreateStripeOrderResult.h"
#include "contracts/api/records/FPaymentOrderStatus.h"
#include "contracts/api/records/FShopBuyWithArkResponse.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Scenes::Main::NewShop::Services::Network {

// The four requests of a purchase, one item at a time; answers are passed on unread.
class NewShopPurchaseNetService {
public:
    template <class T>
    using Response = Systems::Network::Http::NetworkResponse<std::optional<T>>;

    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    explicit NewShopPurchaseNetService(Systems::Network::NetworkSystem& net) : _net(net) {}
    virtual ~NewShopPurchaseNetService() = default;

    // False as well when the answer has no can-buy record; the status alone says whether it came.
    Platform::Task<Systems::Network::Http::NetworkResponse<bool>> CanBuyItemAsync(std::string sku, Platform::CancellationToken token);
    Platform::Task<Response<DTO::TcgApi::FShopBuyWithArkResponse>> BuyWithArkAsync(std::string sku, Platform::CancellationToken token);
    Platform::Task<Response<DTO::TcgApi::FPaymentCreateStripeOrderResult>> CreateStripeOrderAsync(std::string sku,
                                                                                                Platform::CancellationToken token);
    Platform::Task<Response<DTO::TcgApi::FPaymentOrderStatus>> GetPaymentOrderStatusAsync(std::string orderUuid,
                                                                                         Platform::CancellationToken token);

    // A failure no server answer came with: the request may or may not have reached the server.
    template <class T>
    static bool IsUnanswered(const Systems::Network::Http::NetworkResponse<T>& response) {
        return response.Status() == Systems::Network::Http::NetworkResponseStatus::Failure && !response.HasErrors();
    }

private:
    Systems::Network::NetworkSystem& _net;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Services::Network
