#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
class Transform;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Matchmaking {
class DeckSelectionWidget;
}

namespace VMR::Core::Scenes::Transition::DeckSelection {

// The deck picker overlay, built in code: a row of deck tiles made from a hidden template over a shade
// that leaves the footer's quit reachable, and the no-deck text.
class DeckSelectionScene {
public:
    static constexpr std::string_view PATH = "Scenes/Transition/DeckSelectionScene.scene";
    static constexpr std::string_view NAME = "DeckSelectionScene";
    static constexpr std::string_view CANVAS = "DeckSelectionCanvas";
    static void Register(Platform::SceneManager& scenes);
    // One deck tile as the picker places it (300 x 420), for the other screens that show decks alike.
    static Services::Matchmaking::DeckSelectionWidget& BuildTile(Platform::Transform& parent);
};

}  // namespace VMR::Core::Scenes::Transition::DeckSelection
