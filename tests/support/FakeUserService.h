#pragma once

#include <memory>
#include <utility>

#include "account/UserService.h"
#include "platform/rx/ReactiveProperty.h"

namespace VMR::Tests {

// The current user, set by the test.
class FakeUserService : public Core::Services::User::UserService {
public:
    using UserPtr = std::shared_ptr<const Core::Models::UserModel>;
    Platform::ReadOnlyReactiveProperty<UserPtr> CurrentUserRx() const override { return _current.AsReadOnly(); }
    Platform::Task<> RefreshAsync(Platform::CancellationToken) override { co_return; }
    void SetUser(UserPtr user) { _current.SetValue(std::move(user)); }

private:
    Platform::ReactiveProperty<UserPtr> _current;
};

}  // namespace VMR::Tests
