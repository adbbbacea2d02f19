/*
 * Sends a lock or unlock through LockNetService and publishes the uuid once the answer passes
 * Accepted. The net service is made by Initialize, or by the first request if that comes earlier.
 */
#include "cards/LockCardService.h"

namespace VMR::Core::Services::Cards {

void LockCardService::Initialize() { _net = std::make_unique<LockNetService>(_netSystem); }

void LockCardService::Dispose() {
    _lockEvent.Dispose();
    _unlockEvent.Dispose();
}

Platform::Task<> LockCardService::LockCardAsync(std::string cardUuid, Platform::CancellationToken token) {
    if (!_net) Initialize();
    // cardUuid is copied, not moved, because the event needs it after the await.
    const auto response = co_await _net->LockCardAsync(cardUuid, std::move(token));
    if (Accepted(response)) _lockEvent.OnNext(cardUuid);
}

Platform::Task<> LockCardService::UnlockCardAsync(std::string cardUuid, Platform::CancellationToken token) {
    if (!_net) Initialize();
    const auto response = co_await _net->UnlockCardAsync(cardUuid, std::move(token));
    if (Accepted(response)) _unlockEvent.OnNext(cardUuid);
}

}  // namespace VMR::Core::Services::Cards
