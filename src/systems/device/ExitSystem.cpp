/*
 * Keeps the exit flag and turns a quit request into an application quit or a logged refusal.
 */
#include "systems/device/ExitSystem.h"

#include "platform/app/Application.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Device {

void ExitSystem::Quit() {
    if (!_quitRefusal.empty()) {
        Utils::Logging::Log::Info("The quit is refused: " + _quitRefusal, LOG);
        return;
    }
    // Set before the call, so code that runs during the quit already sees it.
    _isExiting = true;
    Platform::Application::Quit();
}

Platform::Task<bool> ExitSystem::CheckAsync(Platform::CancellationToken token) {
    if (_isExiting) co_return true;
    auto nextFrame = Platform::NextFrame(std::move(token));
    co_await nextFrame;
    co_return _isExiting;
}

}  // namespace VMR::Core::Systems::Device
