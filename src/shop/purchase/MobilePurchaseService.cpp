/*
 * Listens to the purchase service's success and failure events and republishes them as shop
 * purchase results. A success waits one frame, is confirmed and then published; a failure is
 * logged and published at once. Both routes end in Publish, which goes quiet once Dispose has
 * ended the subscriptions.
 */
#include "shop/purchase/MobilePurchaseService.h"

#include "shop/purchase/PurchaseService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Services::Purchase {

using Models::NewShopPurchaseResultModel;
using Systems::Purchase::PurchaseFailure;
using Systems::Purchase::PurchaseSuccess;
using Utils::Extensions::CancellationTokenSourceExtensions;

MobilePurchaseService::~MobilePurchaseService() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void MobilePurchaseService::Initialize() {
    _purchase.PurchaseSuccessEvent.Subscribe([this](const PurchaseSuccess& success) { OnPurchaseSuccess(success); })
        .AddTo(_subscriptions);
    _purchase.PurchaseFailureEvent.Subscribe([this](const PurchaseFailure& failure) {
        OnPurchaseFailure(failure.Product, failure.Reason);
    }).AddTo(_subscriptions);
}

void MobilePurchaseService::Dispose() {
    // The subscriptions go first, so no later store event can create a new token, and Publish is
    // already shut when the stream completes.
    _subscriptions.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
    if (_validationEvent) _validationEvent->OnCompleted();
}

Platform::Observable<NewShopPurchaseResultModel> MobilePurchaseService::ValidationEvent() const {
    // The subject is created with the object and is not reset, so this works before Initialize as
    // well.
    return _validationEvent->AsObservable();
}

void MobilePurchaseService::Publish(const NewShopPurchaseResultModel& result) {
    // The disposed check keeps a late result from following the completion sent by Dispose.
    if (_validationEvent && !_subscriptions.IsDisposed()) _validationEvent->OnNext(result);
}

void MobilePurchaseService::OnPurchaseSuccess(const std::optional<PurchaseSuccess>& success) {
    if (!success) {
        const std::string error = "Purchase failed, the store handed over no purchase record";
        _log.Error(error);
        Publish(NewShopPurchaseResultModel(error));
        return;
    }
    // Made on first use and shared by later successes, so one cancel reaches every confirmation
    // still waiting for its frame.
    if (!_token) _token = std::make_unique<Platform::CancellationTokenSource>();
    HandleSuccessAsync(*success, _token->Token()).Forget();
}

// The record is taken by value, because the event's reference may be gone when the next frame
// resumes this coroutine.
Platform::Task<> MobilePurchaseService::HandleSuccessAsync(PurchaseSuccess success, Platform::CancellationToken token) {
    try {
        co_await Platform::NextFrame(token);
    } catch (const Platform::OperationCanceledException&) {
        // Cancelled while waiting, so this call neither confirms the purchase nor publishes a
        // result.
        co_return;
    }
    // Confirmation is requested before the result goes out, so subscribers react to a purchase
    // that has already been passed on for confirming.
    _purchase.ConfirmPendingPurchase(success.Product);
    // The rewards are the server's to tell: the shop refreshes the player after a success.
    Publish(NewShopPurchaseResultModel(std::vector<DTO::TcgApi::FGrantedReward>{}));
}

void MobilePurchaseService::OnPurchaseFailure(const Platform::StoreProduct&, Platform::PurchaseFailureReason reason) {
    // The log and the shop receive the same text, which ends with the name of the store's reason.
    const std::string error = "Purchase failed, error is : " + std::string(Platform::ToString(reason));
    _log.Error(error);
    Publish(NewShopPurchaseResultModel(error));
}

}  // namespace VMR::Core::Services::Purchase
