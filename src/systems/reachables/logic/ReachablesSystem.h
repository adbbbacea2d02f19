#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/di/Roles.h"
#include "platform/io/MappedFile.h"
#include "platform/task/Tasks.h"
#include "systems/env/NetworkConfig.h"
#include "systems/persistance/PersistanceSystem.h"
#include "systems/reachables/logic/clean/ReachablesCleanManager.h"
#include "systems/reachables/logic/comparison/ReachablesComparisonManager.h"
#include "systems/reachables/logic/download/ReachablesDownloadManager.h"
#include "systems/reachables/logic/filter/ReachablesFilterManager.h"
#include "systems/reachables/logic/http/ReachablesHttpManager.h"
#include "systems/reachables/logic/selection/ReachablesSelectionManager.h"
#include "systems/reachables/logic/usage/ReachablesUsageManager.h"
#include "systems/video/compatibility/VideoCompatibilityService.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Reachables::Logic {

// The media cache: mirrors the texts and videos of the media file server into the environment's data
// folder. A preparation fetches the library and the chosen manifests and compares them with the local
// ones; a media-type download then fetches what changed; single files are fetched on demand.
// A life of its own: tests and tools make it by hand, and its downloads hold leases on its members.
class ReachablesSystem : public Platform::IInitializable, public Platform::IDisposable, public Platform::LifetimeOwner {
public:
    static constexpr std::string_view LOG = "ReachablesSystem";

    using Progress = Download::ReachablesDownloadManager::Progress;
    using Inject = Platform::Deps<Network::NetworkConfig, Video::VideoCompatibilityService, Persistance::PersistanceSystem>;

    ReachablesSystem(Network::NetworkConfig& config, Video::VideoCompatibilityService& compatibility,
                     Persistance::PersistanceSystem& persistance);
    // Ends its life before its members go, so that no lease or coroutine of it writes them meanwhile.
    ~ReachablesSystem() override;

    void Initialize() override;
    void Dispose() override;

    // Where the video selector puts its sample player: the video system's persistent players host.
    void SetVideoPlayersHost(Selection::Selectors::VideoReachablesSelector::PlayersHost host) { _playersHost = std::move(host); }

    // The megabytes to download, or -1 on failure.
    Platform::Task<float> PrepareAsync(Filter::ReachablesFilterData filterData, Platform::CancellationToken token = {});
    float SizeOf(Utils::MediaType type) const;
    Platform::Task<bool> DownloadMediaTypeAsync(Utils::MediaType mediaType, Progress progressAction = {},
                                                Platform::CancellationToken token = {});
    Platform::Task<bool> DownloadComparisonAsync(Comparison::ReachablesManifestComparisonPtr comparison,
                                                 Progress progressAction = {}, Platform::CancellationToken token = {});
    // Fetches the one file of the key when it is not on disk (a present file is checked first), and adds
    // it to the local manifest. Requests for the same media type and key run one after the other.
    Platform::Task<bool> LazyDownloadAsync(Utils::MediaType type, std::string key, Progress progressCallback = {},
                                           Platform::CancellationToken token = {});

    bool IsMediaTypeReady(Utils::MediaType mediaType) const;
    std::string GetReachableLocalPath(Utils::MediaType type, std::string_view key) const;
    std::string GetReachableRemotePath(Utils::MediaType type, std::string_view key) const;
    std::string GetVideoLocalPath(std::string_view key) const { return GetReachableLocalPath(Utils::MediaType::Video, key); }
    std::string GetTextLocalPath(std::string_view key) const { return GetReachableLocalPath(Utils::MediaType::Text, key); }
    std::string GetVideoRemotePath(std::string_view key) const { return GetReachableRemotePath(Utils::MediaType::Video, key); }
    std::string GetTextRemotePath(std::string_view key) const { return GetReachableRemotePath(Utils::MediaType::Text, key); }
    Structure::ReachablePtr GetLocalReachable(Utils::MediaType type, std::string_view key) const;
    Structure::ReachablePtr GetRemoteReachable(Utils::MediaType type, std::string_view key) const;
    // Keys whose file came with the wrong content during this run: they are not fetched again until the
    // next start.
    bool IsRejected(Utils::MediaType type, const std::string& key) const;
    void ClearAllCache();

    bool IsPrepared() const { return _isPrepared; }
    bool IsReady() const { return _isReady; }
    float TotalSizeMegaBytes() const { return _totalSizeMegaBytes; }
    bool MustDownload() const { return _totalSizeMegaBytes > 0; }

    // The workers, for the video system and tests.
    Selection::ReachablesSelectionManager* SelectionManager() const { return _selection.get(); }
    Download::ReachablesDownloadManager* DownloadManager() const { return _download.get(); }

private:
    // Entries the new manifest lacks that are still right on disk: fetched on demand meanwhile.
    void KeepOnDemandFiles(Structure::ReachablesManifest& newManifest, const Structure::ReachablesManifest* onDisk) const;
    // The manifest the preparation read for the type, while its file is untouched since; null otherwise.
    Structure::ReachablesManifestPtr TakePrepared(Utils::MediaType type, const std::string& discriminant);

    Network::NetworkConfig& _config;
    Video::VideoCompatibilityService& _compatibility;
    Persistance::PersistanceSystem& _persistance;
    Selection::Selectors::VideoReachablesSelector::PlayersHost _playersHost;

    std::unique_ptr<Http::ReachablesHttpManager> _http;
    std::unique_ptr<Download::ReachablesDownloadManager> _download;
    std::unique_ptr<Selection::ReachablesSelectionManager> _selection;
    std::unique_ptr<Filter::ReachablesFilterManager> _filtering;
    std::unique_ptr<Comparison::ReachablesComparisonManager> _comparison;
    std::unique_ptr<Clean::ReachablesCleanManager> _clean;
    std::unique_ptr<Usage::ReachablesUsageManager> _usage;
    Core::Utils::Logging::Log _log{LOG};

    std::unique_ptr<std::vector<Comparison::ReachablesManifestComparisonPtr>> _comparisons;
    std::set<std::pair<Utils::MediaType, std::string>> _lazyDownloads;
    // What the preparation read of each kept manifest, with the file's stamp taken before that read: the
    // download after it reads the file again only when something wrote it meanwhile (a file fetched on demand).
    struct PreparedManifest {
        std::string Discriminant;
        Platform::FileStamp Stamp;
        Structure::ReachablesManifestPtr Manifest;
    };
    std::map<Utils::MediaType, PreparedManifest> _prepared;
    bool _isPrepared = false;
    bool _isReady = false;
    float _totalSizeMegaBytes = 0;
};

}  // namespace VMR::Core::Systems::Reachables::Logic
