#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Vector3.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers {

// Spins its object about its own local axes, for the board's decorations.
class PlayRotator : public Platform::Behaviour {
public:
    PlayRotator() = default;
    PlayRotator(const PlayRotator&) = default;
    PlayRotator(Platform::Vector3 axes, float speed) : _axes(axes), _speed(speed) {}

protected:
    void Update() override;

private:
    Platform::Vector3 _axes;
    // Degrees per second along each axis of `_axes`.
    float _speed = 0.0f;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers
