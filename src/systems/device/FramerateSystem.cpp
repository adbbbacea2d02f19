/*
 * Sets the engine's target to 30 frames a second once, at initialization.
 */
#include "systems/device/FramerateSystem.h"

#include "platform/app/Application.h"

namespace VMR::Core::Systems::Device {

void FramerateSystem::Initialize() { Platform::Application::SetTargetFrameRate(TARGET_FRAME_RATE); }

}  // namespace VMR::Core::Systems::Device
