#include "systems/device/ExitSystem.h"

namespace VMR::Core::Systems::Device {

Platform::Task<bool> ExitSystem::CheckAsync(Platform::CancellationToken token) {
    if (_isExiting) co_return true;
    auto nextFrame = Platform::NextFrame(std::move(token));
    co_await nextFrame;
    co_return _isExiting;
}

}  // namespace VMR::Core::Systems::Device
