#pragma once

#include <string>
#include <string_view>

namespace VMR::Platform {

enum class ProductType { Consumable, NonConsumable, Subscription };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

// What the listener answers for a purchase handed over: done, or kept by the store until confirmed.
enum class PurchaseProcessingResult { Complete, Pending };

std::string_view ToString(InitializationFailureReason reason);
std::string_view ToString(PurchaseFailureReason reason);

struct ProductDefinition {
    std::string Id;
    ProductType Type = ProductType::Consumable;
};

// What the store tells about a product, in the player's language and currency.
struct ProductMetadata {
    std::string LocalizedTitle;
    std::string LocalizedDescription;
    std::string LocalizedPriceString;
    double LocalizedPrice = 0.0;
    std::string IsoCurrencyCode;
};

struct StoreProduct {
    ProductDefinition Definition;
    ProductMetadata Metadata;
    bool AvailableToPurchase = false;
    // Set while a purchase of the product is handed over or pending: a JSON document with "Store",
    // "TransactionID" and "Payload" (itself JSON text holding the store's "purchaseToken").
    bool HasReceipt = false;
    std::string Receipt;
    std::string TransactionId;
};

struct PurchaseFailureDescription {
    std::string ProductId;
    PurchaseFailureReason Reason = PurchaseFailureReason::Unknown;
    std::string Message;
};

}  // namespace VMR::Platform
