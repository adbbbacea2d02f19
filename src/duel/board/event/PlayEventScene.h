#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Event {

// The duel's fourth sub-scene, the event mode's objects on the board: generated pumpkin-like totems
// that dissolve in and out under a halo, roots, explosions and each side's destroyed-totem counter,
// shaped and coloured from "data/duel/PlayEventScene.json".
class PlayEventScene {
public:
    static constexpr std::string_view PATH = "Scenes/Play/PlayEventScene.scene";
    static constexpr std::string_view NAME = "PlayEventScene";
    static constexpr std::string_view PARENT = "PlayUiScene";
    static constexpr std::string_view FILE = "duel/PlayEventScene.json";
    static constexpr std::string_view CANVAS = "PlayEventCanvas";
    // Below the HUD's canvas, whose toasts may pass over the counters.
    static constexpr int SORTING_ORDER = -1;

    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Event
