#pragma once

#include <optional>
#include <string>

#include "platform/store/StoreTypes.h"

namespace VMR::Core::Systems::Purchase {

// A purchase the store has handed over, as the purchase flow publishes it.
struct PurchaseSuccess {
    PurchaseSuccess(std::string productId, std::optional<std::string> token, std::string payload,
                    Platform::StoreProduct product)
        : ProductId(std::move(productId)), Token(std::move(token)), Payload(std::move(payload)), Product(std::move(product)) {}

    std::string ProductId;
    // The purchase token of the Android store; absent on iOS.
    std::optional<std::string> Token;
    // The receipt text the store attached to the product.
    std::string Payload;
    Platform::StoreProduct Product;
};

}  // namespace VMR::Core::Systems::Purchase
