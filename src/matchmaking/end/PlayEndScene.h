#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::Play::End {

// The end-of-duel scene, built in code over the board: the two full-screen sequences, the result banner,
// the split avatar, the bottom bar with its buttons and the recap panel. Its pictures are generated.
class PlayEndScene {
public:
    static constexpr std::string_view PATH = "Scenes/Play/PlayEndScene.scene";
    static constexpr std::string_view NAME = "PlayEndScene";
    static constexpr std::string_view CANVAS = "PlayEndCanvas";
    static constexpr std::string_view ROOT_SCENE = "PlayRootScene";
    // Registered before any placeholder of the same name, which then stands aside.
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::Play::End
