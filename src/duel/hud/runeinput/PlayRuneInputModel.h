#pragma once

#include <optional>

#include "duel/scene/grid/Coordinates.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::RuneInput {

// The answer of one rune input: the cell chosen for each rune kind that takes a target.
class PlayRuneInputModel {
public:
    using Coordinates = Play::Utils::Grid::Coordinates;

    PlayRuneInputModel(std::optional<Coordinates> mageTargetSlot, std::optional<Coordinates> overpoweringTargetSlot)
        : MageTargetSlot(mageTargetSlot), OverpoweringTargetSlot(overpoweringTargetSlot) {}

    const std::optional<Coordinates> MageTargetSlot;
    const std::optional<Coordinates> OverpoweringTargetSlot;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::RuneInput
