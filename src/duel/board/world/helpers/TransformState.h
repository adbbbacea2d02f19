#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace VMR::Platform {
class Transform;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers {

// A transform's pose as a value, to save, blend and apply. Position and rotation are world or local
// values as the record was read; the scale is always the local scale.
struct TransformState {
    Platform::Vector3 Position;
    Platform::Quaternion Rotation = Platform::Quaternion::Identity();
    Platform::Vector3 Scale = Platform::Vector3::One();

    TransformState() = default;
    TransformState(Platform::Vector3 position, Platform::Quaternion rotation, Platform::Vector3 scale)
        : Position(position), Rotation(rotation), Scale(scale) {}
    TransformState(const Platform::Transform& transform, bool useLocalPosition, bool useLocalRotation);

    void ApplyTo(Platform::Transform& transform, bool useLocalPosition, bool useLocalRotation) const;
    TransformState AddPosition(Platform::Vector3 step) const { return {Position + step, Rotation, Scale}; }

    // t is clamped to 0..1 for all three parts; the rotation is the normalised linear blend.
    static TransformState Lerp(const TransformState& a, const TransformState& b, float t);
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers
