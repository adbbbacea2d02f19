#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::AutoDeck {

// The automatic-deck wizard, built in code over the collection root: the deck tile on the left, one
// container per step on the right (the element wheel with the element shares, the blast panel, the name
// field, the generated cards), the back and next buttons, and the saved deck's panel.
class NewCollectionAutoDeckScene {
public:
    static constexpr std::string_view PATH = "Scenes/NewCollection/NewCollectionAutoDeckScene.scene";
    static constexpr std::string_view CANVAS = "NewCollectionAutoDeckCanvas";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::AutoDeck
