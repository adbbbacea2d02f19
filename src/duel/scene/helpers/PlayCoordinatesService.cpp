/*
 * Fills a 4 by 4 grid of positions, made on the first write, and answers lookups from it once
 * readiness has been set.
 */
#include "duel/scene/helpers/PlayCoordinatesService.h"

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {

void PlayCoordinatesService::Populate(const Coordinates& coordinates, const Platform::Vector3& position) {
    if (!_positions)
        _positions =
            std::make_unique<Play::Utils::Grid::ArrayGrid<Platform::Vector3>>(BOARD_SIZE, BOARD_SIZE);
    _positions->SetItem(coordinates, position);
}

Platform::Vector3 PlayCoordinatesService::GetPosition(const Coordinates& coordinates) const {
    // Both tests are needed: SetReady can be called before any Populate has made the grid.
    if (!_isReady || !_positions)
        return Platform::Vector3::Zero();
    return _positions->Item(coordinates);
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Helpers
