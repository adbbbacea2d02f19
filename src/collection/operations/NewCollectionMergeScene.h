#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Merge {

// The merge scene, built in code over the collection root: the target card on its own "Card" canvas for
// the snapshot, the fodder ring with its templates, the variant selectors, the price and action area,
// the effect layers of the animation, and the information, cost and odds popups.
class NewCollectionMergeScene {
public:
    static constexpr std::string_view PATH = "Scenes/NewCollection/NewCollectionMergeScene.scene";
    static constexpr std::string_view CANVAS = "NewCollectionMergeCanvas";
    static constexpr std::string_view CARD_CANVAS = "NewCollectionMergeCardCanvas";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Merge
