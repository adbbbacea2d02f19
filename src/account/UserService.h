#pragma once

#include <memory>
#include <optional>

#include "account/UserNetService.h"
#include "overlays/common/ICurrentUser.h"
#include "platform/di/Di.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"
#include "shell/session/AccountSource.h"
#include "shell/session/UserModel.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Analytics {
class AnalyticsSystem;
}

namespace VMR::Core::Services::User {

// The signed-in player for the whole run, as one observable model. The first user stored while none was
// raises the user-connection event (the sockets open on it) and starts analytics collection.
// A LifetimeOwner as well: tests make it by hand, and a refresh must not resume into it once gone.
class UserService : public Platform::LifetimeOwner, public ISignedInAccount, public ICurrentUser {
public:
    static constexpr std::string_view LOG = "UserService";
    using UserPtr = std::shared_ptr<const Models::UserModel>;
    using UserResponse = Systems::Network::Http::NetworkResponse<std::optional<DTO::TcgApi::FUser>>;

    // Both are resolved on first use: the net service is bound after this one, as itself.
    using Inject = Platform::Deps<Platform::Lazy<UserNetService>, Platform::Lazy<Systems::Analytics::AnalyticsSystem>>;
    UserService(Platform::Lazy<UserNetService> net, Platform::Lazy<Systems::Analytics::AnalyticsSystem> analytics);
    ~UserService() override = default;
    UserService(const UserService&) = delete;
    UserService& operator=(const UserService&) = delete;

    // Absent while nobody is signed in; a subscriber gets the current value at once, then every new one.
    Platform::ReadOnlyReactiveProperty<UserPtr> CurrentUserRx() const override { return _currentUser.AsReadOnly(); }
    bool IsConnected() const { return CurrentUserRx().Value() != nullptr; }
    // The current user as the account settings keep it.
    Platform::Observable<std::optional<AccountIdentity>> SignedInAccountRx() const override;
    std::optional<std::string> SignedInUuid() const override;
    // False until the first refresh has ended, whatever its outcome.
    bool IsReady() const override { return _isReady; }
    // Fires when a user is stored while none was (no replay).
    Platform::Observable<Platform::Unit> UserConnectionEvent() const { return _userConnectionEvent.AsObservable(); }
    // Each absent value of the current user; a subscriber arriving while nobody is signed in gets one at once.
    Platform::Observable<Platform::Unit> UserDisconnectionEvent() const;

    // Replaces the current user; an absent record empties it.
    void Set(const std::optional<DTO::TcgApi::FUser>& user);
    // With isLogout, analytics collection stops too.
    void Clear(bool isLogout);
    // Fetches and stores the current user. Refreshes run one after the other, each with its own request.
    virtual Platform::Task<UserResponse> RefreshAsync(Platform::CancellationToken token);

private:
    Platform::Lazy<UserNetService> _net;
    Platform::Lazy<Systems::Analytics::AnalyticsSystem> _analytics;
    Utils::Logging::Log _log{LOG};
    Platform::ReactiveProperty<UserPtr> _currentUser;
    Platform::Subject<Platform::Unit> _userConnectionEvent;
    bool _isRefreshing = false;
    bool _isReady = false;
};

// Refreshes the player when the coroutine that holds it ends before Dismiss, its owner's end included
// (a claim unwound before its answer may still have been granted); touches the service only while it lives.
class RefreshOnUnwind {
public:
    explicit RefreshOnUnwind(UserService& user) : _user(user), _life(Platform::LifetimeOf(user)) {}
    ~RefreshOnUnwind() {
        if (_armed && _life.IsAlive()) _user.RefreshAsync(Platform::CancellationToken{}).Forget();
    }
    RefreshOnUnwind(const RefreshOnUnwind&) = delete;
    RefreshOnUnwind& operator=(const RefreshOnUnwind&) = delete;
    void Dismiss() { _armed = false; }

private:
    UserService& _user;
    Platform::Lifetime _life;
    bool _armed = true;
};

}  // namespace VMR::Core::Services::User
