/*
 * Links the app store's callbacks to the rest of the client. The constructor registers this object
 * with the store, whose answer either supplies the controller or records a failure reason.
 * Purchases go out through that controller, and their outcomes come back as events. A successful
 * purchase stays pending until ConfirmPendingPurchase is called for it.
 */
#include "systems/purchase/PurchaseListener.h"

#include "platform/store/Purchasing.h"
#include "platform/store/StoreConfiguration.h"

namespace VMR::Core::Systems::Purchase {

// Without a list the store is still initialised, just with no products. An item "gems" is declared
// as "dur_idud.gems".
PurchaseListener::PurchaseListener(const std::optional<std::vector<std::string>>& items) {
    Platform::StoreConfiguration configuration;
    if (items)
        for (const auto& sku : *items) configuration.AddProduct(ProductId(sku), Platform::ProductType::Consumable);
    Platform::Purchasing::Initialize(*this, configuration);
}

// The id goes to the store unchanged, so it must already carry the prefix that ProductId adds.
// Before a successful initialisation the call does nothing.
void PurchaseListener::Purchase(const std::string& productId) {
    if (!_isValid || !_controller) return;
    _controller->InitiatePurchase(productId);
}

void PurchaseListener::ConfirmPendingPurchase(const Platform::StoreProduct& purchasedProduct) {
    if (_controller) _controller->ConfirmPendingPurchase(purchasedProduct);
}

// Both references are kept as plain pointers and not owned, so they must stay valid while this
// object uses them.
void PurchaseListener::OnInitialized(Platform::IStoreController& controller, Platform::IExtensionProvider& extensions) {
    _controller = &controller;
    _extensions = &extensions;
    _isValid = true;
    _log.Info("Init success with " + std::to_string(controller.AllProducts().size()) + " product(s).");
}

// Recording the reason makes IsReady true while IsValid stays false, so a caller waiting for an
// answer can stop waiting.
void PurchaseListener::OnInitializeFailed(Platform::InitializationFailureReason reason) {
    _log.Error("Init failed : " + std::string(Platform::ToString(reason)));
    _initializationFailureReason = reason;
}

void PurchaseListener::OnInitializeFailed(Platform::InitializationFailureReason reason, const std::string& message) {
    _log.Error("Init failed : " + std::string(Platform::ToString(reason)) + " " + message);
    _initializationFailureReason = reason;
}

void PurchaseListener::OnPurchaseFailed(const Platform::StoreProduct& product, Platform::PurchaseFailureReason reason) {
    _log.Error("Purchase failed : " + product.Metadata.LocalizedTitle + " : " + std::string(Platform::ToString(reason)));
    PurchaseFailureEvent.OnNext(PurchaseFailure{product, reason});
}

// Subscribers get the same event as from the other overload; the store's message goes to the log
// only.
void PurchaseListener::OnPurchaseFailed(const Platform::StoreProduct& product,
                                        const Platform::PurchaseFailureDescription& description) {
    _log.Error("Purchase failed : " + product.Metadata.LocalizedTitle + " : " +
               std::string(Platform::ToString(description.Reason)) + " (" + description.Message + ")");
    PurchaseFailureEvent.OnNext(PurchaseFailure{product, description.Reason});
}

Platform::PurchaseProcessingResult PurchaseListener::ProcessPurchase(const Platform::PurchaseEventArgs& purchase) {
    _log.Info("Purchase success : " + purchase.PurchasedProduct.Metadata.LocalizedTitle);
    // The product is published before the store is told that the purchase is pending.
    PurchaseProcessEvent.OnNext(purchase.PurchasedProduct);
    // Pending until the game server has accepted the receipt (ConfirmPendingPurchase).
    return Platform::PurchaseProcessingResult::Pending;
}

}  // namespace VMR::Core::Systems::Purchase
