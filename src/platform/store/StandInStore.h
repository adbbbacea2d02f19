#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/Purchasing.h"
#include "platform/task/Lifetime.h"

namespace VMR::Platform {

// An app store a test drives: it knows a catalogue of products with their localised title and price,
// answers initialisation as told, and leaves every purchase waiting until the test decides its outcome
// (or applies a preset outcome). Every answer reaches the listener on a later frame's update phase, and
// each purchase reaches it exactly once (a restore hands unconfirmed ones over again, as stores do).
// Constructing one installs it behind `Purchasing` for its lifetime.
class StandInStore final : public IStoreBackend, public IStoreController, public IExtensionProvider, public LifetimeOwner {
public:
    enum class Outcome { Complete, Fail, Cancel, Pending };

    struct Purchase {
        uint64_t Number = 0;
        std::string ProductId;
        std::string TransactionId;
        std::string PurchaseToken;
        enum class State { Waiting, Failed, Delivered, Confirmed } Status = State::Waiting;
    };

    StandInStore();
    StandInStore(const StandInStore&) = delete;
    StandInStore& operator=(const StandInStore&) = delete;

    // --- what the test sets up and decides
    void AddCatalogueProduct(const std::string& id, ProductMetadata metadata);
    // Absent: initialisation succeeds. Present: it fails with that reason (and message, when not empty).
    void SetInitializationFailure(std::optional<InitializationFailureReason> reason, std::string message = {});
    // When false, initialisation waits until AnswerInitialization.
    void SetAnswersInitialization(bool automatic) { _answerInitialization = automatic; }
    void AnswerInitialization();
    // Applied to each new purchase; Pending (the default) leaves it waiting for the calls below.
    void SetNextOutcome(Outcome outcome, PurchaseFailureReason reason = PurchaseFailureReason::PaymentDeclined);
    // Each returns false when no purchase of that product is waiting.
    bool CompletePurchase(const std::string& productId);
    bool FailPurchase(const std::string& productId, PurchaseFailureReason reason, std::string message = {});
    bool CancelPurchase(const std::string& productId);

    // --- what the test reads back
    const std::vector<Purchase>& Purchases() const { return _purchases; }
    bool IsInitialized() const { return _initialized; }
    const std::vector<ProductDefinition>& RequestedProducts() const { return _requested; }

    // --- the store's side
    void Initialize(IStoreListener& listener, const StoreConfiguration& configuration) override;
    void Forget(IStoreListener& listener) override;
    const std::vector<StoreProduct>& AllProducts() const override { return _products; }
    const StoreProduct* WithId(const std::string& id) const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;
    void RestoreTransactions(std::function<void(bool success, const std::string& message)> done) override;

private:
    void Later(std::function<void()> action);
    Purchase* WaitingPurchase(const std::string& productId);
    void Deliver(Purchase& purchase);
    void Refuse(const std::string& productId, PurchaseFailureReason reason, const std::string& message);
    StoreProduct* MutableProduct(const std::string& id);

    Purchasing::Override _installed;
    std::vector<std::pair<std::string, ProductMetadata>> _catalogue;
    std::optional<InitializationFailureReason> _initFailure;
    std::string _initFailureMessage;
    bool _answerInitialization = true;
    bool _initializationAsked = false;
    bool _initialized = false;
    Outcome _nextOutcome = Outcome::Pending;
    PurchaseFailureReason _nextFailure = PurchaseFailureReason::PaymentDeclined;
    IStoreListener* _listener = nullptr;
    std::vector<ProductDefinition> _requested;
    std::vector<StoreProduct> _products;
    std::vector<Purchase> _purchases;
    uint64_t _nextNumber = 1;
};

}  // namespace VMR::Platform
