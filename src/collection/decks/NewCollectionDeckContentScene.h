#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent {

// The deck page, built in code over the collection root: the name field, the card slots with the count,
// the blast slots, and the statistics panel behind its button.
class NewCollectionDeckContentScene {
public:
    static constexpr std::string_view PATH = "Scenes/NewCollection/NewCollectionDeckContentScene.scene";
    static constexpr std::string_view CANVAS = "NewCollectionDeckContentCanvas";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent
