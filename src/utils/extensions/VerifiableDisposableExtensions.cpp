/*
 * Waits for an object to be disposed by testing it repeatedly. The public method answers finished
 * cases itself and leaves the rest to a coroutine that holds a weak pointer.
 */
#include "utils/extensions/VerifiableDisposableExtensions.h"

#include "platform/task/Awaiters.h"

namespace VMR::Core::Utils::Extensions {

namespace {
Platform::Task<> WaitUntilDisposed(std::weak_ptr<IVerifiableDisposable> watched, Platform::CancellationToken token) {
    // Built outside the co_await expression: the compiler mishandles non-trivial temporaries inside it.
    auto ended = Platform::WaitUntil(
        [watched] {
            // The strong reference lasts for one test, so the object cannot be freed during
            // IsDisposed().
            auto live = watched.lock();
            return !live || live->IsDisposed();
        },
        token);
    co_await std::move(ended);
}
}  // namespace

Platform::Task<> VerifiableDisposableExtensions::WaitForEndAsync(
    const std::shared_ptr<IVerifiableDisposable>& disposable, Platform::CancellationToken token) {
    if (!disposable || disposable->IsDisposed()) return {};
    return WaitUntilDisposed(disposable, std::move(token));
}

}  // namespace VMR::Core::Utils::Extensions
