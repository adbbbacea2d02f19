#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"
#include "shell/back/BackSubscription.h"

namespace VMR::Core::Services::Navigation::Back {

// The back key as one-shot callbacks: each release serves only the newest subscription, then drops it.
class BackService : public Platform::ITickable {
public:
    BackService();
    ~BackService() override;

    // Disposing the handle removes the subscription; after it was served that changes nothing.
    Platform::Disposable Subscribe(std::function<void()> callback);
    void Unsubscribe(const BackSubscription& subscription);
    void Tick() override;

    size_t SubscriptionCount() const { return _subs ? _subs->size() : 0; }

private:
    // Shared with the handles, which may outlive the service.
    std::shared_ptr<std::vector<std::shared_ptr<BackSubscription>>> _subs;
};

}  // namespace VMR::Core::Services::Navigation::Back
