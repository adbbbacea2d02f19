#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::Inventory {

// The inventory main scene, built in code: the list with its filters and state wheel, the details panel,
// the booster panel and the drop-rate popup, laid out on a 1920 x 1080 reference between the layout bars.
class InventoryScene {
public:
    static constexpr std::string_view NAME = "InventoryScene";
    static constexpr std::string_view PATH = "Scenes/Main/Inventory/InventoryScene.scene";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::Inventory
