#pragma once

#include <optional>
#include <string>

#include "overlays/settings/account/ISignOut.h"
#include "overlays/webview/ILoginCodeSource.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Network::Auth {

// Sign-in and sign-out against the API server. Built by the sign-in subsystem.
class AuthNetServiceV2 : public ISignOut, public ILoginCodeSource {
public:
    ~AuthNetServiceV2() override = default;
    // Stores an empty access token, clears the current user and the socket authorisation, disconnects
    // both sockets, drops the token from the GraphQL clients, clears the duel state and replaces the main
    // scene with "AuthScene".
    void Logout() override = 0;
    // A one-time login code for the portal's single sign-on; nothing when the request fails, its answer
    // cannot be read or the token is cancelled.
    Platform::Task<std::optional<std::string>> GetLoginCodeAsync(Platform::CancellationToken token) override = 0;
};

}  // namespace VMR::Core::Services::Network::Auth
