/*
 * Holds the current user in one reactive property, from which the identity, the uuid and the
 * disconnection event are all derived. RefreshAsync fetches the record and passes it to Set, and
 * Set and Clear are the two places that write the property.
 */
#include "account/UserService.h"

#include "systems/analytics/AnalyticsSystem.h"

namespace VMR::Core::Services::User {

UserService::UserService(Platform::Lazy<UserNetService> net, Platform::Lazy<Systems::Analytics::AnalyticsSystem> analytics)
    : _net(std::move(net)), _analytics(std::move(analytics)) {}

Platform::Observable<std::optional<AccountIdentity>> UserService::SignedInAccountRx() const {
    return CurrentUserRx().AsObservable().Select([](const UserPtr& user) -> std::optional<AccountIdentity> {
        if (!user) return std::nullopt;
        return AccountIdentity{user->Uuid, user->Username, user->Email, user->AvatarId, user->AvatarFrameId};
    });
}

std::optional<std::string> UserService::SignedInUuid() const {
    const auto user = CurrentUserRx().Value();
    if (!user) return std::nullopt;
    return user->Uuid;
}

Platform::Observable<Platform::Unit> UserService::UserDisconnectionEvent() const {
    return CurrentUserRx().AsObservable().Where([](const UserPtr& user) { return user == nullptr; }).AsUnitObservable();
}

void UserService::Set(const std::optional<DTO::TcgApi::FUser>& user) {
    // Must be read before the new value is stored, or the first sign-in could not be told from a
    // refresh. Replacing one user directly by another raises no connection event.
    const bool wasConnected = _currentUser.Value() != nullptr;
    UserPtr model = user ? std::make_shared<const Models::UserModel>(user) : nullptr;
    // Stored before the event is raised, so that its subscribers already find the new user.
    _currentUser.SetValue(model);
    if (user && !wasConnected) {
        _userConnectionEvent.OnNext(Platform::Unit{});
        _analytics->StartDataCollection();
    }
    if (!model) {
        _log.Info("Current user set to null!");
    } else {
        _log.Info("User " + model->Username + " refresh! (vudoru:" + std::to_string(model->FreeGemsCount) + ")");
    }
}

void UserService::Clear(bool isLogout) {
    _currentUser.SetValue(nullptr);
    if (isLogout) _analytics->StopDataCollection();
}

Platform::Task<UserService::UserResponse> UserService::RefreshAsync(Platform::CancellationToken token) {
    // A cancel during this wait throws before the flag is touched, so the refresh that is running
    // keeps its claim.
    if (_isRefreshing) co_await Platform::WaitWhile([this] { return _isRefreshing; }, token);
    _isRefreshing = true;
    UserResponse response;
    try {
        response = co_await _net->GetUserAsync(token);
    } catch (const Platform::OwnerGoneException&) {
        // The service is already gone here, so its flags must not be touched.
        throw;
    } catch (...) {
        _isReady = true;
        // Without this reset a failed request would keep every later refresh waiting.
        _isRefreshing = false;
        throw;
    }
    if (response.IsSuccess()) {
        // A success without a record signs the player out, whereas a failed response keeps the
        // previous user.
        Set(response.Data());
    } else {
        _log.Error("Failed to fetch user!");
    }
    _isReady = true;
    _isRefreshing = false;
    co_return response;
}

}  // namespace VMR::Core::Services::User
