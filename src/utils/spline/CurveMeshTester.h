#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector2.h"

namespace VMR::Core::Utils::Spline {

// Developer aid: a tube through this object's own children, rebuilt every frame.
class CurveMeshTester : public Platform::Component {
public:
    float _radius = 0.5f;
    int _step = 10;
    int _radiusPointCount = 5;
    Platform::Vector2 _uvMultiply{1.0f, 1.0f};
    std::optional<Platform::AnimationCurve> _radiusFunction;

    void Update() override;
};

}  // namespace VMR::Core::Utils::Spline
