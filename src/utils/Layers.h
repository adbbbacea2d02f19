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
};

}  // namespace VMR::Core::Utils
