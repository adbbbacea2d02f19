/*
 * Publishes the player's loyalty status through a reactive property, fed by a timed loop that the
 * user's connection event starts and the disconnection event stops. The loop and the single
 * request have separate cancellation sources, so a call to RefreshVip from outside replaces the
 * request without shifting the timer.
 */
#include "account/VipService.h"

#include "account/UserService.h"
#include "account/PerksNetService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Services::Vip {

using Extensions = Utils::Extensions::CancellationTokenSourceExtensions;

VipService::VipService(Platform::Lazy<Scenes::Transition::Profile::Service::PerksNetService> perks, User::UserService& users)
    : _perks(std::move(perks)), _users(users) {}


void VipService::Initialize() {
    _disposables.Add(_users.UserConnectionEvent().Subscribe([this](const Platform::Unit&) { AutoRefresh(); }));
    _disposables.Add(_users.UserDisconnectionEvent().Subscribe([this](const Platform::Unit&) { StopLoop(); }));
}

void VipService::Dispose() {
    // Subscriptions go first, so no connection event can start another loop after StopLoop.
    _disposables.Dispose();
    StopLoop();
    Extensions::CancelAndDispose(_refreshToken);
    _refreshToken.reset();
}

void VipService::AutoRefresh() {
    // A repeated connection event replaces the earlier loop, so two never tick side by side.
    _loopToken = Extensions::Renew(_loopToken);
    LoopAsync(_loopToken->Token()).Forget();
}

void VipService::StopLoop() {
    Extensions::CancelAndDispose(_loopToken);
    _loopToken.reset();
}

Platform::Task<> VipService::LoopAsync(Platform::CancellationToken token) {
    try {
        while (!token.IsCancellationRequested()) {
            RefreshVip();
            // Counted from the start of the refresh: the loop does not wait for its answer.
            co_await Platform::Delay(REFRESH_PERIOD, token);
        }
    } catch (const Platform::OperationCanceledException&) {
    }
}

void VipService::RefreshVip() {
    _refreshToken = Extensions::Renew(_refreshToken);
    RefreshAsync(_refreshToken->Token()).Forget();
}

Platform::Task<> VipService::RefreshAsync(Platform::CancellationToken token) {
    auto response = co_await _perks->GetUserLoyaltyStateAsync(token);
    // A replaced request may still return normally; this check keeps its older answer from
    // overwriting a newer one.
    if (token.IsCancellationRequested()) co_return;
    // A failed or empty answer leaves the last status in place. Success publishes a new immutable
    // model, so holders of the old pointer keep a consistent one.
    if (response.IsSuccess() && response.Data()) _vipRx.SetValue(std::make_shared<const VipModel>(*response.Data()));
}

}  // namespace VMR::Core::Services::Vip
