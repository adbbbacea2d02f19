/*
 * Picks the chests out of the shared item list and publishes each new list as an immutable
 * snapshot.
 */
#include "inventory/screen/InventoryService.h"

namespace VMR::Core::Scenes::Main::Inventory::Service {

std::optional<std::vector<Logic::ItemModel>> InventoryService::Boosters() const {
    const Items& items = _items.Value();
    // No list yet gives nullopt, while a list without chests gives an empty vector.
    if (!items) return std::nullopt;
    std::vector<Logic::ItemModel> boosters;
    for (const auto& item : *items)
        if (item.Type == DTO::TcgCommon::LootType::CARD_CHEST) boosters.push_back(item);
    return boosters;
}

void InventoryService::SetItems(std::vector<Logic::ItemModel> items) {
    // Each call wraps a new vector, so readers holding the earlier pointer keep theirs unchanged.
    _items.SetValueAndForceNotify(std::make_shared<const std::vector<Logic::ItemModel>>(std::move(items)));
}

}  // namespace VMR::Core::Scenes::Main::Inventory::Service
