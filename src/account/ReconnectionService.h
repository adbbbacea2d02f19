#pragma once

namespace VMR::Core::Services::Reconnection {

// Recovery of the game connection. Built by the sign-in subsystem.
class ReconnectionService {
public:
    virtual ~ReconnectionService() = default;
    // Cancels a recovery still running and starts a new one (fire-and-forget).
    virtual void Reconnect() = 0;
};

}  // namespace VMR::Core::Services::Reconnection
