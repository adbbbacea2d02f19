#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Vector3.h"

namespace VMR::Core::Utils::Spline {

// Two points for editing tools; no behaviour.
class Line : public Platform::Component {
public:
    Platform::Vector3 p0;
    Platform::Vector3 p1;
};

}  // namespace VMR::Core::Utils::Spline
