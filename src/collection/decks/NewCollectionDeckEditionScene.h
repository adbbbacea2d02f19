#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckEdition {

// The deck editor, built in code over the collection root: the pool of owned cards on the left, the strip
// of thirty deck slots on the right, the buttons above them, and the statistics, element wheel and
// deck-locked panels.
class NewCollectionDeckEditionScene {
public:
    static constexpr std::string_view PATH = "Scenes/NewCollection/NewCollectionDeckEditionScene.scene";
    static constexpr std::string_view CANVAS = "NewCollectionDeckEditionCanvas";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckEdition
