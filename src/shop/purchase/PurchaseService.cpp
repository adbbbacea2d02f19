/*
 * Brings up the store listener in the background and turns its callbacks into the service's
 * success and failure events. Initialize launches StartAsync, which waits for analytics and the
 * catalogues, creates the listener from the shop's SKUs, waits for it to be ready and then
 * subscribes to it. Purchase and ConfirmPendingPurchase may be called at any point of that start,
 * so both check the listener first. A refused purchase leaves through the same failure event as
 * one the store turned down.
 */
#include "shop/purchase/PurchaseService.h"

#include <boost/json.hpp>

#include "cards/CatalogsService.h"
#include "platform/app/Application.h"
#include "systems/analytics/AnalyticsSystem.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Services::Purchase {

using Platform::CancellationToken;
using Systems::Purchase::PurchaseFailure;
using Systems::Purchase::PurchaseListener;
using Systems::Purchase::PurchaseSuccess;
using Utils::Extensions::CancellationTokenSourceExtensions;

namespace {

// The Android store's purchase token from the receipt's payload; absent elsewhere or when unreadable.
std::optional<std::string> PurchaseToken(const Platform::StoreProduct& product) {
    if (!product.HasReceipt) return std::nullopt;
    boost::system::error_code error;
    // The error_code overload reports malformed text through the code instead of throwing, so a
    // bad receipt ends as "no token" and the purchase is still published.
    const auto receipt = boost::json::parse(product.Receipt, error);
    if (error || !receipt.is_object()) return std::nullopt;
    const auto* store = receipt.as_object().if_contains("Store");
    if (store && store->is_string() && store->as_string() == "AppleAppStore") return std::nullopt;
    const auto* payloadText = receipt.as_object().if_contains("Payload");
    if (!payloadText || !payloadText->is_string()) return std::nullopt;
    // The payload is JSON stored as a string inside the receipt's JSON, hence the second parse. A
    // Payload holding the text {"purchaseToken":"abc"} gives abc; a Payload that is itself an
    // object gives nothing, because of the string check above.
    const auto payload = boost::json::parse(payloadText->as_string(), error);
    if (error || !payload.is_object()) return std::nullopt;
    const auto* token = payload.as_object().if_contains("purchaseToken");
    if (!token || !token->is_string()) return std::nullopt;
    return std::string(token->as_string());
}

}  // namespace

PurchaseService::PurchaseService(Systems::Analytics::AnalyticsSystem& analytics, Catalogs::CatalogsService& catalogs)
    : _analytics(analytics), _catalogs(catalogs) {}

// StartAsync and its wait conditions read members through this, so the start is cancelled before
// the members go.
PurchaseService::~PurchaseService() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void PurchaseService::Initialize() {
    // The desktop pays through a web checkout: no store is ever started there.
    if (!Platform::Application::IsMobilePlatform() && !Platform::Application::IsEditor()) return;
    _log.Info("Purchase init...");
    _token = std::make_unique<Platform::CancellationTokenSource>();
    StartAsync(_token->Token()).Forget();
}

void PurchaseService::Dispose() {
    // The start is cancelled before the subscriptions are cleared, since one that went on
    // afterwards would add new ones.
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
    _subscriptions.Clear();
}

Platform::Task<> PurchaseService::StartAsync(CancellationToken token) {
    try {
        // Waits until analytics has reported either way: an empty optional means still undecided,
        // while false ends the wait and is turned away just below, leaving no listener, so
        // purchases are refused.
        co_await Platform::WaitUntil(
            [this] { return _analytics.IsSuccessfullyInitialized().has_value() && _catalogs.IsReady(); }, token);
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    }
    if (!_analytics.IsSuccessfullyInitialized().value_or(false) || token.IsCancellationRequested()) co_return;
    // The SKU list is read once, here, which is why the catalogues had to be ready first.
    _listener = std::make_unique<PurchaseListener>(_catalogs.GetShopItemsSku());
    try {
        co_await Platform::WaitUntil([this] { return _listener->IsReady(); }, token);
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    }
    // Ready means the store has finished starting, not that it succeeded, so validity is a
    // separate question. An invalid listener is kept but not subscribed to, and Purchase then
    // refuses.
    if (_listener->IsValid()) {
        _listener->PurchaseProcessEvent.Subscribe([this](const Platform::StoreProduct& product) { OnPurchaseProcess(product); })
            .AddTo(_subscriptions);
        _listener->PurchaseFailureEvent.Subscribe([this](const PurchaseFailure& failure) { OnPurchaseFailure(failure); })
            .AddTo(_subscriptions);
    } else {
        const auto reason = _listener->InitializationFailureReason();
        _log.Error("Listener failed to initialize, reason is : " +
                   std::string(reason ? Platform::ToString(*reason) : std::string_view("Unknown")));
    }
}

void PurchaseService::Purchase(const std::string& productId) {
    if (!_listener) {
        _log.Error("Listener is null, cannot purchase!");
        Refuse(productId);
        return;
    }
    if (!_listener->IsValid()) {
        _log.Error("Listener is not valid, cannot purchase!");
        Refuse(productId);
        return;
    }
    _listener->Purchase(productId);
}

// Builds a failure with just the product identifier and the reason, and publishes it before
// Purchase returns. Whoever waits for the outcome must therefore have subscribed before calling
// Purchase.
void PurchaseService::Refuse(const std::string& productId) {
    PurchaseFailure failure;
    failure.Product.Definition.Id = productId;
    failure.Reason = Platform::PurchaseFailureReason::PurchasingUnavailable;
    OnPurchaseFailure(failure);
}

// Unlike Purchase, a missing or invalid listener is only logged here: no event is raised and the
// caller is not told that the confirmation did not go out.
void PurchaseService::ConfirmPendingPurchase(const Platform::StoreProduct& product) {
    if (!_listener) {
        _log.Error("Listener is null, cannot confirm!");
        return;
    }
    if (!_listener->IsValid()) {
        _log.Error("Listener is not valid, cannot confirm!");
        return;
    }
    _listener->ConfirmPendingPurchase(product);
}

void PurchaseService::OnPurchaseProcess(const Platform::StoreProduct& product) {
    _log.Info("Purchase process event raised!");
    // The purchase token is optional, so subscribers must cope with a success that has only the
    // receipt.
    PurchaseSuccessEvent.OnNext(PurchaseSuccess(product.Definition.Id, PurchaseToken(product), product.Receipt, product));
}

void PurchaseService::OnPurchaseFailure(const PurchaseFailure& failure) {
    _log.Info("Purchase failure : " + std::string(Platform::ToString(failure.Reason)));
    PurchaseFailureEvent.OnNext(failure);
}

}  // namespace VMR::Core::Services::Purchase
