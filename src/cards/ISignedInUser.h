#pragma once

#include <optional>
#include <string>

namespace VMR::Core::Services::User {

// Who is signed in, as far as the card services need it (whether a card is the player's own); the account
// sits above the cards, so they know it only by this.
class ISignedInUser {
public:
    virtual ~ISignedInUser() = default;
    // Absent while nobody is signed in.
    virtual std::optional<std::string> SignedInUuid() const = 0;
};

}  // namespace VMR::Core::Services::User
