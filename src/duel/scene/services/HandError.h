#pragma once

#include <cstdint>

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {

// Why the player's attempt to play a hand card was refused, for the HUD's toasts.
enum class HandError : int32_t {
    SlotOccupied = 0,
    NotEnoughPower = 1,
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
