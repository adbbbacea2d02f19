#pragma once

#include <string>

#include "platform/store/IStoreController.h"
#include "platform/store/StoreTypes.h"

namespace VMR::Platform {

struct PurchaseEventArgs {
    const StoreProduct& PurchasedProduct;
};

// The store's callbacks, delivered on the frame loop's update phase. A listener that is destroyed is
// forgotten by the store, so no callback reaches it afterwards.
class IStoreListener {
public:
    virtual ~IStoreListener();

    virtual void OnInitialized(IStoreController& controller, IExtensionProvider& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, const PurchaseFailureDescription& description) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) = 0;
};

}  // namespace VMR::Platform
