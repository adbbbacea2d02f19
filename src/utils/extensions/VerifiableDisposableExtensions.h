#pragma once

#include <memory>

#include "platform/task/Task.h"
#include "utils/IVerifiableDisposable.h"

namespace VMR::Core::Utils::Extensions {

class VerifiableDisposableExtensions {
public:
    // Completes at the first update-phase test that finds the object disposed, or at once when it is
    // absent or already disposed. The wait does not keep the object alive: one that is freed has ended.
    // A cancellation ends the wait as canceled at the next test.
    static Platform::Task<> WaitForEndAsync(const std::shared_ptr<IVerifiableDisposable>& disposable,
                                            Platform::CancellationToken token);
};

}  // namespace VMR::Core::Utils::Extensions
