#pragma once

#include <functional>
#include <string_view>

#include "platform/task/Tasks.h"

namespace VMR::Platform {
class DiContainer;
class GameObject;
}
namespace VMR::Core::Scenes::Main::Inventory::Logic {
struct ItemModel;
}

namespace VMR::Core::Services::Scripted {

// The scripted player's walk through the inventory: from the dashboard it taps the footer's Inventory
// tab, waits for the loot list, taps the first chest and waits for its booster panel. Each wait is
// bounded; one that runs out ends the walk with an error line naming what did not show.
class InventoryRoute {
public:
    static constexpr std::string_view LOG = "InventoryRoute";
    static constexpr std::string_view NAME = "inventory";
    static constexpr double WAIT_SECONDS = 30.0;

    static Platform::Task<> WalkAsync(Platform::DiContainer& container);
    // The list tile of the first chest the predicate takes, or none while the list does not show it.
    static Platform::GameObject* ChestTile(const std::function<bool(const Scenes::Main::Inventory::Logic::ItemModel&)>& wanted);
};

}  // namespace VMR::Core::Services::Scripted
