#pragma once

#include <optional>
#include <string>

#include "contracts/common/CommonEnums.h"
#include "duel/scene/grid/Coordinates.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions::Blasts {

// A gravitational wave: its target cell and its direction, either of which the server may leave out.
class WavePayload {
public:
    WavePayload(const std::optional<Scenes::Main::Play::Utils::Grid::Coordinates>& coordinates,
                std::optional<DTO::TcgCommon::BoardDirection> direction)
        : Coordinates(coordinates), Direction(direction) {}

    const std::optional<Scenes::Main::Play::Utils::Grid::Coordinates> Coordinates;
    const std::optional<DTO::TcgCommon::BoardDirection> Direction;

    // The cell, else the direction's name, else an empty text.
    std::string ToString() const;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions::Blasts
