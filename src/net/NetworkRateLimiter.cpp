/*
 * Hands out handles that are either allowed at once or queued, while a detached loop opens a new
 * block each time the interval has passed. Add fills the current block first; Refresh empties that
 * block and moves queued handles in from the front, allowing each. The caller and the limiter
 * share a handle, so the caller learns of its admission by checking the handle itself.
 */
#include "net/NetworkRateLimiter.h"

#include <algorithm>

#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Systems::Network {

using Utils::Extensions::CancellationTokenSourceExtensions;

NetworkRateLimiter::NetworkRateLimiter(std::string logName)
    : _token(std::make_unique<Platform::CancellationTokenSource>()), _log(logName) {
    _currentHandles.reserve(static_cast<size_t>(_limit));
    LoopAsync(_token->Token()).Forget();
}

NetworkRateLimiter::~NetworkRateLimiter() { Dispose(); }

std::shared_ptr<NetworkHandle> NetworkRateLimiter::Add() {
    auto handle = std::make_shared<NetworkHandle>();
    // Room here means the queue is empty, since Refresh stops only at a full block or an empty
    // queue, so a newcomer never overtakes a waiting handle.
    if (CurrentCount() < _limit) {
        handle->Allow();
        _currentHandles.push_back(handle);
    } else {
        _nextHandles.push_back(handle);
    }
    return handle;
}

bool NetworkRateLimiter::Cancel(const std::shared_ptr<NetworkHandle>& handle) {
    const auto found = std::find(_nextHandles.begin(), _nextHandles.end(), handle);
    if (found == _nextHandles.end()) return false;
    _nextHandles.erase(found);
    return true;
}

void NetworkRateLimiter::Refresh() {
    _currentHandles.clear();
    // With a limit of 200 and 250 handles waiting, one pass admits 200 and leaves 50.
    while (CurrentCount() < _limit && !_nextHandles.empty()) {
        auto handle = std::move(_nextHandles.front());
        _nextHandles.pop_front();
        handle->Allow();
        _currentHandles.push_back(std::move(handle));
    }
    _log.Warning("Current block contains " + std::to_string(CurrentCount()) + " handles and " +
                 std::to_string(NextCount()) + " are still pending.");
}

void NetworkRateLimiter::Dispose() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
}

Platform::Task<> NetworkRateLimiter::LoopAsync(Platform::CancellationToken token) {
    // The token's state outlives this limiter, so a canceled wait never touches it.
    try {
        while (!token.IsCancellationRequested()) {
            // 60000 / 1000.0 waits 60 seconds; a cancellation during the wait throws and so ends
            // the loop.
            co_await Platform::Delay(_interval / 1000.0, true, token);
            Refresh();
        }
    } catch (const Platform::OperationCanceledException&) {
    }
}

}  // namespace VMR::Core::Systems::Network
