#pragma once

#include "platform/store/IStoreListener.h"
#include "platform/store/StoreConfiguration.h"

namespace VMR::Platform {

// What a store service does behind `Purchasing`.
class IStoreBackend {
public:
    virtual ~IStoreBackend() = default;
    virtual void Initialize(IStoreListener& listener, const StoreConfiguration& configuration) = 0;
    virtual void Forget(IStoreListener& listener) = 0;
};

// The device's purchase service. Without an installed store (a desktop) initialisation fails with
// PurchasingUnavailable on a later frame.
class Purchasing {
public:
    static void Initialize(IStoreListener& listener, const StoreConfiguration& configuration);

    // Installs a store for as long as the guard lives.
    class Override {
    public:
        explicit Override(IStoreBackend& backend);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        IStoreBackend* _previous;
    };

private:
    friend class IStoreListener;
    static IStoreBackend& Current();
    static IStoreBackend*& Installed();
};

}  // namespace VMR::Platform
