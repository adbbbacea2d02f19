#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckSelection {

// The deck list branch, built in code over the collection root: the count, a scrolled grid of tiles made
// from a hidden template, the full-list notice and the new-deck choice.
class NewCollectionDeckSelectionScene {
public:
    static constexpr std::string_view PATH = "Scenes/NewCollection/NewCollectionDeckSelectionScene.scene";
    static constexpr std::string_view CANVAS = "NewCollectionDeckSelectionCanvas";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckSelection
