#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Utils::Extensions {

void CancellationTokenSourceExtensions::CancelAndDispose(Platform::CancellationTokenSource* token) noexcept {
    if (!token) return;
    try {
        token->Cancel();
    } catch (...) {
        // A disposed source refuses to cancel and a registered callback may throw; either way the run is over.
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
