#pragma once

namespace VMR::Core::Services::Network::Auth {

// The log-out the account settings offer; the sign-in that carries it out sits above the overlays.
class ISignOut {
public:
    virtual ~ISignOut() = default;
    virtual void Logout() = 0;
};

}  // namespace VMR::Core::Services::Network::Auth
