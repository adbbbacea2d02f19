#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rx/Subject.h"
#include "platform/store/IStoreController.h"
#include "platform/store/IStoreListener.h"
#include "platform/store/StoreTypes.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Purchase {

struct PurchaseFailure {
    Platform::StoreProduct Product;
    Platform::PurchaseFailureReason Reason = Platform::PurchaseFailureReason::Unknown;
};

// The client's adapter to the device's app store: declares one consumable product per shop item sold
// for real money, starts the store, starts purchases and turns the store's answers into two events.
class PurchaseListener final : public Platform::IStoreListener {
public:
    static constexpr std::string_view LOG = "PurchaseListener";
    static constexpr std::string_view PRODUCT_PREFIX = "dur_idud.";

    // Starts the store's initialisation at once; the answer comes through the callbacks on a later frame.
    explicit PurchaseListener(const std::optional<std::vector<std::string>>& items);

    static std::string ProductId(std::string_view sku) { return std::string(PRODUCT_PREFIX) + std::string(sku); }

    void Purchase(const std::string& productId);
    // Ends a purchase the listener left pending, once the game server has accepted it; the store stops
    // handing it over again.
    void ConfirmPendingPurchase(const Platform::StoreProduct& purchasedProduct);

    bool IsValid() const { return _isValid; }
    bool IsReady() const { return _isValid || _initializationFailureReason.has_value(); }
    const std::optional<Platform::InitializationFailureReason>& InitializationFailureReason() const {
        return _initializationFailureReason;
    }
    Platform::IStoreController* StoreController() const { return _controller; }

    Platform::Subject<Platform::StoreProduct> PurchaseProcessEvent;
    Platform::Subject<PurchaseFailure> PurchaseFailureEvent;

    void OnInitialized(Platform::IStoreController& controller, Platform::IExtensionProvider& extensions) override;
    void OnInitializeFailed(Platform::InitializationFailureReason reason) override;
    void OnInitializeFailed(Platform::InitializationFailureReason reason, const std::string& message) override;
    void OnPurchaseFailed(const Platform::StoreProduct& product, Platform::PurchaseFailureReason reason) override;
    void OnPurchaseFailed(const Platform::StoreProduct& product,
                          const Platform::PurchaseFailureDescription& description) override;
    Platform::PurchaseProcessingResult ProcessPurchase(const Platform::PurchaseEventArgs& purchase) override;

private:
    Utils::Logging::Log _log{LOG};
    Platform::IStoreController* _controller = nullptr;
    Platform::IExtensionProvider* _extensions = nullptr;
    bool _isValid = false;
    std::optional<Platform::InitializationFailureReason> _initializationFailureReason;
};

}  // namespace VMR::Core::Systems::Purchase
