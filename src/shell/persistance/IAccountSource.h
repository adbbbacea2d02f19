#pragma once

#include <optional>
#include <string>

#include "platform/rx/Observable.h"
#include "utils/DateTime.h"

namespace VMR::Core::Services::Persistance {

// What the account file keeps of the signed-in player.
struct AccountIdentity {
    std::string Uuid;
    std::string Username;
    std::optional<std::string> Email;
    std::optional<std::string> AvatarId;
    std::optional<std::string> AvatarFrameId;
};

// The signed-in player, kept by the sign-in subsystem above the shell; the account settings follow it.
class ISignedInAccount {
public:
    virtual ~ISignedInAccount() = default;
    // Absent while nobody is signed in; at once on subscribing, then on each change.
    virtual Platform::Observable<std::optional<AccountIdentity>> SignedInAccountRx() const = 0;
};

// The server's clock, kept by the sign-in subsystem; until it is bound the device's clock stands in.
class IServerClock {
public:
    virtual ~IServerClock() = default;
    virtual Utils::DateTime ServerUtcNow() const = 0;
};

}  // namespace VMR::Core::Services::Persistance
