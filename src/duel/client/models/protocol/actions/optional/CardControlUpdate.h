#pragma once

namespace VMR::Core::Services::Duel::Models::Protocol::Actions::Optional {

// A board card changed hands.
struct CardControlUpdate {
    explicit CardControlUpdate(bool isYours) : IsYours(isYours) {}

    // The local side controls the card from now on.
    bool IsYours;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions::Optional
