#pragma once

#include <memory>
#include <utility>

#include "account/UserService.h"
#include "platform/di/Di.h"
#include "platform/rx/ReactiveProperty.h"

namespace VMR::Tests {

// For doubles that never resolve their real collaborators: these stay unbound.
inline Platform::DiContainer& UnusedContainer() {
    static Platform::DiContainer container;
    return container;
}

// The current user, set by the test; a refresh only counts.
class FakeUserService : public Core::Services::User::UserService {
public:
    using UserPtr = std::shared_ptr<const Core::Models::UserModel>;
    using Inject = Platform::Deps<>;
    FakeUserService()
        : UserService(Platform::Lazy<Core::Services::User::UserNetService>(UnusedContainer()),
                      Platform::Lazy<Core::Systems::Analytics::AnalyticsSystem>(UnusedContainer())) {}
    Platform::ReadOnlyReactiveProperty<UserPtr> CurrentUserRx() const override { return _current.AsReadOnly(); }
    Platform::Task<UserResponse> RefreshAsync(Platform::CancellationToken) override {
        ++Refreshes;
        co_return UserResponse::Failure();
    }
    bool IsReady() const override { return Ready; }
    void SetUser(UserPtr user) { _current.SetValue(std::move(user)); }
    int Refreshes = 0;
    // As after the first refresh.
    bool Ready = true;

private:
    Platform::ReactiveProperty<UserPtr> _current;
};

}  // namespace VMR::Tests
