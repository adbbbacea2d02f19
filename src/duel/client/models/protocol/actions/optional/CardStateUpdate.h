#pragma once

namespace VMR::Core::Services::Duel::Models::Protocol::Actions::Optional {

// Whether a hand card can be played now.
struct CardStateUpdate {
    explicit CardStateUpdate(bool isPlayable) : IsPlayable(isPlayable) {}

    bool IsPlayable;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions::Optional
