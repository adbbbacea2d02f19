#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardStack {

// The copies of one design, built in code over the collection root: the count and the shred button above
// a grid of square cards.
class NewCollectionCardStackScene {
public:
    static constexpr std::string_view PATH = "Scenes/NewCollection/NewCollectionCardStackScene.scene";
    static constexpr std::string_view CANVAS = "NewCollectionCardStackCanvas";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardStack
