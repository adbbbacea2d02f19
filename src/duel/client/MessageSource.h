#pragma once

#include <cstdint>

namespace VMR::Core::Services::Duel {

// How a game message reached the client; every duel model carries the one of its message.
enum class MessageSource : int32_t {
    WebSocket = 0,
    GraphQL = 1,
    Reconnection = 2,
    Spectator = 3,
    Mock = 4,
};

}  // namespace VMR::Core::Services::Duel
