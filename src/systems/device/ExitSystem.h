#pragma once

#include "platform/di/Roles.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Device {

// Records that the application is ending, so scene code can skip work during shutdown. Bound last, so
// the container disposes it first.
class ExitSystem final : public Platform::IDisposable {
public:
    void Dispose() override { _isExiting = true; }

    bool IsExiting() const { return _isExiting; }
    // The player's own quit: marked as exiting, then the application asked to quit.
    void Quit();
    // True at once when exiting; otherwise whether the application is exiting one frame later.
    Platform::Task<bool> CheckAsync(Platform::CancellationToken token = {});

private:
    bool _isExiting = false;
};

}  // namespace VMR::Core::Systems::Device
