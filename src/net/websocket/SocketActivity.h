#pragma once

#include <cstdint>

namespace VMR::Core::Systems::Network::WebSocket {

// The messages the servers pushed to every socket of the process so far, their ping answers aside: the
// lobby's and the duel's answers come this way. Test tools read it beside the HTTP activity.
struct SocketActivity {
    uint64_t Received = 0;

    static SocketActivity Now();
    static void CountReceived();
};

}  // namespace VMR::Core::Systems::Network::WebSocket
