#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI {

struct PlayUiSceneRecord;

// The duel's heads-up display, third of its sub-scenes: the footer band (the player's side) at the
// bottom, the header band (the opponent's) at the top, the banner and the toasts over the middle on one
// canvas, and the pause overlay over everything on its own.
class PlayUiScene {
public:
    static constexpr std::string_view PATH = "Scenes/Play/PlayUiScene.scene";
    static constexpr std::string_view NAME = "PlayUiScene";
    static constexpr std::string_view PARENT = "PlayWorldScene";
    static constexpr std::string_view CANVAS = "PlayUiCanvas";
    static constexpr std::string_view PAUSE_CANVAS = "PlayUiPauseCanvas";
    // Below the helpers' card selection; the pause above it and below the overlay layer's canvases.
    static constexpr int SORTING_ORDER = 0;
    // Above the HUD, under the pause overlay.
    static constexpr int SWORD_SORTING_ORDER = 1;
    static constexpr int PAUSE_SORTING_ORDER = 2;

    static void Register(Platform::SceneManager& scenes, const PlayUiSceneRecord& record);
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI
