#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::BlastInfo {

// The blast information screen, built in code over the collection root: the video with its overlay and
// the three level buttons on the left, the name, the season icon, the description and the unlock panel
// on the right.
class NewCollectionBlastInfoScene {
public:
    static constexpr std::string_view PATH = "Scenes/NewCollection/NewCollectionBlastInfoScene.scene";
    static constexpr std::string_view CANVAS = "NewCollectionBlastInfoCanvas";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::BlastInfo
