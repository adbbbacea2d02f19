#pragma once

#include <vector>

#include "duel/scene/grid/Coordinates.h"
#include "duel/scene/helpers/MoveDelay.h"

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {

// Carries a move's animation delay from the state service that moves a card or a totem to the view that
// animates the move. The state service registers the delay before its grid publishes the move, so the
// view's move handler finds it; each delay is taken once.
class PlayDelayService {
public:
    using Coordinates = Play::Utils::Grid::Coordinates;

    // A delay of 0 or less (or not a number) is not stored: such a move animates at once. True when stored.
    bool AddCardMoveDelay(const Coordinates& from, const Coordinates& to, float delay);
    bool AddTotemMoveDelay(const Coordinates& from, const Coordinates& to, float delay);

    // Drops the delay registered last for exactly this move: the grid refused it, so no view will take
    // it, and it must not delay a later move between the same two cells.
    void DropCardMoveDelay(const Coordinates& from, const Coordinates& to);
    void DropTotemMoveDelay(const Coordinates& from, const Coordinates& to);

    // Removes and returns the first delay registered for exactly this move; 0 when there is none.
    float GetCardMoveDelay(const Coordinates& from, const Coordinates& to);
    float GetTotemMoveDelay(const Coordinates& from, const Coordinates& to);

private:
    static bool Add(std::vector<MoveDelay>& delays, const Coordinates& from, const Coordinates& to,
                    float delay);
    static void DropLast(std::vector<MoveDelay>& delays, const Coordinates& from, const Coordinates& to);
    static float Take(std::vector<MoveDelay>& delays, const Coordinates& from, const Coordinates& to);

    std::vector<MoveDelay> _cardMoveDelays;
    std::vector<MoveDelay> _totemMoveDelays;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Helpers
