#pragma once

#include <cstdint>

namespace VMR::Core::Services::Duel {

// The local user's place in a friendly lobby.
enum class LobbyRole : int32_t {
    Host = 0,
    Joiner = 1,
    Spectator = 2,
};

}  // namespace VMR::Core::Services::Duel
