#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector2.h"

namespace VMR::Core::Utils::Spline {

// A tube mesh along a section of the path given by the children of a root, for trails and glows.
class CurveMeshFollower : public Platform::Component {
public:
    float _radius = 0.5f;
    int _step = 10;
    int _radiusPointCount = 5;
    Platform::Vector2 _uvMultiply{1.0f, 1.0f};
    // Radius factor over the tube; absent: a constant radius.
    std::optional<Platform::AnimationCurve> _radiusFunction;
    Platform::Handle<Platform::Transform> _pathRoot;
    float _subSplineOffset = 0.0f;
    float _subSplineLenght = 0.1f;
    int _subSplineSteps = 7;
    bool UpdateEveryFrame = false;

    void Start() override { UpdateMesh(); }
    void Update() override {
        if (UpdateEveryFrame) UpdateMesh();
    }
    // Rebuilds the mesh into this object's mesh filter; a path of fewer than 4 guide points builds nothing.
    void UpdateMesh();
};

}  // namespace VMR::Core::Utils::Spline
