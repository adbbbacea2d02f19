#include "duel/scene/helpers/PlayDelayService.h"

#include <algorithm>

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {

void PlayDelayService::AddCardMoveDelay(const Coordinates& from, const Coordinates& to, float delay) {
    Add(_cardMoveDelays, from, to, delay);
}

void PlayDelayService::AddTotemMoveDelay(const Coordinates& from, const Coordinates& to, float delay) {
    Add(_totemMoveDelays, from, to, delay);
}

float PlayDelayService::GetCardMoveDelay(const Coordinates& from, const Coordinates& to) {
    return Take(_cardMoveDelays, from, to);
}

float PlayDelayService::GetTotemMoveDelay(const Coordinates& from, const Coordinates& to) {
    return Take(_totemMoveDelays, from, to);
}

void PlayDelayService::Add(std::vector<MoveDelay>& delays, const Coordinates& from, const Coordinates& to,
                           float delay) {
    if (!(delay > 0.0f))
        return;
    delays.emplace_back(from, to, delay);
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
