#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "net/SystemInfos.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Services::SystemInfo {

// The server's system information, fetched once at launch (before any sign-in) and held for the run.
// A LifetimeOwner as well: tests make it by hand, and a fetch must not resume into it once gone.
class SystemInfoService : public Platform::IInitializable, public Platform::IDisposable, public Platform::LifetimeOwner {
public:
    static constexpr std::string_view LOG = "SystemInfoService";
    static constexpr int START_TRY_COUNT = 3;
    using InfoResponse = Systems::Network::Http::NetworkResponse<std::optional<DTO::TcgApi::FSystemInfo>>;

    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    explicit SystemInfoService(Systems::Network::NetworkSystem& net) : _net(net) {}
    SystemInfoService(const SystemInfoService&) = delete;
    SystemInfoService& operator=(const SystemInfoService&) = delete;

    void Initialize() override;
    void Dispose() override;

    // True once the start-up fetch has ended, however it ended: readers waiting for it must not wait forever.
    virtual bool IsReady() const { return _infos.has_value(); }
    // Absent (null) until then.
    virtual const SystemInfos* GetSystemInfos() const { return _infos ? &*_infos : nullptr; }

private:
    Platform::Task<> InitializeAsync(Platform::CancellationToken token);
    Platform::Task<std::optional<InfoResponse>> FetchSystemInfosAsync(int maxTryCount, Platform::CancellationToken token);

    Systems::Network::NetworkSystem& _net;
    Utils::Logging::Log _log{LOG};
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    std::optional<SystemInfos> _infos;
};

}  // namespace VMR::Core::Services::SystemInfo
