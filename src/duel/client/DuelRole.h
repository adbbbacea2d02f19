#pragma once

#include <cstdint>

namespace VMR::Core::Services::Duel {

// The local user's role in the current duel.
enum class DuelRole : int32_t {
    Player = 0,
    Spectator = 1,
};

}  // namespace VMR::Core::Services::Duel
