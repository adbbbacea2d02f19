#pragma once

#include <string_view>

namespace VMR::Platform {
class RectTransform;
class SceneManager;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Play::Branches::Helpers {

struct PlayHelpersSceneRecord;
namespace CardSelection {
class PlayCardSelectionController;
}

// The duel's first sub-scene: the cell markers of the slot selection, the card selection's overlay and
// the input services that the board, the HUD and the blasts ask for a choice of the player.
class PlayHelpersScene {
public:
    static constexpr std::string_view PATH = "Scenes/Play/PlayHelpersScene.scene";
    static constexpr std::string_view NAME = "PlayHelpersScene";
    static constexpr std::string_view PARENT = "PlayRootScene";

    static void Register(Platform::SceneManager& scenes, const PlayHelpersSceneRecord& record);
    // The card selection's overlay with its card template, on a screen-space canvas, hidden.
    static CardSelection::PlayCardSelectionController& BuildCardSelection(Platform::RectTransform& canvas,
                                                                          const PlayHelpersSceneRecord& record);
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Helpers
