#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::NewShop {

// The shop main scene, built in code on a 1920 x 1080 reference between the layout bars: the showcase
// carousel, the buy popup and the pending-payment panel over it.
class NewShopScene {
public:
    static constexpr std::string_view NAME = "NewShopScene";
    static constexpr std::string_view PATH = "Scenes/Main/NewShop/NewShopScene.scene";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::NewShop
