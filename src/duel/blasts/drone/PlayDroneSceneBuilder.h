#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/math/Vector3.h"

namespace VMR::Platform {
class Transform;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Drone::View {
class PlayDroneController;
class PlayDroneSplineController;
}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Drone::View

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Drone {

// The intro drone's path, as the "DroneSplineKnots" of the scene's record give it (x, y, z per knot).
struct PlayDroneSceneSettings {
    std::vector<Platform::Vector3> Knots;
    static std::optional<PlayDroneSceneSettings> Load(const std::string& path, std::string_view logTag);
};

struct PlayDroneViews {
    Platform::Handle<View::PlayDroneController> Drones;
    Platform::Handle<View::PlayDroneSplineController> Spline;
};

// The drone template (model, smokes, beam, glow and hider) built in code, and the intro drone.
PlayDroneViews BuildDroneViews(Platform::Transform& root, const PlayDroneSceneSettings& settings);

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Drone
