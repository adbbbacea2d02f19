#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::NewCollection {

// The collection's main scene, built in code: no screen of its own, only the backdrop under its branches,
// the event system they share and the root installer. Registering it also registers the items branch
// and a placeholder for every branch whose scene is not registered yet.
class NewCollectionRootScene {
public:
    static constexpr std::string_view PATH = "Scenes/NewCollection/NewCollectionRootScene.scene";
    static void Register(Platform::SceneManager& scenes);
};

// A branch that has no screen yet: a named panel with its title, over the root, so the collection's
// navigation runs end to end. A real branch registered before keeps its place.
class NewCollectionBranchPlaceholders {
public:
    static constexpr std::string_view FOLDER = "Scenes/NewCollection/";
    static void RegisterMissing(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
