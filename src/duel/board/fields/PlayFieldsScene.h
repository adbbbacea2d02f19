#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Fields {

// The duel's sixth sub-scene: seven full-board element field visuals, generated flat overlays whose
// "_Alpha" fades them, coloured from "data/duel/PlayFieldsScene.json".
class PlayFieldsScene {
public:
    static constexpr std::string_view PATH = "Scenes/Play/PlayFieldsScene.scene";
    static constexpr std::string_view NAME = "PlayFieldsScene";
    static constexpr std::string_view PARENT = "PlayBlastsScene";
    static constexpr std::string_view FILE = "duel/PlayFieldsScene.json";

    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Fields
