#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/net/HttpClient.h"
#include "platform/task/Tasks.h"
#include "systems/env/NetworkConfig.h"
#include "systems/reachables/logic/comparison/ReachablesManifestComparison.h"
#include "systems/reachables/logic/download/ReachableDownload.h"
#include "systems/reachables/structure/ReachablesManifest.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Reachables::Logic::Download {

// Fetches media files into the cache: one file, a group side by side, a list in groups. Each file
// streams into a temporary name, is digested on the way, and is renamed into place only when its size
// and checksum are its record's; one destination is never written by two transfers at once.
class ReachablesDownloadManager : public Platform::LifetimeOwner {
public:
    static constexpr std::string_view LOG = "ReachablesDownloadManager";

    using Progress = std::function<void(float)>;

    explicit ReachablesDownloadManager(const Network::NetworkConfig& config);

    // The failed-file count and the new local manifest of the comparison's media type: the downloaded and
    // the unchanged entries, as copies of the remote records.
    Platform::Task<std::pair<int, Structure::ReachablesManifestPtr>> DownloadAsync(
        std::shared_ptr<Comparison::ReachablesManifestComparison> comparison, Progress progressAction,
        Platform::CancellationToken token);
    // The jobs that failed.
    Platform::Task<std::vector<ReachableDownload>> DownloadMultipleFilesBulkedAsync(std::vector<ReachableDownload> downloads,
                                                                                   int bulkSize, Progress progressAction,
                                                                                   Platform::CancellationToken token);
    Platform::Task<std::vector<ReachableDownload>> DownloadMultipleFilesInParallelAsync(
        std::vector<ReachableDownload> downloads, Progress progressAction, Platform::CancellationToken token);
    // True when downloaded, or when already at the destination and `deletePrevious` is false (a present
    // file is checked against `expected` when one is given).
    Platform::Task<bool> DownloadSingleFileAsync(std::string url, std::string destination, bool deletePrevious,
                                                 Progress progressCallback, Platform::CancellationToken token,
                                                 Structure::ReachablePtr expected = nullptr);
    Platform::Task<DownloadResult> TransferAsync(std::string url, std::string destination, bool deletePrevious,
                                                 Progress progressCallback, Platform::CancellationToken token,
                                                 Structure::ReachablePtr expected);

    // Keys whose download came with the wrong content during this run.
    bool IsRejected(Utils::MediaType type, const std::string& key) const { return _rejected.contains({type, key}); }
    void Reject(Utils::MediaType type, const std::string& key) { _rejected.insert({type, key}); }

private:
    Platform::Task<bool> RunJobAsync(ReachableDownload job, std::shared_ptr<std::vector<float>> slots, size_t index,
                                     Platform::CancellationToken token);

    const Network::NetworkConfig& _config;
    std::unique_ptr<Platform::HttpClient> _http;
    std::set<std::pair<Utils::MediaType, std::string>> _rejected;
    Core::Utils::Logging::Log _log;
};

}  // namespace VMR::Core::Systems::Reachables::Logic::Download
