#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/gameplay/records/ApiPing.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "shell/session/AccountSource.h"
#include "utils/DateTime.h"

namespace VMR::Core::Services::Network {
class WebSocketService;
}

namespace VMR::Core::Services::Time {

// The server's clock: each ping answer of the API socket sets the shift between the server's date and the
// device's, and every "now" by server time is the device's UTC time plus that shift.
class TimeService : public Platform::IInitializable, public Platform::IDisposable, public IServerClock {
public:
    static constexpr std::string_view LOG = "TimeService";

    // The socket channels create their handlers in their own start, before this one's.
    using Inject = Platform::Deps<Platform::Lazy<Network::WebSocketService>>;
    explicit TimeService(Platform::Lazy<Network::WebSocketService> sockets);
    ~TimeService() override = default;

    void Initialize() override;
    void Dispose() override;

    // The current UTC time corrected by the shift to the server's clock.
    Utils::DateTime ServerUtcNow() const override { return GetCompensatedUtcNow(); }
    Utils::DateTime GetCompensatedUtcNow() const;
    // Zero when `end` is not later than the server's now.
    Utils::Ticks DurationFromNow(Utils::DateTime end) const;
    float SecondsFromNow(Utils::DateTime end) const;
    // 64 bits: an end more than 24.8 days away does not fit in 32.
    int64_t MillisecondsFromNow(Utils::DateTime end) const;
    Utils::Ticks Shift() const { return _shift; }

    void OnPing(const std::optional<DTO::TcgGameplay::ApiPing>& ping);

private:
    static Utils::DateTime DeviceUtcNow();

    Platform::Lazy<Network::WebSocketService> _sockets;
    Utils::Ticks _shift{0};
    Platform::Disposable _sub;
};

}  // namespace VMR::Core::Services::Time
