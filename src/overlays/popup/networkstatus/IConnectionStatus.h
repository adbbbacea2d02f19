#pragma once

#include "net/ConnectionState.h"
#include "platform/rx/ReactiveProperty.h"

namespace VMR::Core::Services::Network {

// The links' states that the connection banner shows, kept by the account above the overlays.
class IConnectionStatus {
public:
    using ConnectionState = Systems::Network::ConnectionState;

    virtual ~IConnectionStatus() = default;
    virtual Platform::ReadOnlyReactiveProperty<ConnectionState> HttpState() const = 0;
    virtual Platform::ReadOnlyReactiveProperty<ConnectionState> ApiState() const = 0;
    virtual Platform::ReadOnlyReactiveProperty<ConnectionState> GameState() const = 0;
    virtual Platform::ReadOnlyReactiveProperty<bool> IsApiEnabled() const = 0;
    virtual Platform::ReadOnlyReactiveProperty<bool> IsGameEnabled() const = 0;
};

}  // namespace VMR::Core::Services::Network
