#pragma once

namespace VMR::Core::Systems::Network {

// One admission ticket of a rate limiter; its holder polls IsReady once per frame.
class NetworkHandle {
public:
    bool IsReady() const { return _isReady; }
    void Allow() { _isReady = true; }

private:
    bool _isReady = false;
};

}  // namespace VMR::Core::Systems::Network
