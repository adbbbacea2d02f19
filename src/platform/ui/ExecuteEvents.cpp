#include "platform/ui/ExecuteEvents.h"

#include <exception>
#include <utility>

namespace VMR::Platform {

namespace {
// Input is routed on the loop's thread only.
int& Depth() {
    static int depth = 0;
    return depth;
}

std::vector<std::function<void()>>& Deferred() {
    static std::vector<std::function<void()>> deferred;
    return deferred;
}
}  // namespace

void ExecuteEvents::AfterDelivery(std::function<void()> action) {
    if (!action) return;
    if (Depth() == 0) {
        action();
        return;
    }
    Deferred().push_back(std::move(action));
}

ExecuteEvents::Delivery::Delivery() { ++Depth(); }

ExecuteEvents::Delivery::~Delivery() {
    if (--Depth() > 0) return;
    // A handler that threw leaves its deferred actions to the next delivery's end rather than running them
    // while the stack unwinds.
    if (std::uncaught_exceptions() > 0) return;
    // An action may defer another (it may deliver a notification itself): run until none is left.
    while (!Deferred().empty()) {
        std::vector<std::function<void()>> actions;
        actions.swap(Deferred());
        for (auto& action : actions) action();
    }
}

}  // namespace VMR::Platform
