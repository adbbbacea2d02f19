#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::NewCollection::Missions {

// The set missions, built in code over the collection root: the set's box, counters and claim buttons on
// the left, the gauge with its track of steps on the right, the steps made from a hidden template.
class NewCollectionSetMissionsScene {
public:
    static constexpr std::string_view PATH = "Scenes/NewCollection/NewCollectionSetMissionsScene.scene";
    static constexpr std::string_view CANVAS = "NewCollectionSetMissionsCanvas";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Missions
