#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Transition::Settings {

// The settings overlay, built in code: the sections stacked over a full-screen background, below the
// layout bars, and the account-action popup above everything of its own.
class SettingsScene {
public:
    static constexpr std::string_view PATH = "Scenes/Transition/SettingsScene.scene";
    static constexpr std::string_view NAME = "SettingsScene";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Transition::Settings
