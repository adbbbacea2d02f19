#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Transition::Profile {

// The profile overlay, built in code on a 1920 x 1080 reference between the layout bars: the header block
// of the profile page, the options menu of the own profile and the cosmetic editor with its three pages.
class NewProfileScene {
public:
    static constexpr std::string_view NAME = "NewProfileScene";
    static constexpr std::string_view PATH = "Scenes/Transition/Profile/NewProfileScene.scene";
    static constexpr std::string_view CANVAS = "ProfileCanvas";
    static constexpr int SLOT_COUNT = 8;
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Transition::Profile
