/*
 * Simulates an app store in memory. Initialisation matches the requested products against the
 * catalogue; a purchase then moves from Waiting to Failed, or to Delivered and on to Confirmed.
 * Status changes made by the test's calls take effect at once, while listener callbacks are posted
 * through Later and look up their state again when they run. Purchases are therefore tracked by
 * number across frames, not by address.
 */
#include "platform/store/StandInStore.h"

#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include "platform/loop/PlayerLoop.h"

namespace VMR::Platform {

namespace {

// The payload is serialised first and stored as a string, so a reader has to parse twice: the
// receipt, then its Payload. For purchase 1 the inner orderId is "standin-order-1".
std::string ReceiptFor(const StandInStore::Purchase& purchase) {
    boost::json::object payload;
    payload["orderId"] = purchase.TransactionId;
    payload["productId"] = purchase.ProductId;
    payload["purchaseToken"] = purchase.PurchaseToken;
    boost::json::object receipt;
    receipt["Store"] = "StandInStore";
    receipt["TransactionID"] = purchase.TransactionId;
    receipt["Payload"] = boost::json::serialize(payload);
    return boost::json::serialize(receipt);
}

}  // namespace

StandInStore::StandInStore() : _installed(*this) {}

// Actions may capture the store itself, hence the WhileAlive wrapper around each one.
void StandInStore::Later(std::function<void()> action) {
    PlayerLoop::Current().Post(LoopStage::Update, WhileAlive(*this, [action = std::move(action)] { action(); }));
}

// Takes effect when an initialisation answer runs, since the product list is built there. Adding
// an id twice keeps both entries, and the later metadata wins.
void StandInStore::AddCatalogueProduct(const std::string& id, ProductMetadata metadata) {
    _catalogue.emplace_back(id, std::move(metadata));
}

void StandInStore::SetInitializationFailure(std::optional<InitializationFailureReason> reason, std::string message) {
    _initFailure = reason;
    _initFailureMessage = std::move(message);
}

// Stays in force for all following purchases until it is set again.
void StandInStore::SetNextOutcome(Outcome outcome, PurchaseFailureReason reason) {
    _nextOutcome = outcome;
    _nextFailure = reason;
}

void StandInStore::Initialize(IStoreListener& listener, const StoreConfiguration& configuration) {
    // There is one listener at a time; a new call replaces the former one.
    _listener = &listener;
    _requested = configuration.Products();
    _initializationAsked = true;
    if (_answerInitialization) AnswerInitialization();
}

void StandInStore::AnswerInitialization() {
    if (!_initializationAsked) return;
    // Cleared before posting, so one request gets one answer even if this method is called again.
    _initializationAsked = false;
    Later([this] {
        // Checked when the action runs, because the listener may have been forgotten since it was
        // posted.
        if (!_listener) return;
        if (_initFailure) {
            if (_initFailureMessage.empty()) {
                _listener->OnInitializeFailed(*_initFailure);
            } else {
                _listener->OnInitializeFailed(*_initFailure, _initFailureMessage);
            }
            return;
        }
        // Rebuilding the list invalidates product pointers and references handed out earlier.
        _products.clear();
        for (const auto& definition : _requested) {
            StoreProduct product;
            product.Definition = definition;
            // A requested product missing from the catalogue is still listed, but gets no metadata
            // and is not marked as available here.
            for (const auto& [id, metadata] : _catalogue) {
                if (id == definition.Id) {
                    product.Metadata = metadata;
                    product.AvailableToPurchase = true;
                }
            }
            _products.push_back(std::move(product));
        }
        // Set before the callback so that the listener can start a purchase from within
        // OnInitialized.
        _initialized = true;
        _listener->OnInitialized(*this, *this);
    });
}

void StandInStore::Forget(IStoreListener& listener) {
    if (_listener == &listener) _listener = nullptr;
}

const StoreProduct* StandInStore::WithId(const std::string& id) const {
    for (const auto& product : _products) {
        if (product.Definition.Id == id) return &product;
    }
    return nullptr;
}

StoreProduct* StandInStore::MutableProduct(const std::string& id) {
    return const_cast<StoreProduct*>(WithId(id));
}

// InitiatePurchase refuses a second open purchase of a product, so at most one can match. The
// pointer holds only until _purchases grows.
StandInStore::Purchase* StandInStore::WaitingPurchase(const std::string& productId) {
    for (auto& purchase : _purchases) {
        if (purchase.ProductId == productId && purchase.Status == Purchase::State::Waiting) return &purchase;
    }
    return nullptr;
}

void StandInStore::Refuse(const std::string& productId, PurchaseFailureReason reason, const std::string& message) {
    Later([this, productId, reason, message] {
        if (!_listener) return;
        // An id the store does not know still needs a product to report. This temporary one lives
        // only for the callback, so a listener must not keep its address.
        StoreProduct unknown;
        unknown.Definition.Id = productId;
        const StoreProduct* product = WithId(productId);
        const StoreProduct& target = product ? *product : unknown;
        if (message.empty()) {
            _listener->OnPurchaseFailed(target, reason);
        } else {
            _listener->OnPurchaseFailed(target, PurchaseFailureDescription{productId, reason, message});
        }
    });
}

void StandInStore::InitiatePurchase(const std::string& productId) {
    const StoreProduct* product = WithId(productId);
    if (!_initialized || !product || !product->AvailableToPurchase) {
        Refuse(productId, PurchaseFailureReason::ProductUnavailable, "");
        return;
    }
    for (const auto& purchase : _purchases) {
        // Failed and Confirmed purchases do not block a new one of the same product; a Delivered
        // one does until it is confirmed.
        const bool open = purchase.Status == Purchase::State::Waiting || purchase.Status == Purchase::State::Delivered;
        if (purchase.ProductId == productId && open) {
            Refuse(productId, PurchaseFailureReason::ExistingPurchasePending, "");
            return;
        }
    }
    Purchase purchase;
    purchase.Number = _nextNumber++;
    purchase.ProductId = productId;
    purchase.TransactionId = "standin-order-" + std::to_string(purchase.Number);
    purchase.PurchaseToken = "standin-token-" + std::to_string(purchase.Number);
    // Must be stored before the switch, because the outcome methods find the purchase by searching
    // this list.
    _purchases.push_back(purchase);
    switch (_nextOutcome) {
        case Outcome::Complete: CompletePurchase(productId); break;
        case Outcome::Fail: FailPurchase(productId, _nextFailure); break;
        case Outcome::Cancel: CancelPurchase(productId); break;
        case Outcome::Pending: break;
    }
}

void StandInStore::Deliver(Purchase& purchase) {
    // The number is captured because a later purchase may reallocate the vector and leave a
    // reference dangling.
    const uint64_t number = purchase.Number;
    Later([this, number] {
        Purchase* found = nullptr;
        for (auto& candidate : _purchases) {
            if (candidate.Number == number) found = &candidate;
        }
        // Only a purchase still in Delivered is handed over, so one confirmed after this was
        // posted is not delivered again.
        if (!found || found->Status != Purchase::State::Delivered || !_listener) return;
        StoreProduct* product = MutableProduct(found->ProductId);
        if (!product) return;
        // The receipt is filled in before the callback so that the listener can read it from the
        // product.
        product->HasReceipt = true;
        product->TransactionId = found->TransactionId;
        product->Receipt = ReceiptFor(*found);
        const std::string productId = found->ProductId;
        const PurchaseProcessingResult result = _listener->ProcessPurchase(PurchaseEventArgs{*product});
        if (result == PurchaseProcessingResult::Complete) {
            // Searched afresh because the listener may have started another purchase during the
            // callback, leaving the found pointer invalid. A result other than Complete keeps the
            // purchase Delivered, open to ConfirmPendingPurchase or a restore.
            for (auto& candidate : _purchases) {
                if (candidate.Number == number) candidate.Status = Purchase::State::Confirmed;
            }
        }
    });
}

bool StandInStore::CompletePurchase(const std::string& productId) {
    Purchase* purchase = WaitingPurchase(productId);
    if (!purchase) return false;
    // Set before Deliver, whose posted action ignores purchases in any other state.
    purchase->Status = Purchase::State::Delivered;
    Deliver(*purchase);
    return true;
}

bool StandInStore::FailPurchase(const std::string& productId, PurchaseFailureReason reason, std::string message) {
    Purchase* purchase = WaitingPurchase(productId);
    if (!purchase) return false;
    // The purchase is closed at once, so the product can be bought again even before the listener
    // hears of the failure.
    purchase->Status = Purchase::State::Failed;
    Refuse(productId, reason, message);
    return true;
}

bool StandInStore::CancelPurchase(const std::string& productId) {
    return FailPurchase(productId, PurchaseFailureReason::UserCancelled);
}

// Matches by product id, so the caller may pass a copy of the product. Waiting purchases are left
// as they are, while the held product's receipt is cleared even if nothing was Delivered.
void StandInStore::ConfirmPendingPurchase(const StoreProduct& product) {
    for (auto& purchase : _purchases) {
        if (purchase.ProductId == product.Definition.Id && purchase.Status == Purchase::State::Delivered) {
            purchase.Status = Purchase::State::Confirmed;
        }
    }
    if (StoreProduct* held = MutableProduct(product.Definition.Id)) {
        held->HasReceipt = false;
        held->Receipt.clear();
        held->TransactionId.clear();
    }
}

void StandInStore::RestoreTransactions(std::function<void(bool success, const std::string& message)> done) {
    for (auto& purchase : _purchases) {
        // Waiting purchases are not handed over, as their outcome is still undecided.
        if (purchase.Status == Purchase::State::Delivered) Deliver(purchase);
    }
    // Posted after the deliveries; it reports success even when there was nothing to restore, and
    // an empty callback is allowed.
    Later([done = std::move(done)] {
        if (done) done(true, "");
    });
}

}  // namespace VMR::Platform
