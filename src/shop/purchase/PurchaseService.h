#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/task/Tasks.h"
#include "systems/purchase/PurchaseListener.h"
#include "systems/purchase/PurchaseSuccess.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Analytics {
class AnalyticsSystem;
}
namespace VMR::Core::Services::Catalogs {
class CatalogsService;
}

namespace VMR::Core::Services::Purchase {

// Purchases through the device's app store on phones: starts the store once the online services and the
// catalogues are ready, starts purchases and republishes the store's outcomes.
class PurchaseService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PurchaseSystem";

    using Inject = Platform::Deps<Systems::Analytics::AnalyticsSystem, Catalogs::CatalogsService>;
    PurchaseService(Systems::Analytics::AnalyticsSystem& analytics, Catalogs::CatalogsService& catalogs);
    ~PurchaseService() override;

    void Initialize() override;
    void Dispose() override;

    // Without a ready store the purchase fails at once (PurchasingUnavailable), so a shop waiting for the
    // result is answered instead of waiting until it gives up.
    void Purchase(const std::string& productId);
    void ConfirmPendingPurchase(const Platform::StoreProduct& product);

    Systems::Purchase::PurchaseListener* Listener() const { return _listener.get(); }

    Platform::Subject<Systems::Purchase::PurchaseSuccess> PurchaseSuccessEvent;
    Platform::Subject<Systems::Purchase::PurchaseFailure> PurchaseFailureEvent;

private:
    Platform::Task<> StartAsync(Platform::CancellationToken token);
    void OnPurchaseProcess(const Platform::StoreProduct& product);
    void OnPurchaseFailure(const Systems::Purchase::PurchaseFailure& failure);
    void Refuse(const std::string& productId);

    Systems::Analytics::AnalyticsSystem& _analytics;
    Catalogs::CatalogsService& _catalogs;
    Utils::Logging::Log _log{LOG};
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    std::unique_ptr<Systems::Purchase::PurchaseListener> _listener;
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Services::Purchase
