#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "net/NetworkHandle.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Network {

// Admits at most Limit requests per block of Interval milliseconds; the others wait in arrival order for
// a later block. Blocks are fixed windows of the frame clock counted from construction.
class NetworkRateLimiter {
public:
    static constexpr int RATE_LIMITER_INTERVAL = 60000;
    static constexpr int RATE_LIMITER_LIMIT = 200;

    // Starts the refresh loop on the current frame loop.
    explicit NetworkRateLimiter(std::string logName);
    ~NetworkRateLimiter();
    NetworkRateLimiter(const NetworkRateLimiter&) = delete;
    NetworkRateLimiter& operator=(const NetworkRateLimiter&) = delete;

    int Interval() const { return _interval; }
    int Limit() const { return _limit; }
    int CurrentCount() const { return static_cast<int>(_currentHandles.size()); }
    int NextCount() const { return static_cast<int>(_nextHandles.size()); }

    // Ready at once while the block has room; otherwise queued behind the waiting ones.
    std::shared_ptr<NetworkHandle> Add();
    // Withdraws a waiting handle; an admitted one stays counted in its block.
    bool Cancel(const std::shared_ptr<NetworkHandle>& handle);
    void Refresh();
    // Stops the refresh loop: handles still waiting are never admitted.
    void Dispose();

private:
    Platform::Task<> LoopAsync(Platform::CancellationToken token);

    int _interval = RATE_LIMITER_INTERVAL;
    int _limit = RATE_LIMITER_LIMIT;
    std::vector<std::shared_ptr<NetworkHandle>> _currentHandles;
    std::deque<std::shared_ptr<NetworkHandle>> _nextHandles;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    Utils::Logging::Log _log;
};

}  // namespace VMR::Core::Systems::Network
