#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Blast {

// The blast menu, built in code over the collection root: one row of blast entries made from a hidden
// template.
class NewCollectionBlastMenuScene {
public:
    static constexpr std::string_view PATH = "Scenes/NewCollection/NewCollectionBlastMenuScene.scene";
    static constexpr std::string_view CANVAS = "NewCollectionBlastMenuCanvas";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Blast
