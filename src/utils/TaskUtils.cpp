/*
 * Wraps a task in another that waits for whichever comes first, the task's end or the component's
 * destruction token.
 */
#include "utils/TaskUtils.h"

#include <utility>
#include <vector>

#include "platform/task/WhenAll.h"

namespace VMR::Core::Utils {

namespace {
Platform::Task<> Follow(Platform::Task<> task, Platform::CancellationToken stop) {
    std::vector<Platform::Task<>> followed;
    followed.push_back(task);
    auto first = Platform::WhenAny(std::move(followed), stop);
    co_await first;
    // Awaited again for its own outcome, so that a failure of the task reaches the caller too.
    co_await task;
}
}  // namespace

Platform::Task<> TaskUtils::StopWith(Platform::Task<> task, Platform::Component& component) {
    return Follow(std::move(task), component.DestroyCancellationToken());
}

}  // namespace VMR::Core::Utils
