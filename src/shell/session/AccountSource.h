#pragma once

#include <optional>
#include <string>

#include "platform/rx/Observable.h"
#include "utils/DateTime.h"

// The signed-in player and the server's clock are kept by the sign-in subsystem, above the shell and the
// cards; these are what the layers below know of them, bound by the composition root.

namespace VMR::Core::Services::User {

// What the account settings keep of the signed-in player.
struct AccountIdentity {
    std::string Uuid;
    std::string Username;
    std::optional<std::string> Email;
    std::optional<std::string> AvatarId;
    std::optional<std::string> AvatarFrameId;
};

class ISignedInAccount {
public:
    virtual ~ISignedInAccount() = default;
    // Absent while nobody is signed in; at once on subscribing, then on each change.
    virtual Platform::Observable<std::optional<AccountIdentity>> SignedInAccountRx() const = 0;
    // Absent while nobody is signed in.
    virtual std::optional<std::string> SignedInUuid() const = 0;
};

}  // namespace VMR::Core::Services::User

namespace VMR::Core::Services::Time {

// Until it is bound the device's clock stands in.
class IServerClock {
public:
    virtual ~IServerClock() = default;
    virtual Utils::DateTime ServerUtcNow() const = 0;
};

}  // namespace VMR::Core::Services::Time
