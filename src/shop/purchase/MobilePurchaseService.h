/*
 * Declares the bridge from the purchase service's store events to the stream of results the shop
 * listens to. Store events are forwarded from Initialize until Dispose, which also completes the
 * stream.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/task/Tasks.h"
#include "shop/NewShopPurchaseResultModel.h"
#include "systems/purchase/PurchaseListener.h"
#include "systems/purchase/PurchaseSuccess.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Purchase {

class PurchaseService;

// Turns the store's outcomes into shop purchase results, one per finished purchase.
class MobilePurchaseService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "MobilePurchaseService";

    using Inject = Platform::Deps<PurchaseService>;
    explicit MobilePurchaseService(PurchaseService& purchase) : _purchase(purchase) {}
    ~MobilePurchaseService() override;

    void Initialize() override;
    void Dispose() override;

    // A subject does not replay, so a listener has to subscribe before the purchase finishes or it
    // misses the result.
    Platform::Observable<Models::NewShopPurchaseResultModel> ValidationEvent() const;

    // An absent record is a failure of its own.
    void OnPurchaseSuccess(const std::optional<Systems::Purchase::PurchaseSuccess>& success);
    // The product is not used; the result carries only the reason.
    void OnPurchaseFailure(const Platform::StoreProduct& product, Platform::PurchaseFailureReason reason);

private:
    // Takes copies of its arguments because it resumes a frame after the caller has returned.
    Platform::Task<> HandleSuccessAsync(Systems::Purchase::PurchaseSuccess success, Platform::CancellationToken token);
    void Publish(const Models::NewShopPurchaseResultModel& result);

    // Borrowed, so it has to outlive this object.
    PurchaseService& _purchase;
    Utils::Logging::Log _log{LOG};
    // Null until the first success arrives, and again after Dispose.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    std::unique_ptr<Platform::Subject<Models::NewShopPurchaseResultModel>> _validationEvent =
        std::make_unique<Platform::Subject<Models::NewShopPurchaseResultModel>>();
    // Its disposed state also tells Publish that the service has ended.
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Services::Purchase
