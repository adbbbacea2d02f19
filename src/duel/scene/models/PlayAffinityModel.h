#pragma once

#include <optional>
#include <string>

#include "contracts/common/CommonEnums.h"
#include "duel/scene/grid/Coordinates.h"
#include "duel/scene/models/AffinityDirection.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {

// The affinity link between two adjacent cells. Start is always the smaller cell (by X, then Y), so a
// stored link reads Left when horizontal and Bottom when vertical.
class PlayAffinityModel {
public:
    using Coordinates = Play::Utils::Grid::Coordinates;

    // The two cells in either order.
    PlayAffinityModel(const Coordinates& start, const Coordinates& end,
                      std::optional<DTO::TcgCommon::AffinityState> state, bool isConcord)
        : Start(Coordinates::Min(start, end)),
          End(Coordinates::Max(start, end)),
          State(state),
          IsConcord(isConcord) {}

    PlayAffinityModel WithState(std::optional<DTO::TcgCommon::AffinityState> state) const {
        return {Start, End, state, IsConcord};
    }
    PlayAffinityModel WithConcord(bool isConcord) const { return {Start, End, State, isConcord}; }
    PlayAffinityModel WithStateAndConcord(std::optional<DTO::TcgCommon::AffinityState> state,
                                          bool isConcord) const {
        return {Start, End, state, isConcord};
    }

    bool IsVertical() const { return Start.X == End.X; }
    AffinityDirection GetDirection() const;
    // "Affinity from (X;Y) to (X;Y) is : PLAYER", or "DELETED" without a state.
    std::string ToString() const;

    const Coordinates Start;
    const Coordinates End;
    // The side that owns the link; absent while the link is not active.
    const std::optional<DTO::TcgCommon::AffinityState> State;
    const bool IsConcord;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models
