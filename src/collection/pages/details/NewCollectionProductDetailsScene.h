#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails {

// A design's page, built in code over the collection root: the pager of card views on the left, the
// tabs with the design's texts and actions on the right, and the big view over both.
class NewCollectionProductDetailsScene {
public:
    static constexpr std::string_view PATH = "Scenes/NewCollection/NewCollectionProductDetailsSceneNewDA.scene";
    static constexpr std::string_view CANVAS = "NewCollectionProductDetailsCanvas";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails
