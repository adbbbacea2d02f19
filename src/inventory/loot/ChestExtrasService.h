#pragma once

#include <memory>
#include <string_view>

#include "inventory/loot/ChestModel.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Catalogs::Models {
struct CatalogChest;
}

namespace VMR::Core::Scenes::Main::Loot::Service {

// Builds chest display models from the chest catalogue. Reward tiles ask for a catalogue chest's model;
// the chest screens extend it with their own sources.
class ChestExtrasService {
public:
    static constexpr std::string_view LOG = "ChestExtrasService";
    using ChestModelPtr = std::shared_ptr<Models::ChestModel>;
    using Inject = Platform::Deps<>;

    ChestExtrasService() = default;
    virtual ~ChestExtrasService() = default;

    // A chest must be given; without one the model is absent. The type key is the catalogue name; the
    // texts and the icon come with the chest screens' libraries.
    virtual Platform::Task<ChestModelPtr> GetChestModelFromCatalogAsync(const Services::Catalogs::Models::CatalogChest* chest, int count);
};

}  // namespace VMR::Core::Scenes::Main::Loot::Service
