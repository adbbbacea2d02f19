#pragma once

#include <string>
#include <string_view>

#include "platform/di/Roles.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Device {

// Records that the application is ending, so scene code can skip work during shutdown. Bound last, so
// the container disposes it first.
class ExitSystem final : public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "ExitSystem";

    void Dispose() override { _isExiting = true; }

    bool IsExiting() const { return _isExiting; }
    // The player's own quit: marked as exiting, then the application asked to quit; while refused, only a
    // log line with the reason.
    void Quit();
    // For unattended runs that end by themselves (random input taps the quit button too).
    void RefuseQuit(std::string reason) { _quitRefusal = std::move(reason); }
    // True at once when exiting; otherwise whether the application is exiting one frame later.
    Platform::Task<bool> CheckAsync(Platform::CancellationToken token = {});

private:
    bool _isExiting = false;
    std::string _quitRefusal;
};

}  // namespace VMR::Core::Systems::Device
