/*
 * Fetches the dashboard information with a limited number of tries and publishes it to whoever
 * watches the reactive property. Initialize may replace the built-in retry policy with one from a
 * data file. FetchDashboard then runs one fetch at a time, each under a renewed token, and a fetch
 * ends in a new value, a failure event or silence if it was cancelled.
 */
#include "dashboard/DashboardService.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "dashboard/DashboardNetService.h"
#include "platform/app/Application.h"
#include "utils/RecordFile.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Dashboard {

using Utils::Extensions::CancellationTokenSourceExtensions;

DashboardService::~DashboardService() { CancellationTokenSourceExtensions::CancelAndDispose(_fetchToken); }

void DashboardService::Initialize() {
    const auto path = (std::filesystem::path(Platform::Application::ReadOnlyDataPath()) / DashboardFetchRecord::FILE).string();
    if (std::filesystem::exists(path)) {
        // A file that cannot be read leaves the defaults standing: 3 tries with 2 seconds between
        // them.
        if (auto record = Utils::RecordFile::Read<DashboardFetchRecord>(path, LOG)) _policy = *record;
    } else {
        Utils::Logging::Log::Warning(std::string("no ") + DashboardFetchRecord::FILE + ": the fetch tries " +
                                         std::to_string(_policy.Attempts) + " times",
                                     LOG);
    }
}

void DashboardService::Dispose() {
    // Set before the subjects complete, so a subscriber that answers the completion with
    // FetchDashboard starts nothing.
    _disposed = true;
    _showEvent.OnCompleted();
    _fetchFailedEvent.OnCompleted();
    CancellationTokenSourceExtensions::CancelAndDispose(_fetchToken);
    _fetchToken.reset();
}

void DashboardService::FetchDashboard() {
    if (_disposed) return;
    _fetchToken = CancellationTokenSourceExtensions::Renew(_fetchToken);
    FetchDashboardInformationAsync(_fetchToken->Token()).Forget();
}

Platform::Task<> DashboardService::FetchDashboardInformationAsync(Platform::CancellationToken token) {
    // A policy of 0 or fewer tries still asks once.
    const int attempts = std::max(_policy.Attempts, 1);
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        auto response = co_await _net.GetDashboardAsync(std::nullopt, token);
        // A cancelled fetch never publishes, even with its answer in hand.
        if (token.IsCancellationRequested()) co_return;
        if (response.IsSuccess()) {
            _information.SetValue(std::make_shared<const DTO::TcgApi::FUserDashboardInformation>(*response.Data()));
            co_return;
        }
        // No pause follows the last try: with 3 tries and 2 seconds, the pauses add up to 4
        // seconds before failure is reported.
        if (attempt < attempts) {
            auto pause = Platform::Delay(_policy.PauseSeconds, token);
            co_await pause;
        }
    }
    Utils::Logging::Log::Error("The dashboard information could not be fetched after " + std::to_string(attempts) + " tries", LOG);
    // The information property is left alone on failure, so a value from an earlier fetch stays
    // readable.
    _fetchFailedEvent.OnNext(Platform::Unit{});
}

}  // namespace VMR::Core::Scenes::Main::Dashboard
