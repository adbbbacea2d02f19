#pragma once

#include <string_view>

namespace VMR::Core::Utils {

// Names of the scene layers.
struct Layers {
    static constexpr std::string_view DEFAULT = "Default";
    static constexpr std::string_view FIELDS = "Fields";
    static constexpr std::string_view TILES = "Tiles";
    static constexpr std::string_view BOARD_CARDS = "BoardCards";
    static constexpr std::string_view AFFINITIES = "Affinities";
    static constexpr std::string_view ANIMATED_CARDS = "AnimatedCards";
    static constexpr std::string_view VFX = "VFX";
    static constexpr std::string_view HAND = "Hand";
    static constexpr std::string_view COIN = "Coin";
    static constexpr std::string_view UI = "UI";
    // The table under the board that the duel's pointer rays always hit.
    static constexpr std::string_view BOARD_LIMIT = "BoardLimit";
    // The plane the stand-alone reorder row's drag rays hit.
    static constexpr std::string_view DRAW_OF_FATE_LIMIT = "DrawOfFateLimit";

    // Gives the project's layers their numbers in the engine's layer table (the built-in ones keep
    // theirs); calling it again changes nothing.
    static void RegisterNames();
};

}  // namespace VMR::Core::Utils
