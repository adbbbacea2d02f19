#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred {

// The shred scene, built in code over the collection root: the shred display (mode choice, duplicates
// panel and its confirmation) and the confirmation of chosen copies.
class NewCollectionShredScene {
public:
    static constexpr std::string_view PATH = "Scenes/NewCollection/NewCollectionShredScene.scene";
    static constexpr std::string_view CANVAS = "NewCollectionShredCanvas";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Shred
