#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Sets {

// The sets screen, built in code over the collection root: the mode switch and the global mode's
// buttons, a row of set boxes made from a hidden template, the pooled grid of every owned copy and the
// pop-out menu.
class NewCollectionSetsScene {
public:
    static constexpr std::string_view PATH = "Scenes/NewCollection/NewCollectionSetsScene.scene";
    static constexpr std::string_view CANVAS = "NewCollectionSetsCanvas";
    static constexpr std::string_view ANIMATOR_FILE = "NewCollectionSetWidgetAnimator.json";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Sets
