#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Utils::Extensions {

void CancellationTokenSourceExtensions::CancelAndDispose(Platform::CancellationTokenSource* token) noexcept {
    // A disposed source would refuse to cancel by throwing: owners' Dispose and destructor both end here.
    if (!token || token->IsDisposed()) return;
    try {
        token->Cancel();
    } catch (...) {
        // A registered callback may throw; the run is over all the same.
    }
    try {
        token->Dispose();
    } catch (...) {
    }
}

std::unique_ptr<Platform::CancellationTokenSource> CancellationTokenSourceExtensions::Renew(
    Platform::CancellationTokenSource* token) noexcept {
    CancelAndDispose(token);
    return std::make_unique<Platform::CancellationTokenSource>();
}

}  // namespace VMR::Core::Utils::Extensions
