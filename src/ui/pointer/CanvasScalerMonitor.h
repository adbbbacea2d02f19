#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace VMR::Core::UI {

// Makes the canvas of its object scale with the screen height alone.
class CanvasScalerMonitor : public Platform::Behaviour {
public:
    static constexpr std::string_view LOG = "CanvasScalerMonitor";

    CanvasScalerMonitor() = default;
    CanvasScalerMonitor(const CanvasScalerMonitor&) = default;

protected:
    void Start() override;
};

}  // namespace VMR::Core::UI
