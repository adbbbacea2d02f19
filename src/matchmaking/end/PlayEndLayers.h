#pragma once

namespace VMR::Platform {
class Image;
class Transform;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Play::End {

// The resets the two sequences share: layers made transparent, shrunk to nothing or switched off.
struct PlayEndLayers {
    // Alpha 0, colour kept.
    static void Transparent(Platform::Image* image);
    static void Shrink(Platform::Image* image);
    static void Deactivate(Platform::Transform* transform);
};

}  // namespace VMR::Core::Scenes::Main::Play::End
