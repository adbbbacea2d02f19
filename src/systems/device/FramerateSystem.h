#pragma once

#include "platform/di/Roles.h"

namespace VMR::Core::Systems::Device {

// Fixes the engine's target frame rate for the whole run.
class FramerateSystem final : public Platform::IInitializable {
public:
    static constexpr int TARGET_FRAME_RATE = 30;

    void Initialize() override;
};

}  // namespace VMR::Core::Systems::Device
