#pragma once

#include <vector>

#include "duel/scene/grid/Coordinates.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayBoardService;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::Logic {

class PlayFireballExtensions {
public:
    using Coordinates = Play::Utils::Grid::Coordinates;

    // The cells a level-2 fireball hits: the direct neighbours (below, above, left, right) holding a card
    // the local player does not control, then the target itself, always last.
    static std::vector<Coordinates> GetNeighbors(const Root::Gameplay::Services::PlayBoardService& board, const Coordinates& cell);
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::Logic
