/*
 * Turns a catalog chest into a chest model, passing null through as null.
 */
#include "inventory/loot/ChestExtrasService.h"

#include "cards/models/CatalogChest.h"

namespace VMR::Core::Scenes::Main::Loot::Service {

Platform::Task<ChestExtrasService::ChestModelPtr> ChestExtrasService::GetChestModelFromCatalogAsync(
    const Services::Catalogs::Models::CatalogChest* chest, int /*count*/) {
    if (!chest) co_return nullptr;
    auto model = std::make_shared<Models::ChestModel>();
    // A chest without a name gets an empty type instead of failing.
    model->Type = chest->Name.value_or("");
    co_return model;
}

}  // namespace VMR::Core::Scenes::Main::Loot::Service
