#pragma once

#include <cstdint>

namespace VMR::Core::Services::Duel::Models::Protocol::Actions::Optional {

// The uses left of one blast.
struct SpecialAttackCountUpdate {
    SpecialAttackCountUpdate(int32_t level, int32_t count, bool isAvailable)
        : Level(level), Count(count), IsAvailable(isAvailable) {}

    int32_t Level;
    int32_t Count;
    // Usable this turn.
    bool IsAvailable;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions::Optional
