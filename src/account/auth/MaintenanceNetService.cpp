/*
 * Finds out whether the player can go online: a connectivity probe, then a query on the client's
 * version, and, as a separate call, a query on maintenance. The probe runs under a time limit,
 * which is a token linked to the caller's plus a timer that cancels it, so a late answer and a
 * cancel by the caller reach the request the same way. Unsuccessful answers come back as a status
 * or a plain value for the caller to act on.
 */
#include "account/auth/MaintenanceNetService.h"

#include "contracts/api/operations/IsClientVersionCompatibleGQL.h"
#include "contracts/api/operations/SystemIsInMaintenanceGQL.h"
#include "contracts/common/CommonEnums.h"
#include "platform/app/Application.h"
#include "platform/net/HttpRequest.h"

namespace VMR::Core::Scenes::Main::Auth::Service {

using Logic::NetCheckStatus;

// The source is shared because the timer task keeps its own hold on it, which stays valid there
// even after the limit is gone.
MaintenanceNetService::Limit::Limit(Platform::CancellationToken token)
    : _source(std::shared_ptr<Platform::CancellationTokenSource>(
          Platform::CancellationTokenSource::CreateLinkedTokenSource({std::move(token)}).release())) {}

MaintenanceNetService::MaintenanceNetService(Systems::Network::NetworkSystem& network,
                                             const Logic::NetCheckParameters& parameters)
    : _network(network), _parameters(parameters) {}

// Waits out the limit, then cancels the source; a cancel of the stop token ends the wait with no
// effect. Both are taken by value, since nobody awaits this task and it must own what it uses
// after the wait.
Platform::Task<> MaintenanceNetService::CancelAfterAsync(double seconds,
                                                         std::shared_ptr<Platform::CancellationTokenSource> source,
                                                         Platform::CancellationToken stop) {
    try {
        auto waiting = Platform::Delay(seconds, true, stop);
        co_await waiting;
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    }
    // The source may have been disposed or cancelled during the wait, and is then left alone.
    if (!source->IsDisposed() && !source->IsCancellationRequested()) source->Cancel();
}

std::unique_ptr<MaintenanceNetService::Limit> MaintenanceNetService::StartLimit(Platform::CancellationToken token) {
    auto limit = std::make_unique<Limit>(std::move(token));
    // Not awaited, so that the timer runs beside the request; the probe calls Stop on success and
    // on failure alike.
    CancelAfterAsync(_parameters.TimeLimitSeconds, limit->Source(), limit->TimerToken()).Forget();
    return limit;
}

// The order tells the failures apart: no probe answer means NoInternet and the version is never
// asked; a good probe with a failed version query means LimitedConnection; only a real answer can
// give Success or VersionOutdated.
Platform::Task<NetCheckStatus> MaintenanceNetService::CheckNetStatusAsync(Platform::CancellationToken token) {
    auto probing = FetchConnectivityProbeAsync(token);
    if (!co_await probing) co_return NetCheckStatus::NoInternet;
    auto checking = CheckClientVersionAsync(token);
    const auto compatible = co_await checking;
    if (!compatible) co_return NetCheckStatus::LimitedConnection;
    co_return *compatible ? NetCheckStatus::Success : NetCheckStatus::VersionOutdated;
}

Platform::Task<bool> MaintenanceNetService::FetchConnectivityProbeAsync(Platform::CancellationToken token) {
    auto* http = _network.Http();
    if (!http) co_return false;
    auto limit = StartLimit(token);
    try {
        // Anonymous whatever the address: the probe names no account, signed in or not.
        auto sending = http->SendAnonymousAsync(Platform::HttpRequest::Get(_network.Config().Current().Probe), limit->Token());
        const auto answer = co_await sending;
        limit->Stop();
        // An answer with an error status counts the same as no answer.
        co_return answer.IsSuccessStatus();
    } catch (const std::exception&) {
        limit->Stop();
        co_return false;
    }
}

// Empty means the query failed, which the caller must keep apart from false, a successful answer
// that does not confirm the version.
Platform::Task<std::optional<bool>> MaintenanceNetService::CheckClientVersionAsync(Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::IsClientVersionCompatibleGQL;
    GQL::Variables variables;
    variables.Input.Version = Platform::Application::Version();
    variables.Input.Platform = DTO::TcgCommon::ClientPlatformType::ANDROID;
    auto sending = RetryWithoutCookieAsync<GQL::Response, bool>(
        GQL::Request(std::move(variables)),
        [](const GQL::Response& response) {
            // A response without the record counts as incompatible.
            return response.IsClientVersionCompatible && response.IsClientVersionCompatible->Compatible;
        },
        std::move(token));
    const auto response = co_await sending;
    if (!response.IsSuccess()) co_return std::nullopt;
    co_return response.Data();
}

Platform::Task<bool> MaintenanceNetService::FetchServerMaintenanceAsync(bool withSecondTry, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::SystemIsInMaintenanceGQL;
    // Held in a variable because both branches below use it. A response without the record counts
    // as maintenance.
    std::function<bool(const GQL::Response&)> selector = [](const GQL::Response& response) {
        return !response.SystemIsInMaintenance || response.SystemIsInMaintenance->IsInMaintenance;
    };
    Systems::Network::Http::NetworkResponse<bool> response;
    if (withSecondTry) {
        auto sending = RetryWithoutCookieAsync<GQL::Response, bool>(GQL::Request(), selector, std::move(token));
        response = co_await sending;
    } else {
        auto sending = LimitedApiAsync<GQL::Response, bool>(GQL::Request(), selector, std::move(token));
        response = co_await sending;
    }
    // A failed query also counts as maintenance, so false is returned only when the server has
    // said it is not in maintenance.
    if (!response.IsSuccess()) co_return true;
    co_return response.Data();
}

}  // namespace VMR::Core::Scenes::Main::Auth::Service
