/*
 * Reads a transform into a plain value, blends two such values and writes one back. The record
 * does not store which space it was read in, so ApplyTo needs the flags used for reading to
 * restore the same pose.
 */
#include "duel/board/world/helpers/TransformState.h"

#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers {

TransformState::TransformState(const Platform::Transform& transform, bool useLocalPosition, bool useLocalRotation)
    : Position(useLocalPosition ? transform.LocalPosition() : transform.Position()),
      Rotation(useLocalRotation ? transform.LocalRotation() : transform.Rotation()),
      Scale(transform.LocalScale()) {}

void TransformState::ApplyTo(Platform::Transform& transform, bool useLocalPosition, bool useLocalRotation) const {
    // Equal flags allow one combined call; a mix, such as local position with world rotation,
    // needs a setter for each part.
    if (useLocalPosition == useLocalRotation) {
        if (useLocalPosition)
            transform.SetLocalPositionAndRotation(Position, Rotation);
        else
            transform.SetPositionAndRotation(Position, Rotation);
    } else {
        if (useLocalPosition)
            transform.SetLocalPosition(Position);
        else
            transform.SetPosition(Position);
        if (useLocalRotation)
            transform.SetLocalRotation(Rotation);
        else
            transform.SetRotation(Rotation);
    }
    transform.SetLocalScale(Scale);
}

// Nothing is converted, so both records must hold values of the same space. Positions 0 and 8 at t
// = 0.25 give 2.
TransformState TransformState::Lerp(const TransformState& a, const TransformState& b, float t) {
    const float k = Platform::Mathf::Clamp01(t);
    return {a.Position + (b.Position - a.Position) * k, Platform::Quaternion::Lerp(a.Rotation, b.Rotation, k),
            a.Scale + (b.Scale - a.Scale) * k};
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers
