#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Products {

// The card designs of a set, built in code over the collection root: the set's box with its counters
// and missions entry on the left, the pooled grid of designs beside it, and the pop-out menu.
class NewCollectionProductsScene {
public:
    static constexpr std::string_view PATH = "Scenes/NewCollection/NewCollectionProductsScene.scene";
    static constexpr std::string_view CANVAS = "NewCollectionProductsCanvas";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Products
