#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/store/StoreTypes.h"

namespace VMR::Platform {

// The store once it has initialised: its products and the purchase calls.
class IStoreController {
public:
    virtual ~IStoreController() = default;

    virtual const std::vector<StoreProduct>& AllProducts() const = 0;
    // Absent for an identifier the store does not know.
    virtual const StoreProduct* WithId(const std::string& id) const = 0;
    // The outcome arrives later through the listener.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Ends a purchase the listener left pending; the store stops handing it over again.
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
};

// Store-specific extras; here only the restore of purchases the store still holds.
class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
    // Hands over again every purchase not yet confirmed, then calls back with the outcome.
    virtual void RestoreTransactions(std::function<void(bool success, const std::string& message)> done) = 0;
};

}  // namespace VMR::Platform
