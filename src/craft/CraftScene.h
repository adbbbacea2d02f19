#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::Craft {

// The craft panel in a scene of its own over the collection's root, on the item details service's
// current item: the panel shown at once on its own canvas, its views bound by `CraftInstaller`.
class CraftScene {
public:
    static constexpr std::string_view NAME = "CraftScene";
    static constexpr std::string_view PATH = "Scenes/Main/Craft/CraftScene.scene";

    static bool Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::Craft
