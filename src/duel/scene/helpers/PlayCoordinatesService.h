#pragma once

#include <cstdint>
#include <memory>

#include "duel/scene/grid/ArrayGrid.h"
#include "duel/scene/grid/Coordinates.h"
#include "duel/scene/grid/IReadOnlyArrayGrid.h"
#include "platform/math/Vector3.h"

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {

// The world position of each board cell, as the board slots view measures them. Positions are given out
// only once the view has measured every cell and said so.
class PlayCoordinatesService {
public:
    using Coordinates = Play::Utils::Grid::Coordinates;
    static constexpr int32_t BOARD_SIZE = 4;

    // Absent before the first Populate.
    const Play::Utils::Grid::IReadOnlyArrayGrid<Platform::Vector3>* Positions() const {
        return _positions.get();
    }

    bool IsReady() const { return _isReady; }
    void SetReady(bool isReady) { _isReady = isReady; }

    // A cell off the board is ignored.
    void Populate(const Coordinates& coordinates, const Platform::Vector3& position);
    // The zero vector before readiness and for a cell off the board: callers cannot tell it from the origin.
    Platform::Vector3 GetPosition(const Coordinates& coordinates) const;

private:
    std::unique_ptr<Play::Utils::Grid::ArrayGrid<Platform::Vector3>> _positions;
    bool _isReady = false;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Helpers
