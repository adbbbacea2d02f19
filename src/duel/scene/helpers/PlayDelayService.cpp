/*
 * Keeps two lists of pending move delays, one for cards and one for totems, and runs the same
 * three helpers on both. An entry is appended by Add and leaves through Take when a move claims
 * it, or through DropLast when the move is withdrawn. Both cells must match in order, so a delay
 * from one cell to another is not found for the way back.
 */
#include "duel/scene/helpers/PlayDelayService.h"

#include <algorithm>
#include <iterator>

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {

bool PlayDelayService::AddCardMoveDelay(const Coordinates& from, const Coordinates& to, float delay) {
    return Add(_cardMoveDelays, from, to, delay);
}

bool PlayDelayService::AddTotemMoveDelay(const Coordinates& from, const Coordinates& to, float delay) {
    return Add(_totemMoveDelays, from, to, delay);
}

void PlayDelayService::DropCardMoveDelay(const Coordinates& from, const Coordinates& to) { DropLast(_cardMoveDelays, from, to); }

void PlayDelayService::DropTotemMoveDelay(const Coordinates& from, const Coordinates& to) { DropLast(_totemMoveDelays, from, to); }

float PlayDelayService::GetCardMoveDelay(const Coordinates& from, const Coordinates& to) {
    return Take(_cardMoveDelays, from, to);
}

float PlayDelayService::GetTotemMoveDelay(const Coordinates& from, const Coordinates& to) {
    return Take(_totemMoveDelays, from, to);
}

bool PlayDelayService::Add(std::vector<MoveDelay>& delays, const Coordinates& from, const Coordinates& to,
                           float delay) {
    // Written as a negation so that NaN, which compares false with everything, is turned away too.
    if (!(delay > 0.0f))
        return false;
    delays.emplace_back(from, to, delay);
    return true;
}

void PlayDelayService::DropLast(std::vector<MoveDelay>& delays, const Coordinates& from, const Coordinates& to) {
    // Searches from the back, while Take searches from the front: with 0.2 then 0.5 stored for one
    // move, Take returns 0.2 and DropLast removes 0.5.
    const auto found = std::find_if(delays.rbegin(), delays.rend(), [&](const MoveDelay& entry) {
        return entry.From == from && entry.To == to;
    });
    // The base of a reverse iterator lies one past the element it names, hence the step before the
    // erase.
    if (found != delays.rend())
        delays.erase(std::next(found).base());
}

float PlayDelayService::Take(std::vector<MoveDelay>& delays, const Coordinates& from, const Coordinates& to) {
    const auto found = std::find_if(delays.begin(), delays.end(), [&](const MoveDelay& entry) {
        return entry.From == from && entry.To == to;
    });
    if (found == delays.end())
        return 0.0f;
    const float delay = found->Delay;
    delays.erase(found);
    return delay;
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Helpers
