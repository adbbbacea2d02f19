#pragma once

#include <functional>

namespace VMR::Core::Services::Navigation::Back {

// One back-key callback; disposing it removes it from its service.
class BackSubscription {
public:
    BackSubscription(std::function<void()> backCallback, std::function<void(BackSubscription&)> disposeCallback)
        : _backCallback(std::move(backCallback)), _disposeCallback(std::move(disposeCallback)) {}

    // Runs the callback without removing the subscription.
    void Trigger() const {
        if (_backCallback) _backCallback();
    }
    void Dispose() {
        if (_disposeCallback) _disposeCallback(*this);
    }

private:
    std::function<void()> _backCallback;
    std::function<void(BackSubscription&)> _disposeCallback;
};

}  // namespace VMR::Core::Services::Navigation::Back
