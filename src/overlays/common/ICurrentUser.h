#pragma once

#include <memory>

#include "platform/rx/ReactiveProperty.h"
#include "shell/session/UserModel.h"

namespace VMR::Core::Services::User {

// The signed-in player's whole record, for the header's amounts and the bug report's details; the account
// that keeps it sits above the overlays. Who only asks who is signed in reads ISignedInAccount.
class ICurrentUser {
public:
    using UserPtr = std::shared_ptr<const Models::UserModel>;

    virtual ~ICurrentUser() = default;
    // Absent while nobody is signed in; a subscriber gets the current value at once, then every new one.
    virtual Platform::ReadOnlyReactiveProperty<UserPtr> CurrentUserRx() const = 0;
    // False until the first refresh has ended, whatever its outcome.
    virtual bool IsReady() const = 0;
};

}  // namespace VMR::Core::Services::User
