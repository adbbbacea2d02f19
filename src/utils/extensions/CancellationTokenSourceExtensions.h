#pragma once

#include <memory>

#include "platform/task/CancellationToken.h"

namespace VMR::Core::Utils::Extensions {

// Every restartable operation runs under a source its owner holds: Renew at each start, CancelAndDispose
// when the owner goes. Cancellation is a normal outcome, so nothing here ever lets a failure out.
class CancellationTokenSourceExtensions {
public:
    // Cancels, then disposes; an absent or already disposed source, or a failing callback, is absorbed.
    static void CancelAndDispose(Platform::CancellationTokenSource* token) noexcept;
    static void CancelAndDispose(const std::unique_ptr<Platform::CancellationTokenSource>& token) noexcept {
        CancelAndDispose(token.get());
    }

    // Ends the previous run and hands out a fresh source; the caller stores it in place of the old one:
    //   _animationToken = CancellationTokenSourceExtensions::Renew(_animationToken);
    static std::unique_ptr<Platform::CancellationTokenSource> Renew(Platform::CancellationTokenSource* token) noexcept;
    static std::unique_ptr<Platform::CancellationTokenSource> Renew(
        const std::unique_ptr<Platform::CancellationTokenSource>& token) noexcept {
        return Renew(token.get());
    }
};

}  // namespace VMR::Core::Utils::Extensions
