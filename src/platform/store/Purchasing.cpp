/*
 * Routes store calls to the installed backend, or to a fallback that reports purchasing as
 * unavailable on a later update. A listener's destructor goes through the same route to have
 * itself forgotten.
 */
#include "platform/store/Purchasing.h"

#include <memory>
#include <vector>

#include "platform/loop/PlayerLoop.h"
#include "platform/task/Lifetime.h"

namespace VMR::Platform {

namespace {

class UnavailableStore final : public IStoreBackend, public LifetimeOwner {
public:
    void Initialize(IStoreListener& listener, const StoreConfiguration&) override {
        _listeners.push_back(&listener);
        IStoreListener* target = &listener;
        PlayerLoop::Current().Post(LoopStage::Update, WhileAlive(*this, [this, target] {
            // Erasing doubles as a check: a listener forgotten in the meantime is no longer in the
            // list, and its pointer must not be used. One registered twice is erased whole by the
            // first callback, so the second does nothing.
            if (std::erase(_listeners, target) == 0) return;
            target->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                                       "no store on this device");
        }));
    }
    void Forget(IStoreListener& listener) override { std::erase(_listeners, &listener); }

private:
    std::vector<IStoreListener*> _listeners;
};

}  // namespace

IStoreListener::~IStoreListener() { Purchasing::Current().Forget(*this); }

IStoreBackend*& Purchasing::Installed() {
    static IStoreBackend* backend = nullptr;
    return backend;
}

IStoreBackend& Purchasing::Current() {
    static UnavailableStore unavailable;
    IStoreBackend* installed = Installed();
    return installed ? *installed : unavailable;
}

void Purchasing::Initialize(IStoreListener& listener, const StoreConfiguration& configuration) {
    Current().Initialize(listener, configuration);
}

// Guards can nest, each restoring the backend it found, so they must be destroyed in reverse order
// of creation.
Purchasing::Override::Override(IStoreBackend& backend) : _previous(Installed()) { Installed() = &backend; }

Purchasing::Override::~Override() { Installed() = _previous; }

}  // namespace VMR::Platform
