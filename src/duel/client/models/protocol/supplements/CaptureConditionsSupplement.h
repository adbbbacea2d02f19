#pragma once

#include <vector>

#include "duel/scene/grid/Coordinates.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Supplements {

// The cells that playing a card on one cell would capture, directly and indirectly.
class CaptureConditionsSupplement {
public:
    using Coordinates = Scenes::Main::Play::Utils::Grid::Coordinates;

    CaptureConditionsSupplement(std::vector<Coordinates> directCaptures, std::vector<Coordinates> indirectCaptures)
        : DirectCaptures(std::move(directCaptures)), IndirectCaptures(std::move(indirectCaptures)) {}

    const std::vector<Coordinates> DirectCaptures;
    const std::vector<Coordinates> IndirectCaptures;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Supplements
