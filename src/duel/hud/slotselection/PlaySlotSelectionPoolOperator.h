#pragma once

#include <cstdint>

namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::SlotSelection {

// How a card pool and a totem pool of cells are combined into the cells offered to the player.
enum class PlaySlotSelectionPoolOperator : int32_t { Union = 0, Intersection = 1 };

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::SlotSelection
