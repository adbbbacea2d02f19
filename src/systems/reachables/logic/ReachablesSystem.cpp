/*
 * Prepares, downloads and looks up media files listed in manifests, one manifest per media type.
 * PrepareAsync picks a manifest for each type, compares it with the stored one and keeps the
 * comparisons; DownloadMediaTypeAsync then works through them, and LazyDownloadAsync fetches
 * single files on demand. The usage manager holds the remote and local manifests that all of these
 * paths and the lookups share. Initialize must run before any preparation or download.
 */
#include "systems/reachables/logic/ReachablesSystem.h"

#include "contracts/helpers/StringUtils.h"
#include "systems/reachables/utils/ReachablesConsts.h"
#include "systems/reachables/utils/ReachablesExtensions.h"
#include "systems/reachables/utils/ReachablesPersistance.h"
#include "systems/reachables/utils/ReachablesVerification.h"
#include "utils/FileUtils.h"

namespace VMR::Core::Systems::Reachables::Logic {

using namespace Structure;
using Core::Utils::FileUtils;
using Core::Utils::StringUtils;
using Utils::MediaType;
using Utils::MediaTypeName;
using Utils::ReachablesConsts;
using Utils::ReachablesExtensions;
using Utils::ReachablesPersistance;

namespace {

// Removes its key when the coroutine ends, by whatever return or exception, so that waiting
// callers are released. Keys refers to a set inside the system, hence the check that the owner
// still lives before touching it.
struct LazyLease {
    Platform::Lifetime Owner;
    std::set<std::pair<MediaType, std::string>>& Keys;
    std::pair<MediaType, std::string> Key;
    ~LazyLease() {
        if (Owner.IsAlive()) Keys.erase(Key);
    }
};

}  // namespace

ReachablesSystem::ReachablesSystem(Network::NetworkConfig& config, Video::VideoCompatibilityService& compatibility,
                                   Persistance::PersistanceSystem& persistance)
    : _config(config), _compatibility(compatibility), _persistance(persistance) {}

// The order matters: the selection manager takes a reference to the download manager, and the
// comparison manager one to the filtering manager.
void ReachablesSystem::Initialize() {
    _http = std::make_unique<Http::ReachablesHttpManager>(_config);
    _download = std::make_unique<Download::ReachablesDownloadManager>(_config);
    _selection = std::make_unique<Selection::ReachablesSelectionManager>(
        _config, *_download, _compatibility, _persistance, [this]() -> Platform::Transform* {
            // The host is looked up at each call, so it may be set after Initialize.
            return _playersHost ? _playersHost() : nullptr;
        });
    _filtering = std::make_unique<Filter::ReachablesFilterManager>();
    _comparison = std::make_unique<Comparison::ReachablesComparisonManager>(*_filtering);
    _clean = std::make_unique<Clean::ReachablesCleanManager>();
    _usage = std::make_unique<Usage::ReachablesUsageManager>();
}

// The lifetime ends before the members are destroyed, so a lease or a waiting poll that runs later
// no longer touches the key set.
ReachablesSystem::~ReachablesSystem() { EndLifetime(); }

void ReachablesSystem::Dispose() {
    EndLifetime();
    // Dispose may come before Initialize, when there is no HTTP manager yet.
    if (_http) _http->Dispose();
}

// Returns the total download size in megabytes, or -1 on failure; 0 is a valid total. One media
// type that fails ends the whole preparation.
Platform::Task<float> ReachablesSystem::PrepareAsync(Filter::ReachablesFilterData filterData, Platform::CancellationToken token) {
    // Every await may outlive the system (a quit during the preparation): nothing of it is touched then.
    _filtering->SetFilterData(std::move(filterData));
    // Manifests remembered by an earlier preparation must not be taken for this one.
    _prepared.clear();
    const auto library = co_await _http->FetchRemoteLibraryAsync(token);
    auto selection = std::make_shared<Selection::ReachablesSelection>();
    const auto saved = co_await ReachablesPersistance::ReadSelectionAsync(token);
    _comparisons = std::make_unique<std::vector<Comparison::ReachablesManifestComparisonPtr>>();
    float total = 0;
    if (!library || library->Content.empty()) {
        _log.Error("Failed to fetch remote library!");
        co_return -1.0f;
    }
    std::vector<MediaType> types;
    for (const auto& [mediaType, shelf] : library->Content) {
        if (!shelf) continue;
        const auto typeName = std::string(MediaTypeName(mediaType));
        std::string discriminant;
        const auto locator = saved ? saved->Get(mediaType) : nullptr;
        // The saved choice is reused only while the shelf's checksum is unchanged and the shelf
        // still lists that manifest. Otherwise the selection manager chooses again.
        if (locator && locator->Checksum == shelf->Checksum && !StringUtils::IsBlank(locator->ManifestDiscriminant) &&
            std::find(shelf->Manifests.begin(), shelf->Manifests.end(), locator->ManifestDiscriminant) != shelf->Manifests.end())
            discriminant = locator->ManifestDiscriminant;
        else
            discriminant = co_await _selection->SelectAsync(shelf, token);
        if (StringUtils::IsBlank(discriminant)) {
            _log.Error("Failed to select a manifest for media type " + typeName + "!");
            co_return -1.0f;
        }
        auto text = co_await _http->FetchRemoteManifestTextAsync(mediaType, discriminant, token);
        if (text.empty()) {
            _log.Error("Failed to fetch remote manifest for media type " + typeName + "!");
            co_return -1.0f;
        }
        // Taken before the read: a file written since is read again by the download.
        const auto stamp = Platform::RegularFileStamp(ReachablesManifest::GetLocalFilePath(mediaType, discriminant));
        // Both manifests are parsed in one worker job; their lines come in the order of a parse on the loop.
        auto parsed = co_await ReachablesPersistance::ParseBesideStoredAsync(std::move(text), mediaType, discriminant, token);
        const auto remote = ReachablesPersistance::TakeReceived(std::move(parsed.first));
        if (!remote) {
            _http->ReportUnparsedManifest(mediaType, discriminant);
            _log.Error("Failed to fetch remote manifest for media type " + typeName + "!");
            co_return -1.0f;
        }
        // A new choice replaces the manifest of an earlier preparation.
        _usage->ReplaceRemote(mediaType, remote);
        auto local = ReachablesPersistance::TakeStored(mediaType, discriminant, std::move(parsed.second));
        // After a cancellation the comparison runs without a stored manifest, and nothing is
        // remembered for this type.
        if (token.IsCancellationRequested()) local = nullptr;
        // Lets DownloadComparisonAsync skip a second read of the same file, provided its stamp has
        // not changed by then.
        if (stamp && local) _prepared[mediaType] = {discriminant, *stamp, local};
        auto comparison = _comparison->CompareManifests(*remote, local.get());
        total += comparison->DownloadSize();
        _comparisons->push_back(std::move(comparison));
        // The shelf's checksum is saved with the choice so that the next preparation can tell
        // whether the shelf has changed.
        selection->Selections[mediaType] =
            std::make_shared<Selection::ReachablesManifestLocator>(Selection::ReachablesManifestLocator{shelf->Checksum, discriminant});
        _clean->CleanSelection(mediaType, discriminant);
        types.push_back(mediaType);
    }
    _clean->CleanMediaTypes(types);
    // The local manifests come back through ReplaceLocal, when each comparison is downloaded.
    _usage->ClearLocal();
    _clean->CleanOldReachablesFolder();
    const bool selectionSaved = co_await ReachablesPersistance::SaveSelectionAsync(selection, token);
    // A selection that could not be saved does not fail the preparation; the total is still
    // returned.
    if (!selectionSaved) _log.Error("Failed to write selection!");
    _totalSizeMegaBytes = total;
    _isPrepared = true;
    co_return total;
}

float ReachablesSystem::SizeOf(MediaType type) const {
    float size = 0;
    // There are no comparisons before the first preparation, and the size is then 0.
    if (!_comparisons) return size;
    for (const auto& comparison : *_comparisons)
        if (comparison && comparison->MediaType == type) size += comparison->DownloadSize();
    return size;
}

Platform::Task<bool> ReachablesSystem::DownloadMediaTypeAsync(MediaType mediaType, Progress progressAction,
                                                              Platform::CancellationToken token) {
    if (!_isPrepared) {
        _log.Info("Not prepared yet!");
        co_return false;
    }
    if (!_comparisons || _comparisons->empty()) co_return false;
    Comparison::ReachablesManifestComparisonPtr comparison;
    for (const auto& candidate : *_comparisons)
        if (candidate && candidate->MediaType == mediaType) {
            comparison = candidate;
            break;
        }
    // A media type without a comparison passes null, which gives false; the readiness below is
    // worked out all the same.
    const bool result = co_await DownloadComparisonAsync(comparison, std::move(progressAction), token);
    // Ready means that every compared type has a local manifest: with three compared types and two
    // local manifests the system is not ready. The result of this one download does not enter into
    // it.
    bool ready = true;
    for (const auto& candidate : *_comparisons)
        if (candidate && !_usage->ContainsLocally(candidate->MediaType)) ready = false;
    _isReady = ready;
    if (ready) _log.Info("All reachables downloaded, system is ready!");
    co_return result;
}

// Carries entries over into the new manifest that the comparison did not know of. An entry is kept
// only if the remote manifest still lists the same record and its file on disk is valid.
void ReachablesSystem::KeepOnDemandFiles(ReachablesManifest& newManifest, const ReachablesManifest* onDisk) const {
    const auto remote = _usage->GetRemoteManifest(newManifest.MediaType);
    if (!remote) return;
    auto keep = [&](const ReachablesManifest* source) {
        // A source with another discriminant belongs to a different choice of manifest and is
        // ignored as a whole.
        if (!source || source->Discriminant != newManifest.Discriminant) return;
        for (const auto& catalog : source->Catalogs) {
            if (!catalog) continue;
            for (const auto& [key, reachable] : catalog->Content) {
                // What the new manifest already lists takes precedence, which also stops the
                // second source from repeating entries of the first.
                if (!reachable || newManifest.GetReachable(key)) continue;
                const auto remoteCatalog = remote->GetCatalog(catalog->Name);
                const auto remoteReachable = remoteCatalog ? remoteCatalog->GetReachable(key) : nullptr;
                // An entry whose remote record has changed is left out, since its file is an
                // outdated one.
                if (!remoteReachable || !remoteReachable->SameRecord(*reachable)) continue;
                if (!ReachablesExtensions::IsValidFile(remoteReachable->GetLocalFilePath())) continue;
                auto target = newManifest.GetCatalog(catalog->Name);
                // A new catalog is attached only after it has received an entry, so no empty
                // catalog is added.
                const bool created = !target;
                if (created) {
                    target = std::make_shared<ReachablesCatalog>(catalog->Name);
                    // The weak reference works only if a shared pointer owns the new manifest.
                    target->Parent = newManifest.weak_from_this();
                }
                // A new object is made, so the source manifest and the new one do not share
                // entries.
                target->Add(key, std::make_shared<Reachable>(reachable->Filename, reachable->SizeMegaBytes, reachable->Checksum));
                if (created) newManifest.Add(target);
            }
        }
    };
    // The manifest in memory goes first, then the one read from disk.
    keep(_usage->GetLocalManifest(newManifest.MediaType).get());
    keep(onDisk);
}

// Hands out a remembered manifest at most once: the entry is erased even when the discriminant or
// the stamp does not match. Null tells the caller to read the file itself.
ReachablesManifestPtr ReachablesSystem::TakePrepared(MediaType type, const std::string& discriminant) {
    const auto found = _prepared.find(type);
    if (found == _prepared.end()) return nullptr;
    // Moved out first, because erasing the entry invalidates the iterator.
    PreparedManifest prepared = std::move(found->second);
    _prepared.erase(found);
    if (prepared.Discriminant != discriminant) return nullptr;
    const auto stamp = Platform::RegularFileStamp(ReachablesManifest::GetLocalFilePath(type, discriminant));
    // A file written or removed since the preparation has a different stamp or none, and the
    // remembered manifest is then not used.
    return stamp == prepared.Stamp ? prepared.Manifest : nullptr;
}

Platform::Task<bool> ReachablesSystem::DownloadComparisonAsync(Comparison::ReachablesManifestComparisonPtr comparison,
                                                               Progress progressAction, Platform::CancellationToken token) {
    if (!comparison) co_return false;
    const auto type = comparison->MediaType;
    auto [failures, newManifest] = co_await _download->DownloadAsync(comparison, std::move(progressAction), token);
    bool saved = false;
    if (newManifest) {
        // Files fetched on demand while this download ran are listed on disk, not in the comparison.
        auto onDisk = TakePrepared(type, newManifest->Discriminant);
        // The file still holds what the preparation read: when the download changed nothing, there is
        // nothing to write.
        const bool untouched = onDisk != nullptr;
        if (!onDisk) onDisk = co_await ReachablesPersistance::ReadManifestAsync(type, newManifest->Discriminant, token);
        KeepOnDemandFiles(*newManifest, onDisk.get());
        // Must follow KeepOnDemandFiles, so that the manifest given to the cleaner also lists the
        // files fetched on demand.
        _clean->CleanManifest(newManifest.get());
        // Lookups see the new manifest from here on, even if writing it fails afterwards.
        _usage->ReplaceLocal(type, newManifest);
        if (untouched && newManifest->SameContent(*onDisk)) {
            // Skipping the write must not turn a cancelled download into a success.
            token.ThrowIfCancellationRequested();
            saved = true;
        } else {
            saved = co_await _usage->WriteAsync(newManifest, token);
        }
    }
    // All three conditions are needed: with 2 failed files the result is false, even though the
    // manifest was saved.
    const bool success = newManifest && saved && failures == 0;
    _log.Info("Reachables download of " + std::string(MediaTypeName(type)) + " ended with " +
              (success ? std::string("success") : std::to_string(failures) + " failure(s)") + ".");
    co_return success;
}

// Allows one transfer at a time for each pair of type and key. A second caller for the same pair
// waits for the first instead of starting its own.
Platform::Task<bool> ReachablesSystem::LazyDownloadAsync(MediaType type, std::string key, Progress progressCallback,
                                                         Platform::CancellationToken token) {
    const std::pair<MediaType, std::string> lazyKey{type, key};
    if (_lazyDownloads.contains(lazyKey)) {
        auto& keys = _lazyDownloads;
        // It polls past the system's end too: it reads the keys only while the system lives.
        std::function<bool()> busy = [&keys, lazyKey, owner = Platform::LifetimeOf(*this)] { return owner.IsAlive() && keys.contains(lazyKey); };
        co_await Platform::WaitWhile(std::move(busy), token);
        // The waiting caller reports whether the file is now listed locally, not what the first
        // call returned.
        co_return static_cast<bool>(_usage->GetLocal(type, key));
    }
    // No co_await lies between the check above and this insert, so no other coroutine on the same
    // loop can slip in with the same key.
    _lazyDownloads.insert(lazyKey);
    LazyLease lease{Platform::LifetimeOf(*this), _lazyDownloads, lazyKey};
    const auto typeName = std::string(MediaTypeName(type));
    const auto remote = _usage->GetRemote(type, key);
    // A key that the remote manifest does not list cannot be fetched; the lease frees it on
    // return.
    if (!remote) co_return false;
    if (_download->IsRejected(type, key)) {
        _log.Error("Failed to lazy download " + key + " of type " + typeName + "!");
        co_return false;
    }
    const auto result = co_await _download->TransferAsync(remote->GetRemoteFilePath(_config.Current().Reachables),
                                                          remote->GetLocalFilePath(), false, std::move(progressCallback),
                                                          token, remote);
    // Remembered so that later calls for this key stop at the check above without a new transfer.
    if (result == Download::DownloadResult::Rejected) _download->Reject(type, key);
    // A file that is already present counts as success too, as it may still be missing from the
    // local manifest.
    if (result != Download::DownloadResult::Downloaded && result != Download::DownloadResult::Present) {
        _log.Error("Failed to lazy download " + key + " of type " + typeName + "!");
        co_return false;
    }
    // The entry has to be in the local manifest before that manifest is written below.
    if (!_usage->AddLocal(key, remote)) {
        _log.Error("Failed to lazy add " + key + " of type " + typeName + "!");
        co_return false;
    }
    const bool written = co_await _usage->WriteLocalAsync(type, token);
    if (!written) {
        _log.Error("Failed to lazy write " + key + " of type " + typeName + "!");
        co_return false;
    }
    co_return true;
}

// Answers false before Initialize, when there is no usage manager.
bool ReachablesSystem::IsMediaTypeReady(MediaType mediaType) const { return _usage && _usage->ContainsLocally(mediaType); }

// The empty text means that the key is not listed locally.
std::string ReachablesSystem::GetReachableLocalPath(MediaType type, std::string_view key) const {
    const auto reachable = GetLocalReachable(type, key);
    return reachable ? reachable->GetLocalFilePath() : std::string();
}

std::string ReachablesSystem::GetReachableRemotePath(MediaType type, std::string_view key) const {
    const auto reachable = GetRemoteReachable(type, key);
    return reachable ? reachable->GetRemoteFilePath(_config.Current().Reachables) : std::string();
}

// Null before Initialize; the path methods turn that into empty text.
ReachablePtr ReachablesSystem::GetLocalReachable(MediaType type, std::string_view key) const {
    return _usage ? _usage->GetLocal(type, key) : nullptr;
}

ReachablePtr ReachablesSystem::GetRemoteReachable(MediaType type, std::string_view key) const {
    return _usage ? _usage->GetRemote(type, key) : nullptr;
}

bool ReachablesSystem::IsRejected(MediaType type, const std::string& key) const {
    return _download && _download->IsRejected(type, key);
}

// Deletes the files on disk only; the manifests held in memory stay as they are.
void ReachablesSystem::ClearAllCache() {
    if (!FileUtils::TryDeleteDirectory(ReachablesConsts::ROOT_DIRECTORY())) _log.Error("Failed to clear cache!");
}

}  // namespace VMR::Core::Systems::Reachables::Logic
