#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "account/auth/NetCheckParameters.h"
#include "account/auth/NetCheckStatus.h"
#include "contracts/OperationRequest.h"
#include "net/NetworkSystem.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Scenes::Main::Auth::Service {

// The questions asked before the player is let in: can the device reach the internet, does the API
// server accept this client version, is the server in maintenance. Every probe and query ends after the
// time limit as if cancelled, so no check keeps the player waiting behind the loading overlay.
class MaintenanceNetService {
public:
    using Inject = Platform::Deps<Systems::Network::NetworkSystem, Logic::NetCheckParameters>;
    MaintenanceNetService(Systems::Network::NetworkSystem& network, const Logic::NetCheckParameters& parameters);

    Platform::Task<Logic::NetCheckStatus> CheckNetStatusAsync(Platform::CancellationToken token);
    // Absent when no successful answer came, even after the retry without cookie.
    Platform::Task<std::optional<bool>> CheckClientVersionAsync(Platform::CancellationToken token);
    // True when the server is to be treated as in maintenance: only a successful "no" lets the player on.
    Platform::Task<bool> FetchServerMaintenanceAsync(bool withSecondTry, Platform::CancellationToken token);
    // True when the anonymous probe got a success status; never throws.
    Platform::Task<bool> FetchConnectivityProbeAsync(Platform::CancellationToken token);

    // Sends once; on any unsuccessful answer drops the cookie header for the rest of the run and sends the
    // same request once more, returning that second answer as it is.
    template <class TResponse, class TFragment, class TVariables>
    Platform::Task<Systems::Network::Http::NetworkResponse<TFragment>> RetryWithoutCookieAsync(
        DTO::OperationRequest<TVariables> request, std::function<TFragment(const TResponse&)> selector,
        Platform::CancellationToken token) {
        auto first = LimitedApiAsync<TResponse, TFragment>(request, selector, token);
        auto response = co_await first;
        if (response.IsSuccess()) co_return response;
        _network.RemoveCookie();
        auto second = LimitedApiAsync<TResponse, TFragment>(std::move(request), std::move(selector), std::move(token));
        co_return co_await second;
    }

private:
    // One API request that ends as cancelled once the time limit has run out.
    template <class TResponse, class TFragment, class TVariables>
    Platform::Task<Systems::Network::Http::NetworkResponse<TFragment>> LimitedApiAsync(
        DTO::OperationRequest<TVariables> request, std::function<TFragment(const TResponse&)> selector,
        Platform::CancellationToken token) {
        auto limit = StartLimit(token);
        auto sending = _network.RequestApiAsync<TResponse, TFragment>(std::move(request), std::move(selector), limit->Token());
        auto response = co_await sending;
        limit->Stop();
        co_return response;
    }

    // A source cancelled by the caller's token or by the end of the time limit, whichever comes first.
    class Limit {
    public:
        explicit Limit(Platform::CancellationToken token);
        Platform::CancellationToken Token() const { return _source->Token(); }
        void Stop() { _timer.Cancel(); }
        std::shared_ptr<Platform::CancellationTokenSource> Source() const { return _source; }
        Platform::CancellationToken TimerToken() const { return _timer.Token(); }

    private:
        std::shared_ptr<Platform::CancellationTokenSource> _source;
        Platform::CancellationTokenSource _timer;
    };
    std::unique_ptr<Limit> StartLimit(Platform::CancellationToken token);
    static Platform::Task<> CancelAfterAsync(double seconds, std::shared_ptr<Platform::CancellationTokenSource> source,
                                             Platform::CancellationToken stop);

    Systems::Network::NetworkSystem& _network;
    const Logic::NetCheckParameters& _parameters;
};

}  // namespace VMR::Core::Scenes::Main::Auth::Service
