#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World {

// The duel's second sub-scene, the 3D world: the camera on its rig with the ray caster that routes
// pointer events to colliders, the lights, the board with its 16 tiles, the board cards and their
// placement legs, the capture marks, the power differences and the transfer holder. Meshes and textures
// are generated placeholders; the view values come from "data/duel/PlayWorldScene.json".
class PlayWorldScene {
public:
    static constexpr std::string_view PATH = "Scenes/Play/PlayWorldScene.scene";
    static constexpr std::string_view NAME = "PlayWorldScene";
    static constexpr std::string_view PARENT = "PlayHelpersScene";

    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World
