#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/task/Tasks.h"
#include "shop/NewShopPurchaseResultModel.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Purchase {
class PurchaseService;
class MobilePurchaseService;
}  // namespace VMR::Core::Services::Purchase

namespace VMR::Core::Scenes::Main::NewShop::Services::Network {

// Pays a shop item through the phone's store and waits for the store flow's outcome.
class NewShopMobilePurchaseService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewShopMobilePurchaseService";
    using Result = Core::Models::NewShopPurchaseResultModel;

    using Inject = Platform::Deps<Core::Services::Purchase::PurchaseService, Core::Services::Purchase::MobilePurchaseService>;
    NewShopMobilePurchaseService(Core::Services::Purchase::PurchaseService& purchase, Core::Services::Purchase::MobilePurchaseService& mobile)
        : _purchase(purchase), _mobilePurchase(mobile) {}
    ~NewShopMobilePurchaseService() override;

    void Initialize() override {}
    void Dispose() override;

    // Takes the store product's identifier as the store declared it: the store knows no other spelling.
    // Nothing when the token is cancelled before an outcome came.
    virtual Platform::Task<std::optional<Result>> BuyOnMobileAsync(std::string productId, Platform::CancellationToken token);

private:
    Core::Services::Purchase::PurchaseService& _purchase;
    Core::Services::Purchase::MobilePurchaseService& _mobilePurchase;
    Utils::Logging::Log _log{LOG};
    std::unique_ptr<Platform::CancellationTokenSource> _buyToken;
};

}  // namespace VMR::Core::Scenes::Main::NewShop::Services::Network
