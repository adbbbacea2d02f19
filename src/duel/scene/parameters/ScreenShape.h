#pragma once

#include <algorithm>

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

// The tall value, moved toward the wide one by the screen-shape factor (0 tall, 1 wide), clamped to 0..1;
// a factor that is not a number counts as tall.
inline float BlendByScreenShape(float tall, float wide, float factor) {
    const float t = factor > 0.0f ? std::min(factor, 1.0f) : 0.0f;
    return tall + t * (wide - tall);
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
