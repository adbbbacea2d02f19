#pragma once

#include <memory>

#include "account/UserModel.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::User {

// The current user. Built by the sign-in subsystem; the shell only reads it.
class UserService {
public:
    virtual ~UserService() = default;
    // Absent while nobody is signed in; a subscriber gets the current value at once, then every new one
    // (a new model at sign-in and after each refresh, absent at sign-out).
    virtual Platform::ReadOnlyReactiveProperty<std::shared_ptr<const Models::UserModel>> CurrentUserRx() const = 0;
    // Reloads the current user from the API server and publishes it.
    virtual Platform::Task<> RefreshAsync(Platform::CancellationToken token) = 0;
};

}  // namespace VMR::Core::Services::User
