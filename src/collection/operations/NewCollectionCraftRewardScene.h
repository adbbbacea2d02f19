#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::NewCollection::CraftReward {

// The craft reward screen, built in code over the collection's current branch: the card on the left with
// its reveal effects, its data block on the right, the next button below.
class NewCollectionCraftRewardScene {
public:
    static constexpr std::string_view PATH = "Scenes/NewCollection/NewCollectionCraftRewardScene.scene";
    static constexpr std::string_view CANVAS = "NewCollectionCraftRewardCanvas";
    // The reveal's animator states, as authored.
    static constexpr std::string_view ANIMATOR_FILE = "NewCollectionCraftRewardAnimator.json";
    static constexpr std::string_view NEXT_KEY = "collection/crafting/reward/next";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::CraftReward
