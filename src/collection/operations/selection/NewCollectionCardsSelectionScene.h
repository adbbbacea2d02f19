#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection {

// The multi-card selection, built in code over the collection root: the tool bar of the kind, the
// square and lock grids, the bottom drawer of the shred controls and the selected-cards panel.
class NewCollectionCardsSelectionScene {
public:
    static constexpr std::string_view PATH = "Scenes/NewCollection/NewCollectionCardsSelectionScene.scene";
    static constexpr std::string_view CANVAS = "NewCollectionCardsSelectionCanvas";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection
