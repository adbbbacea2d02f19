/*
 * Fetches the server's system information in a task that Initialize starts and does not wait for,
 * trying a bounded number of times. The result is stored whether the fetch succeeded, failed or
 * was cancelled, and storing it is what makes IsReady true. Dispose cancels through the token
 * source whose token the task and its requests share.
 */
#include "net/SystemInfoService.h"

#include <exception>

#include "contracts/api/operations/SystemGetInfoGQL.h"
#include "net/NetworkSystem.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Services::SystemInfo {

using Extensions = Utils::Extensions::CancellationTokenSourceExtensions;


void SystemInfoService::Initialize() {
    _token = std::make_unique<Platform::CancellationTokenSource>();
    InitializeAsync(_token->Token()).Forget();
}

void SystemInfoService::Dispose() {
    Extensions::CancelAndDispose(_token);
    _token.reset();
}

Platform::Task<> SystemInfoService::InitializeAsync(Platform::CancellationToken token) {
    std::optional<DTO::TcgApi::FSystemInfo> data;
    try {
        co_await Platform::NextFrame(token);
        auto response = co_await FetchSystemInfosAsync(START_TRY_COUNT, token);
        if (response) data = response->Data();
    } catch (const Platform::OperationCanceledException&) {
    } catch (const std::exception& error) {
        // The sign-in and the content sizing wait for the record: they go on with the defaults.
        _log.Error(std::string("Failed to fetch system infos ! ") + error.what());
    }
    // After a cancellation or an exception data is still empty, so the stored record holds the
    // defaults.
    _infos.emplace(data);
}

Platform::Task<std::optional<SystemInfoService::InfoResponse>> SystemInfoService::FetchSystemInfosAsync(
    int maxTryCount, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::SystemGetInfoGQL;
    const auto request = GQL::Request();
    // With maxTryCount 3, tries runs 1, 2, 3 and the third failure is returned. The limit is
    // checked after the request, so even 0 sends one.
    for (int tries = 1;; ++tries) {
        auto response = co_await _net.RequestApiAsync<GQL::Response, std::optional<DTO::TcgApi::FSystemInfo>>(
            request, [](const GQL::Response& answer) { return answer.SystemGetInfo; }, token);
        // Checked before success, so an answer arriving after the token fired is dropped and not
        // retried.
        if (token.IsCancellationRequested()) co_return std::nullopt;
        if (response.IsSuccess()) co_return response;
        if (tries >= maxTryCount) {
            _log.Error("Failed to fetch system infos !");
            co_return response;
        }
    }
}

}  // namespace VMR::Core::Services::SystemInfo
