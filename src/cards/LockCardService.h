#pragma once

#include <memory>
#include <string>

#include "cards/LockNetService.h"
#include "platform/di/Di.h"
#include "platform/rx/Subject.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Cards {

// Locks and unlocks one owned card and announces each change the server accepted; callers learn of
// success only through the events (a failed or refused request leaves no trace here).
class LockCardService : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    explicit LockCardService(Systems::Network::NetworkSystem& net) : _netSystem(net) {}

    void Initialize() override;
    void Dispose() override;

    Platform::Task<> LockCardAsync(std::string cardUuid, Platform::CancellationToken token);
    Platform::Task<> UnlockCardAsync(std::string cardUuid, Platform::CancellationToken token);

    // Answers arrive in their own order: calls for different cards may overlap.
    Platform::Observable<std::string> LockEvent() const { return _lockEvent.AsObservable(); }
    Platform::Observable<std::string> UnlockEvent() const { return _unlockEvent.AsObservable(); }

private:
    static bool Accepted(const LockNetService::Response& response) { return response.IsSuccess() && response.Data()->Success; }

    Systems::Network::NetworkSystem& _netSystem;
    std::unique_ptr<LockNetService> _net;
    Platform::Subject<std::string> _lockEvent;
    Platform::Subject<std::string> _unlockEvent;
};

}  // namespace VMR::Core::Services::Cards
