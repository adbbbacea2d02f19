#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayTuningRecords;
}

namespace VMR::Core::Scenes::Main::Play::Root {

// The duel's main scene: no view of its own, only the container that every duel sub-scene resolves
// through, and the managers that load those sub-scenes.
class PlayRootScene {
public:
    static constexpr std::string_view PATH = "Scenes/Play/PlayRootScene.scene";
    static constexpr std::string_view NAME = "PlayRootScene";

    // The records must outlive the scene manager's registrations (the application's installer keeps them).
    static void Register(Platform::SceneManager& scenes, Parameters::PlayTuningRecords& records);
};

// A duel sub-scene that holds nothing yet but resolves through its parent scene, so that the scenes after
// it resolve through it. A real builder registered before it keeps the name.
class PlaySubScenePlaceholder {
public:
    static void Register(Platform::SceneManager& scenes, std::string_view name, std::string_view parent);
};

}  // namespace VMR::Core::Scenes::Main::Play::Root
