#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts {

// The duel's fifth sub-scene: the blasts' 3D views and their input and playback managers. Its looks
// (the balls per level, the impact, the glowing edges) are generated from "data/duel/PlayBlastsScene.json".
class PlayBlastsScene {
public:
    static constexpr std::string_view PATH = "Scenes/Play/PlayBlastsScene.scene";
    static constexpr std::string_view NAME = "PlayBlastsScene";
    static constexpr std::string_view PARENT = "PlayEventScene";
    static constexpr std::string_view FILE = "duel/PlayBlastsScene.json";
    // The shader whose "_Height" raises the edges' glow.
    static constexpr const char* EDGES_SHADER = "Duel/FireballEdges";

    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts
