#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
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
};

}  // namespace VMR::Core::Scenes::Transition::DeckSelection
