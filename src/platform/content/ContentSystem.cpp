/*
 * Serves keyed assets, groups and scenes from bundles that are listed in a catalogue, downloaded
 * into a cache folder, checked by size and SHA-256 and mapped into memory. A public call makes an
 * operation, starts a coroutine that works on it over later frames and returns a handle; Finish
 * settles the result and wakes whoever waits. Loads first make sure a catalogue is there, then
 * take counted holds on a bundle and its dependencies, and Release gives those holds back. A
 * bundle without holds passes through an unused and then a parked list, from which a later load
 * can take it back before its memory goes.
 */
#include "platform/content/ContentSystem.h"

#include <boost/json.hpp>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/core/FreedMemory.h"
#include "platform/core/PlatformLog.h"
#include "platform/engine/Engine.h"
#include "platform/net/HttpClient.h"
#include "platform/task/Awaiters.h"
#include "platform/io/FileBytes.h"
#include "platform/io/MappedFile.h"

namespace VMR::Platform {

namespace fs = std::filesystem;
using Detail::ContentOperation;
using OperationPtr = std::shared_ptr<ContentOperation>;

namespace {

constexpr std::string_view LOG = "ContentSystem | ";

std::string ReadFile(const fs::path& path, bool& ok) {
    std::string bytes;
    ok = ReadFileInto(path, bytes);
    return bytes;
}

// Size comes first and modification time second; later code reads stamp.first as the size, so the
// order must not change.
std::pair<int64_t, int64_t> Pair(const FileStamp& stamp) { return {stamp.Size, stamp.Written}; }

// A file's size and modification time; -1 for both when it cannot be read.
std::pair<int64_t, int64_t> StampOf(const fs::path& path) {
    const auto stamp = RegularFileStamp(path);
    return stamp ? Pair(*stamp) : std::pair<int64_t, int64_t>{-1, -1};
}

// A file that already holds the bytes is left in place: most starts keep the same catalogue and records.
// It is compared mapped, with nothing copied.
bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    // file_size reports a failure through ec, so ec is tested after the call within the same
    // condition. A missing file therefore goes on to be written. The equal size is a cheap test
    // that spares the mapping whenever the lengths differ.
    if (fs::file_size(path, ec) == bytes.size() && !ec) {
        std::string mapError;
        // The mapping lives only in this block, so it is let go before the rename below replaces
        // the file. If the file cannot be mapped, it is simply written again.
        const auto kept = MappedFile::Open(path, mapError);
        if (kept && kept->Bytes() == bytes) return true;
    }
    fs::create_directories(path.parent_path(), ec);
    fs::path temporary = path;
    temporary += ".tmp";
    {
        // The inner block closes the stream before the rename. A file that could not be opened and
        // a write that failed both show at the flush, so neither needs a check of its own, and the
        // target is still untouched then.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) return false;
    }
    fs::rename(temporary, path, ec);
    if (ec) fs::remove(temporary, ec);
    return !ec;
}

// A checked bundle's picture sizes as its record keeps them; none when absent (a record written before
// sizes were kept) or malformed, so that they are measured again.
std::optional<ContentBundle::PictureSizes> ReadPictureSizes(const boost::json::object& entry) {
    const auto* pictures = entry.if_contains("pictures");
    if (!pictures || !pictures->is_object()) return std::nullopt;
    ContentBundle::PictureSizes sizes;
    // One bad entry discards the whole set, since a partial set would pass for a complete one. For
    // example [64, 32] is kept, while [64, 0] or [64] makes the function return nothing for the
    // bundle.
    for (const auto& [file, value] : pictures->as_object()) {
        const auto* pair = value.if_array();
        if (!pair || pair->size() != 2 || !(*pair)[0].is_int64() || !(*pair)[1].is_int64()) return std::nullopt;
        const int64_t width = (*pair)[0].as_int64();
        const int64_t height = (*pair)[1].as_int64();
        // The upper bound keeps the casts to int below from losing digits; the lower one refuses
        // sizes no picture can have.
        if (width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX) return std::nullopt;
        sizes.emplace(std::string(file), ContentBundle::PictureSize{static_cast<int>(width), static_cast<int>(height)});
    }
    return sizes;
}

// Keeps everything up to and including the last slash, so that a file name can be appended:
// "a/b/list.json" gives "a/b/". Text without a slash is taken as the folder itself, so "a" gives
// "a/".
std::string FolderOf(const std::string& url) {
    const size_t slash = url.rfind('/');
    return slash == std::string::npos ? url + "/" : url.substr(0, slash + 1);
}

}  // namespace

std::string_view ToString(ContentStatus status) {
    switch (status) {
        case ContentStatus::None: return "None";
        case ContentStatus::Succeeded: return "Succeeded";
        case ContentStatus::Failed: return "Failed";
    }
    return "None";
}

// An empty handle yields a shared empty string, so the returned reference is valid without an
// operation. Otherwise it points into the operation and lasts no longer than that does.
const std::string& ContentHandle::Error() const {
    static const std::string none;
    return _operation ? _operation->Error : none;
}

const std::string& ContentHandle::SceneName() const {
    static const std::string none;
    return _operation ? _operation->SceneName : none;
}

// An empty handle gives a task that has already ended with false, so awaiting it goes straight on
// instead of hanging.
Task<bool> ContentHandle::Completion() const {
    if (!_operation) return Task<bool>::FromResult(false);
    return _operation->Completion.GetTask();
}

// Members are initialised in the order of their declaration, so _options must stay declared before
// the two folders, which are built from it and not from the moved-from parameter.
ContentSystem::ContentSystem(Options options)
    : _options(std::move(options)),
      _localDataFolder((fs::path(_options.PersistentFolder) / LOCAL_DATA_FOLDER).string()),
      _cacheFolder((fs::path(_options.PersistentFolder) / CACHE_FOLDER).string()),
      _http(std::make_unique<HttpClient>()),
      _lifetime(std::make_unique<CancellationTokenSource>()) {}

ContentSystem::~ContentSystem() { ShutDown(); }

// Cancels the token first, so that coroutines waiting on a frame or a download stop, then ends the
// operations still running. An operation that is Done is skipped, which lets the destructor call
// this again after an explicit call.
void ContentSystem::ShutDown() {
    _lifetime->Cancel();
    // Operations still running end with the system: a caller waiting on one resumes canceled instead of
    // waiting for good, since its handle would keep the wait and the operation alive together.
    std::vector<OperationPtr> running;
    // The running operations are gathered with strong references before any is completed.
    // Completing one can set off code that releases handles and so erases from _live, which must
    // not happen under this loop.
    for (const auto& [id, weak] : _live)
        if (auto operation = weak.lock(); operation && !operation->Done) running.push_back(std::move(operation));
    for (const OperationPtr& operation : running) {
        operation->Status = ContentStatus::Failed;
        operation->Error = "the content system was shut down";
        operation->Done = true;
        // Completed last, so that whoever resumes finds Status, Error and Done already set.
        operation->Completion.TrySetCanceled();
    }
}

std::string ContentSystem::LocalDataFolder() const { return _localDataFolder; }

std::string ContentSystem::CacheFolder() const { return _cacheFolder; }

// Used only once the file was found a plain name (one segment), so the folder and the name make the path
// as a path join would, without splitting the folder into its parts at each call.
std::string ContentSystem::CachePathOf(const ContentBundleInfo& bundle) const {
    std::string path;
    path.reserve(_cacheFolder.size() + 1 + bundle.File.size());
    path += _cacheFolder;
    path += fs::path::preferred_separator;
    path += bundle.File;
    return path;
}

// Builds an index from key to assets as linked lists of positions. For keys A, B, A the chain of A
// has First 0 and Last 2, and _nextOfKey is {2, NO_ASSET, NO_ASSET}. The positions refer to
// _catalog->Assets, so the catalogue must be replaced through this method and its asset list left
// unchanged afterwards. Walking a chain gives the assets in catalogue order.
void ContentSystem::UseCatalog(ContentCatalog catalog) {
    _catalog = std::move(catalog);
    const auto& assets = _catalog->Assets;
    _assetsByKey.clear();
    _assetsByKey.reserve(assets.size());
    _nextOfKey.assign(assets.size(), NO_ASSET);
    for (std::uint32_t at = 0; at < assets.size(); ++at) {
        AssetChain& chain = _assetsByKey[assets[at].Key];
        if (chain.First == NO_ASSET) chain.First = at;
        else _nextOfKey[chain.Last] = at;
        chain.Last = at;
    }
}

// Starts a walk: callers go on with _nextOfKey until NO_ASSET, which is also the answer for an
// unknown key.
std::uint32_t ContentSystem::FirstOfKey(std::string_view key) const {
    const auto found = _assetsByKey.find(key);
    return found == _assetsByKey.end() ? NO_ASSET : found->second.First;
}

// Writes two lower-case digits per byte, high half first: 0xAF becomes "af". The result is
// compared as text with the catalogue's digest, so the case matters. A failed digest gives an
// empty string.
std::string ContentSystem::Sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        text.push_back(HEX[digest[i] >> 4]);
        text.push_back(HEX[digest[i] & 0xF]);
    }
    return text;
}

OperationPtr ContentSystem::Begin(std::string kind, std::string key) {
    // A finished load that is never released leaves its entry once its last handle goes; sweeping them
    // whenever the table has doubled keeps it within twice what is still held, at a constant cost per call.
    if (_live.size() >= _sweepAt) {
        std::erase_if(_live, [](const auto& entry) { return entry.second.expired(); });
        // With 300 entries left, the next sweep waits for 600, unless MIN_SWEEP is higher. The
        // lower bound keeps a nearly empty table from being swept at almost every call.
        _sweepAt = std::max(MIN_SWEEP, 2 * _live.size());
    }
    auto operation = std::make_shared<ContentOperation>();
    operation->Id = ++_nextId;
    operation->Kind = std::move(kind);
    operation->Key = std::move(key);
    // The table holds weak references, so being listed does not keep an operation alive; its
    // coroutine and its handles do.
    _live[operation->Id] = operation;
    return operation;
}

// Records the outcome, logs a failure, gives back the holds of an operation released meanwhile,
// and completes the task last, so that a resumed waiter sees the final state. Failure reaches the
// waiter as false, not as an exception, with the reason in Error. Percent reaches 1 only on
// success.
void ContentSystem::Finish(const OperationPtr& operation, ContentStatus status, std::string error) {
    operation->Status = status;
    operation->Error = std::move(error);
    if (status == ContentStatus::Succeeded) operation->Percent = 1.0f;
    operation->Done = true;
    if (status == ContentStatus::Failed && !operation->Error.empty())
        PlatformLog::Warning(std::string(LOG) + operation->Kind + " '" + operation->Key + "' failed: " + operation->Error);
    // Released while it ran: what it loaded goes now.
    if (operation->Released) {
        // Release left the entry and the holds alone while the operation ran, so they are dealt
        // with here. Erasing an id that is already gone does nothing, which RunUnloadSceneAsync
        // relies on.
        _live.erase(operation->Id);
        DropHolds(*operation);
        operation->Assets.clear();
    }
    operation->Completion.TrySetResult(status == ContentStatus::Succeeded);
}

// Names what callers still have to release. An operation released while running is left out,
// although it stays in _live until it finishes, and so is one whose last handle has gone.
std::vector<std::string> ContentSystem::LiveHandles() const {
    std::vector<std::string> live;
    for (const auto& [id, weak] : _live) {
        auto operation = weak.lock();
        if (!operation || operation->Released) continue;
        live.push_back(operation->Kind + " " + operation->Key);
    }
    return live;
}

// Bundles without holds still count until UnloadUnusedAssetsAsync moves them on; parked ones do
// not. A bundle that is loaded again while its old copy waits is taken from the waiting list by
// TakeFreed, so the lists do not share it.
std::vector<std::string> ContentSystem::LoadedBundles() const {
    std::vector<std::string> names;
    for (const auto& [name, loaded] : _loaded) names.push_back(name);
    for (const auto& freed : _unused) names.push_back(freed.Bundle->Name());
    return names;
}

size_t ContentSystem::LiveTextures() const {
    size_t live = 0;
    for (const auto& [name, loaded] : _loaded) live += loaded.Bundle->LiveTextures();
    for (const auto& freed : _unused) live += freed.Bundle->LiveTextures();
    return live;
}

// The sum comes from the bundles currently loaded or unused, so it is not a running total: it can
// fall once a bundle leaves both lists.
int ContentSystem::PictureHeaderReads() const {
    int reads = 0;
    for (const auto& [name, loaded] : _loaded) reads += loaded.Bundle->HeaderReads();
    for (const auto& freed : _unused) reads += freed.Bundle->HeaderReads();
    return reads;
}

// Looks only at bundles with holds. An empty FilePath in the result means that none of them knows
// the font.
ContentFontFile ContentSystem::FontFileOf(const FontAsset* font) const {
    for (const auto& [name, loaded] : _loaded)
        if (auto file = loaded.Bundle->FontFileOf(font); !file.FilePath.empty()) return file;
    return {};
}

// Judges by holds and not by memory: an asset counts as released as soon as its bundle leaves
// _loaded, even while that bundle still waits in _unused. A pointer that no loaded bundle holds,
// null or unrelated ones included, is judged by the same search.
bool ContentSystem::IsReleased(const void* asset) const {
    for (const auto& [name, loaded] : _loaded)
        if (loaded.Bundle->Holds(asset)) return false;
    return true;
}

// Gives back what a finished operation holds. A second release only logs, so bundles shared with
// other operations do not lose a hold twice. For a running operation just the flag is set, and
// Finish does the rest; its bundles thus stay held while its coroutine still uses them.
void ContentSystem::Release(const ContentHandle& handle) {
    if (!handle._operation) return;
    ContentOperation& operation = *handle._operation;
    if (operation.Released) {
        PlatformLog::Warning(std::string(LOG) + "the handle of " + operation.Kind + " '" + operation.Key +
                             "' was released already");
        return;
    }
    operation.Released = true;
    // A running one stays listed until it finishes: the system's end still ends it, so that whoever waits on
    // it resumes.
    if (!operation.Done) return;
    _live.erase(operation.Id);
    DropHolds(operation);
    operation.Assets.clear();
}

// Takes one hold off for each name in Held. A name may be listed more than once, as when two
// bundles of a group share a dependency, and each entry matches one increment in HoldBundlesAsync.
// With two holds the first drop leaves the bundle loaded, and the second moves it to _unused.
// Clearing Held at the end makes another call harmless.
void ContentSystem::DropHolds(ContentOperation& operation) {
    for (const std::string& name : operation.Held) {
        auto found = _loaded.find(name);
        if (found == _loaded.end()) continue;
        if (--found->second.Holds > 0) continue;
        found->second.Bundle->MarkReleased();
        // The bundle is moved out before its entry is erased, because the erase would destroy it.
        // Its stamp goes along, so that TakeFreed can tell whether the file has changed since.
        _unused.push_back({std::move(found->second.Bundle), found->second.Stamp});
        _loaded.erase(found);
    }
    operation.Held.clear();
}

// Frees in two steps. Unused bundles are reopened, which drops what they made, and are parked in
// place of those parked by the previous change; a call with nothing unused empties the parked
// list. In both cases a delayed clean-up starts that lets the parked bundles go later.
Task<> ContentSystem::UnloadUnusedAssetsAsync() {
    // Between scenes: the scene left has just freed its objects; nothing to free costs no frame.
    if (!_unused.empty()) {
        // The system may go during the frame: the wait then ends canceled without touching it.
        co_await NextFrame(_lifetime->Token());
        // What they made goes now; their reads replace those of the change before.
        std::vector<FreedBundle> parked;
        // The list is read only after the frame, since during it a load may have taken a bundle
        // back or a release may have added one.
        parked.reserve(_unused.size());
        for (FreedBundle& freed : _unused) parked.push_back({ContentBundle::Reopen(std::move(freed.Bundle)), freed.Stamp});
        _unused.clear();
        _parked = std::move(parked);
    } else {
        _parked.clear();
    }
    ReturnWhenSettledAsync(++_sceneChanges).Forget();
}

// Acts only for the newest scene change. If change 5 comes while the wait of change 4 still runs,
// that wait finds 5 in _sceneChanges and ends, so a quick run of changes gives memory back once,
// after the last. Parked bundles are dropped before FreedMemory::Return, so that their memory is
// part of what it can give back.
Task<> ContentSystem::ReturnWhenSettledAsync(uint64_t change) {
    co_await DelayFrame(SETTLED_FRAMES, _lifetime->Token());
    if (change != _sceneChanges) co_return;
    _parked.clear();
    FreedMemory::Return();
}

// Looks for a bundle that lost its holds, first among the unused and then among the parked. It is
// reused only if the file on disk still has the stamp it was opened with, the size is the
// catalogue's and the record confirms the catalogue's digest. A vanished file has the stamp {-1,
// -1} and fails the first test. The entry leaves its list either way; on failure the old copy is
// destroyed and the caller maps the file anew. The stamp parameter is set only on success.
std::unique_ptr<ContentBundle> ContentSystem::TakeFreed(const ContentBundleInfo& bundle, std::pair<int64_t, int64_t>& stamp) {
    for (auto* list : {&_unused, &_parked}) {
        const auto found = std::find_if(list->begin(), list->end(), [&](const FreedBundle& freed) { return freed.Bundle->Name() == bundle.Name; });
        if (found == list->end()) continue;
        FreedBundle freed = std::move(*found);
        list->erase(found);
        // A file replaced or touched since is read again, as any other.
        if (StampOf(CachePathOf(bundle)) != freed.Stamp || freed.Stamp.first != bundle.Bytes ||
            !IsVerified(bundle.Name, freed.Stamp, bundle.Sha256))
            return nullptr;
        stamp = freed.Stamp;
        return ContentBundle::Reopen(std::move(freed.Bundle));
    }
    return nullptr;
}

// Delays a load by the number of frames set for its key; no entry, or a count of zero or less,
// costs no frame. The key is taken by reference, so the caller must keep it alive until the wait
// ends, as a coroutine awaiting this directly does.
Task<> ContentSystem::WaitForHeldKey(const std::string& key) {
    auto held = _heldKeys.find(key);
    if (held == _heldKeys.end() || held->second <= 0) co_return;
    const int frames = held->second;
    co_await DelayFrame(frames, _lifetime->Token());
}

ContentHandle ContentSystem::InitializeAsync() {
    auto operation = Begin("initialize", _options.CatalogUrl);
    // Noted before the work starts, so that EnsureInitializedAsync can join this run instead of
    // starting a second download.
    _initializing = operation;
    RunInitializeAsync(operation).Forget();
    return ContentHandle(operation);
}

// Joins a running initialisation or starts its own. After a failed one the catalogue is still
// missing and the operation is Done, so the next call tries again. The answer rests on the
// catalogue being there, not on how the awaited operation ended.
Task<bool> ContentSystem::EnsureInitializedAsync() {
    if (_catalog) co_return true;
    ContentHandle own;
    OperationPtr running = _initializing.lock();
    if (!running || running->Done) {
        own = InitializeAsync();
        running = own._operation;
    }
    // Ends canceled when the system goes meanwhile, before anything of it is touched.
    const ContentHandle initialization(running);
    co_await initialization.Completion();
    // An operation started here has no caller to release it, so it is released at once; otherwise
    // it would show among the live handles.
    if (own.IsValid()) Release(own);
    co_return _catalog.has_value();
}

// Tries the configured address first and the copy on disk second. An empty address goes straight
// to the copy. Waiting a frame first lets the caller have its handle before any work is done, as
// in the other Run methods.
Task<> ContentSystem::RunInitializeAsync(OperationPtr operation) {
    CancellationToken token = _lifetime->Token();
    co_await NextFrame(token);
    if (_catalog) {
        Finish(operation, ContentStatus::Succeeded);
        co_return;
    }
    std::string reason = "no catalogue address";
    if (!_options.CatalogUrl.empty()) {
        HttpRequest request = HttpRequest::Get(_options.CatalogUrl);
        request.TimeoutSeconds = 30.0;
        HttpResponse response = co_await _http->SendAsync(std::move(request), token);
        // Another initialisation ended meanwhile: loads hold entries of its catalogue across their
        // downloads, so it is not replaced under them.
        if (_catalog) {
            Finish(operation, ContentStatus::Succeeded);
            co_return;
        }
        if (response.IsSuccessStatus()) {
            // The answer is parsed before it is stored, so an invalid one never replaces the last
            // good copy. Failing to store it costs only the offline start and does not fail the
            // initialisation.
            auto parsed = ContentCatalog::Parse(response.Body, reason);
            if (parsed) {
                UseCatalog(std::move(*parsed));
                if (!WriteFileAtomically(fs::path(LocalDataFolder()) / CATALOG_FILE, response.Body))
                    PlatformLog::Warning(std::string(LOG) + "the catalogue could not be kept for offline starts");
                Finish(operation, ContentStatus::Succeeded);
                co_return;
            }
            reason = "the catalogue is invalid: " + reason;
        } else {
            reason = response.HasResponse() ? "the catalogue answered " + std::to_string(response.Status)
                                            : "the catalogue is unreachable: " + response.ErrorMessage;
        }
    }
    // The last good catalogue serves an offline start.
    bool read = false;
    const std::string kept = ReadFile(fs::path(LocalDataFolder()) / CATALOG_FILE, read);
    std::string keptError;
    if (read) {
        if (auto parsed = ContentCatalog::Parse(kept, keptError)) {
            PlatformLog::Warning(std::string(LOG) + reason + "; the last catalogue kept here is used");
            UseCatalog(std::move(*parsed));
            Finish(operation, ContentStatus::Succeeded);
            co_return;
        }
    }
    // Reports why the download did not serve, even if a kept copy was found but could not be
    // parsed.
    Finish(operation, ContentStatus::Failed, reason);
}

std::string ContentSystem::BundleDigest(std::string_view bytes) {
    ++_bundleDigests;
    return Sha256Hex(bytes);
}

// Tells whether a file with this stamp was digested before and matched this very digest, which
// spares hashing it again. Size, time and digest must all agree: the same size with a newer time
// gives false, and so does a new digest in the catalogue.
bool ContentSystem::IsVerified(const std::string& name, const std::pair<int64_t, int64_t>& stamp, const std::string& sha256) {
    if (!_verifiedRead) {
        // Set before the read, so the record is read from disk once, even if it is missing or
        // malformed. From then on _verified is the truth and the file merely its copy.
        _verifiedRead = true;
        bool ok = false;
        const std::string text = ReadFile(fs::path(LocalDataFolder()) / VERIFIED_FILE, ok);
        boost::system::error_code ec;
        const boost::json::value root = ok ? boost::json::parse(text, ec) : boost::json::value();
        if (ok && (ec || !root.is_object()))
            PlatformLog::Warning(std::string(LOG) + "the record of checked bundles is malformed; they are checked again");
        if (ok && !ec && root.is_object()) {
            for (const auto& [key, value] : root.as_object()) {
                const auto* entry = value.if_object();
                const auto* size = entry ? entry->if_contains("size") : nullptr;
                const auto* written = entry ? entry->if_contains("stamp") : nullptr;
                const auto* digest = entry ? entry->if_contains("sha256") : nullptr;
                // A faulty entry is skipped by itself; its bundle is digested again while the
                // others stay known.
                if (!size || !size->is_int64() || !written || !written->is_int64() || !digest || !digest->is_string()) continue;
                _verified[std::string(key)] = {size->as_int64(), written->as_int64(), std::string(digest->as_string()),
                                               ReadPictureSizes(*entry)};
            }
        }
    }
    const auto known = _verified.find(name);
    return known != _verified.end() && known->second.Size == stamp.first && known->second.Stamp == stamp.second &&
           known->second.Sha256 == sha256;
}

// Replaces the whole entry and leaves Pictures empty, so sizes measured for an earlier file are
// not carried over to a new one.
void ContentSystem::SetVerified(const std::string& name, const std::pair<int64_t, int64_t>& stamp, const std::string& sha256) {
    _verified[name] = {stamp.first, stamp.second, sha256};
    SaveVerified();
}

// Measures the pictures once per recorded file and hands the stored sizes to the bundle from then
// on. The bundle must have its entry in _verified already; without one no sizes are set.
void ContentSystem::SizePictures(const std::string& name, ContentBundle& bundle) {
    const auto verified = _verified.find(name);
    if (verified == _verified.end()) return;
    if (!verified->second.Pictures) {
        verified->second.Pictures = bundle.MeasurePictures();
        SaveVerified();
    }
    bundle.SetPictureSizes(*verified->second.Pictures);
}

void ContentSystem::ForgetVerified(const std::string& name) {
    if (_verified.erase(name)) SaveVerified();
}

// Writes the whole record on each change. Bundles outside the catalogue are left out of the file
// but stay in _verified; without a catalogue, every entry is written.
void ContentSystem::SaveVerified() const {
    boost::json::object root;
    for (const auto& [name, verified] : _verified) {
        // Only the bundles of the catalogue in use are kept.
        if (_catalog && !_catalog->FindBundle(name)) continue;
        boost::json::object entry{{"size", verified.Size}, {"stamp", verified.Stamp}, {"sha256", verified.Sha256}};
        // A bundle measured and found without pictures writes an empty object, which reads back as
        // known sizes. Only an absent "pictures" leads to another measurement.
        if (verified.Pictures) {
            boost::json::object& pictures = entry["pictures"].emplace_object();
            for (const auto& [file, picture] : *verified.Pictures) pictures[file] = boost::json::array{picture.Width, picture.Height};
        }
        root[name] = std::move(entry);
    }
    // Without the record, the next start digests the bundles again: nothing is lost but time.
    if (!WriteFileAtomically(fs::path(LocalDataFolder()) / VERIFIED_FILE, boost::json::serialize(root)))
        PlatformLog::Warning(std::string(LOG) + "the record of checked bundles cannot be written");
}

// Answers in up to two steps: a recorded stamp settles it without reading the contents, otherwise
// the file is mapped and digested. It does more than ask: a match is recorded, and a file that
// fails is deleted, so that the next fetch starts clean.
bool ContentSystem::IsCached(const ContentBundleInfo& bundle) {
    if (!ContentCatalog::IsPlainFileName(bundle.File)) return false;
    const fs::path path = CachePathOf(bundle);
    // One stat gives what the record is checked against.
    const auto found = RegularFileStamp(path);
    if (!found) return false;
    const auto stamp = Pair(*found);
    if (stamp.first == bundle.Bytes && IsVerified(bundle.Name, stamp, bundle.Sha256)) return true;
    std::string mapError;
    const auto mapped = stamp.first == bundle.Bytes ? MappedFile::Open(path, mapError) : nullptr;
    if (mapped && mapped->Stamp().Size == bundle.Bytes && BundleDigest(mapped->Bytes()) == bundle.Sha256) {
        // The stamp is that of the mapping, not of the earlier stat, so the record describes the
        // file whose bytes were digested.
        SetVerified(bundle.Name, Pair(mapped->Stamp()), bundle.Sha256);
        return true;
    }
    // A stale or damaged copy is never used.
    std::error_code ec;
    fs::remove(path, ec);
    ForgetVerified(bundle.Name);
    return false;
}

// Downloads into a file of its own, checks that, and only then gives it the cache name, so an
// incomplete download never bears that name. The bundle and the error text are references that
// must outlive the task; callers await it directly and keep both.
Task<bool> ContentSystem::FetchAsync(const ContentBundleInfo& bundle, std::string& error, std::function<void(uint64_t)> onBytes) {
    if (!ContentCatalog::IsPlainFileName(bundle.File)) {
        error = "bundle '" + bundle.Name + "' has an unsafe file name";
        co_return false;
    }
    std::error_code ec;
    fs::create_directories(CacheFolder(), ec);
    const fs::path target = CachePathOf(bundle);
    fs::path partial = target;
    // The number makes each attempt's file distinct, as in "name.17.part", so two loads fetching
    // the same bundle at once do not write into each other's file.
    partial += "." + std::to_string(++_nextId) + ".part";
    auto progress = std::make_shared<HttpProgress>();
    HttpRequest request = HttpRequest::Get(FolderOf(_options.CatalogUrl) + bundle.File);
    ++_bundleDownloads;
    Task<HttpResponse> download = _http->DownloadAsync(std::move(request), partial, progress, _lifetime->Token());
    // Checks the download once per frame, so onBytes is called here from this coroutine and not
    // from within the transfer.
    while (!download.IsCompleted()) {
        if (onBytes) onBytes(progress->Received);
        co_await NextFrame(_lifetime->Token());
    }
    HttpResponse response = co_await download;
    if (!response.IsSuccessStatus()) {
        fs::remove(partial, ec);
        error = "bundle '" + bundle.Name + "' could not be fetched: " +
                (response.HasResponse() ? std::to_string(response.Status) : response.ErrorMessage);
        co_return false;
    }
    bool ok = false;
    const std::string bytes = ReadFile(partial, ok);
    // The bytes are read back from disk, so the check covers what was stored and not just what was
    // received. The size is compared first, which spares the digest for a truncated file.
    if (!ok || static_cast<int64_t>(bytes.size()) != bundle.Bytes || BundleDigest(bytes) != bundle.Sha256) {
        fs::remove(partial, ec);
        error = "bundle '" + bundle.Name + "' does not match its size and digest";
        co_return false;
    }
    fs::rename(partial, target, ec);
    if (ec) {
        fs::remove(partial, ec);
        error = "bundle '" + bundle.Name + "' could not be stored";
        co_return false;
    }
    // The stamp is taken from the final path after the rename, as IsCached will look it up there.
    SetVerified(bundle.Name, StampOf(target), bundle.Sha256);
    // The loop above may end before it reports the last bytes, so the full size is reported here.
    if (onBytes) onBytes(static_cast<uint64_t>(bundle.Bytes));
    co_return true;
}

ContentHandle ContentSystem::GetDownloadSizeAsync(std::string label) {
    return GetDownloadSizeAsync(std::vector<std::string>{std::move(label)});
}

ContentHandle ContentSystem::GetDownloadSizeAsync(std::vector<std::string> labels) {
    std::string described;
    // Joins the labels for messages: "a" and "b" become "a + b".
    for (const std::string& label : labels) described += (described.empty() ? "" : " + ") + label;
    auto operation = Begin("size", std::move(described));
    RunSizeAsync(operation, std::move(labels)).Forget();
    return ContentHandle(operation);
}

// Adds up the bundles that would have to be fetched: of two with 100 and 50 bytes, the first
// cached, the result is 50. One unknown label fails the whole request. IsCached may digest files
// and delete stale ones along the way.
Task<> ContentSystem::RunSizeAsync(OperationPtr operation, std::vector<std::string> labels) {
    co_await NextFrame(_lifetime->Token());
    const bool initialized = co_await EnsureInitializedAsync();
    if (!initialized) {
        Finish(operation, ContentStatus::Failed, "the content is not initialised");
        co_return;
    }
    for (const std::string& label : labels) {
        if (!_catalog->HasLabel(label)) {
            Finish(operation, ContentStatus::Failed, "unknown label");
            co_return;
        }
    }
    int64_t bytes = 0;
    for (const ContentBundleInfo* bundle : _catalog->BundlesOfLabels(labels))
        if (!IsCached(*bundle)) bytes += bundle->Bytes;
    operation->Bytes = bytes;
    Finish(operation, ContentStatus::Succeeded);
}

ContentHandle ContentSystem::DownloadDependenciesAsync(std::string label) {
    auto operation = Begin("download", label);
    RunDownloadAsync(operation, std::move(label)).Forget();
    return ContentHandle(operation);
}

// Fills the cache without loading or holding anything. The missing bundles are listed first, so
// the total stays fixed while progress runs. A failure ends the operation, but bundles fetched
// before it stay cached, and a new attempt skips them.
Task<> ContentSystem::RunDownloadAsync(OperationPtr operation, std::string label) {
    co_await NextFrame(_lifetime->Token());
    const bool initialized = co_await EnsureInitializedAsync();
    if (!initialized || !_catalog->HasLabel(label)) {
        Finish(operation, ContentStatus::Failed, initialized ? "unknown label" : "the content is not initialised");
        co_return;
    }
    std::vector<const ContentBundleInfo*> missing;
    int64_t total = 0;
    for (const ContentBundleInfo* bundle : _catalog->BundlesOfLabel(label)) {
        if (IsCached(*bundle)) continue;
        missing.push_back(bundle);
        total += bundle->Bytes;
    }
    int64_t done = 0;
    for (const ContentBundleInfo* bundle : missing) {
        std::string error;
        const int64_t before = done;
        std::function<void(uint64_t)> onBytes = [operation, before, total](uint64_t received) {
            if (total <= 0) return;
            // With a total of 400 bytes, 100 from earlier bundles and 100 received of this one,
            // the result is 0.5. The cap of 0.999 leaves 1 to Finish, so a full bar means that the
            // last bundle was checked and stored too.
            const double fraction = static_cast<double>(before + static_cast<int64_t>(received)) / static_cast<double>(total);
            operation->Percent = static_cast<float>(std::clamp(fraction, 0.0, 0.999));
        };
        const bool fetched = co_await FetchAsync(*bundle, error, onBytes);
        if (!fetched) {
            Finish(operation, ContentStatus::Failed, error);
            co_return;
        }
        done += bundle->Bytes;
    }
    operation->Bytes = total;
    Finish(operation, ContentStatus::Succeeded);
}

// Brings the bundle and its dependencies into _loaded and takes one hold on each. On failure it
// returns false with the reason in operation->Error; holds already taken stay listed in Held and
// go when the operation is released. Another load may change _loaded during the fetch, so the
// table is asked again afterwards.
Task<bool> ContentSystem::HoldBundlesAsync(OperationPtr operation, const ContentBundleInfo& bundle) {
    for (const ContentBundleInfo* needed : _catalog->WithDependencies(bundle)) {
        if (!_loaded.contains(needed->Name)) {
            std::string error;
            if (!IsCached(*needed)) {
                std::function<void(uint64_t)> noProgress;
                const bool fetched = co_await FetchAsync(*needed, error, noProgress);
                if (!fetched) {
                    operation->Error = error;
                    co_return false;
                }
            }
            // Another load may have brought it in meanwhile, or freed it lately.
            std::pair<int64_t, int64_t> freedStamp;
            // The entry starts with no holds and gets its first at the increment below. There must
            // be no co_await in between, or other code could meet a loaded bundle that nobody
            // holds.
            if (!_loaded.contains(needed->Name))
                if (auto kept = TakeFreed(*needed, freedStamp)) _loaded[needed->Name] = {std::move(kept), 0, freedStamp};
            if (!_loaded.contains(needed->Name)) {
                // Checked by IsCached just now or at an earlier start, unchanged since: no second digest. The
                // file is mapped, not read: a start touches the index and the few files it asks for.
                const std::string path = CachePathOf(*needed);
                std::string mapError;
                const std::shared_ptr<const MappedFile> mapped = MappedFile::Open(path, mapError);
                const std::string_view bytes = mapped ? mapped->Bytes() : std::string_view();
                const bool sized = mapped && static_cast<int64_t>(bytes.size()) == needed->Bytes;
                const bool unchanged = sized && IsVerified(needed->Name, Pair(mapped->Stamp()), needed->Sha256);
                // Three cases meet here: a file with a known stamp passes without hashing, one of
                // the right size but unknown stamp is digested, and one that is missing or of the
                // wrong size is refused without a digest.
                if (!unchanged && (!sized || BundleDigest(bytes) != needed->Sha256)) {
                    std::error_code ec;
                    fs::remove(path, ec);
                    ForgetVerified(needed->Name);
                    operation->Error = "bundle '" + needed->Name + "' does not match its size and digest";
                    co_return false;
                }
                if (!unchanged) SetVerified(needed->Name, Pair(mapped->Stamp()), needed->Sha256);
                ++_bundleReads;
                auto read = ContentBundle::Read(needed->Name, mapped, error, ContentBundle::Checked::AgainstDigest);
                if (!read) {
                    operation->Error = error;
                    co_return false;
                }
                // Comes after the check, because it needs the entry that IsVerified found or
                // SetVerified just wrote.
                SizePictures(needed->Name, *read);
                LoadedBundle& loaded = _loaded[needed->Name];
                loaded.Bundle = std::move(read);
                loaded.Stamp = Pair(mapped->Stamp());
            }
        }
        // The count and the name in Held must change together, since DropHolds takes off exactly
        // one hold per name.
        ++_loaded[needed->Name].Holds;
        operation->Held.push_back(needed->Name);
    }
    co_return true;
}

ContentHandle ContentSystem::LoadAsync(std::string key, std::string type) {
    auto operation = Begin("load " + type, key);
    RunLoadAsync(operation, std::move(key), std::move(type)).Forget();
    return ContentHandle(operation);
}

// Takes its texts by value, because the coroutine goes on after the call that started it has
// returned.
Task<> ContentSystem::RunLoadAsync(OperationPtr operation, std::string key, std::string type) {
    co_await NextFrame(_lifetime->Token());
    co_await WaitForHeldKey(key);
    const bool initialized = co_await EnsureInitializedAsync();
    if (!initialized) {
        Finish(operation, ContentStatus::Failed, "the content is not initialised");
        co_return;
    }
    const ContentAssetInfo* asset = nullptr;
    // The walk does not stop at the first match, so if a key and type occur twice, the later
    // catalogue entry is used. The pointer stays valid across the awaits below, since
    // RunInitializeAsync does not replace a catalogue that is in use.
    for (std::uint32_t at = FirstOfKey(key); at != NO_ASSET; at = _nextOfKey[at])
        if (_catalog->Assets[at].Type == type) asset = &_catalog->Assets[at];
    if (!asset) {
        Finish(operation, ContentStatus::Failed, "no such key");
        co_return;
    }
    const ContentBundleInfo* bundle = _catalog->FindBundle(asset->Bundle);
    const bool held = co_await HoldBundlesAsync(operation, *bundle);
    if (!held) {
        std::string error = operation->Error;
        Finish(operation, ContentStatus::Failed, std::move(error));
        co_return;
    }
    std::string error;
    std::shared_ptr<void> made = _loaded[bundle->Name].Bundle->Asset(key, type, error);
    if (!made) {
        Finish(operation, ContentStatus::Failed, std::move(error));
        co_return;
    }
    // Keeps the asset referenced by the operation until its release.
    operation->Assets.push_back(std::move(made));
    Finish(operation, ContentStatus::Succeeded);
}

ContentHandle ContentSystem::LoadGroupAsync(std::string label, std::string type, std::function<void(const std::shared_ptr<void>&)> callback) {
    auto operation = Begin("load group " + type, label);
    RunGroupAsync(operation, std::move(label), std::move(type), std::move(callback)).Forget();
    return ContentHandle(operation);
}

// Loads bundle by bundle and makes the assets of the wanted type in catalogue order. The holds of
// all bundles gather in the one operation, so a single release gives them back.
Task<> ContentSystem::RunGroupAsync(OperationPtr operation, std::string label, std::string type,
                                    std::function<void(const std::shared_ptr<void>&)> callback) {
    co_await NextFrame(_lifetime->Token());
    co_await WaitForHeldKey(label);
    const bool initialized = co_await EnsureInitializedAsync();
    if (!initialized || !_catalog->HasLabel(label)) {
        Finish(operation, ContentStatus::Failed, initialized ? "unknown label" : "the content is not initialised");
        co_return;
    }
    for (const ContentBundleInfo* bundle : _catalog->BundlesOfLabel(label)) {
        // A bundle that does not carry the label itself adds no assets; if another one needs it,
        // HoldBundlesAsync holds it as a dependency.
        if (!bundle->HasLabel(label)) continue;
        const bool held = co_await HoldBundlesAsync(operation, *bundle);
        if (!held) {
            std::string error = operation->Error;
            Finish(operation, ContentStatus::Failed, std::move(error));
            co_return;
        }
        for (const ContentAssetInfo& asset : _catalog->Assets) {
            if (asset.Bundle != bundle->Name || asset.Type != type) continue;
            std::string error;
            std::shared_ptr<void> made = _loaded[bundle->Name].Bundle->Asset(asset.Key, type, error);
            if (!made) {
                Finish(operation, ContentStatus::Failed, std::move(error));
                co_return;
            }
            operation->Assets.push_back(made);
            // Called as each asset is made, before the group is complete. If a later one fails,
            // the operation fails, although the callback has already seen the earlier ones.
            if (callback) callback(made);
        }
    }
    Finish(operation, ContentStatus::Succeeded);
}

ContentHandle ContentSystem::LoadResourceLocationsAsync(std::string key, std::string type) {
    auto operation = Begin("locations", key);
    RunLocationsAsync(operation, std::move(key), std::move(type)).Forget();
    return ContentHandle(operation);
}

// Only reads the catalogue: nothing is fetched or held. An empty type matches every type, and an
// unknown key succeeds with an empty list, unlike a load, which fails.
Task<> ContentSystem::RunLocationsAsync(OperationPtr operation, std::string key, std::string type) {
    co_await NextFrame(_lifetime->Token());
    const bool initialized = co_await EnsureInitializedAsync();
    if (!initialized) {
        Finish(operation, ContentStatus::Failed, "the content is not initialised");
        co_return;
    }
    for (std::uint32_t at = FirstOfKey(key); at != NO_ASSET; at = _nextOfKey[at]) {
        const ContentAssetInfo& asset = _catalog->Assets[at];
        if (type.empty() || asset.Type == type) operation->Locations.push_back({asset.Key, asset.Type, asset.Bundle});
    }
    Finish(operation, ContentStatus::Succeeded);
}

ContentHandle ContentSystem::LoadSceneAsync(std::string key) {
    auto operation = Begin("load scene", key);
    RunSceneAsync(operation, std::move(key)).Forget();
    return ContentHandle(operation);
}

// The bundle supplies a ContentScene that carries only the name used here, and the engine loads
// the scene by that name. The bundles are held before the engine starts and stay held until the
// handle is released, which RunUnloadSceneAsync does.
Task<> ContentSystem::RunSceneAsync(OperationPtr operation, std::string key) {
    CancellationToken token = _lifetime->Token();
    co_await NextFrame(token);
    co_await WaitForHeldKey(key);
    const ContentAssetInfo* asset = nullptr;
    const bool initialized = co_await EnsureInitializedAsync();
    if (initialized)
        for (std::uint32_t at = FirstOfKey(key); at != NO_ASSET; at = _nextOfKey[at])
            if (_catalog->Assets[at].Type == ContentType<ContentScene>::Name) asset = &_catalog->Assets[at];
    Engine* engine = Engine::TryCurrent();
    if (!asset || !engine) {
        // A failed initialisation ends here as well, because the asset then stays null.
        Finish(operation, ContentStatus::Failed, asset ? "no engine runs" : "no such scene");
        co_return;
    }
    const bool held = co_await HoldBundlesAsync(operation, *_catalog->FindBundle(asset->Bundle));
    std::string error = operation->Error;
    std::shared_ptr<void> made = held ? _loaded[asset->Bundle].Bundle->Asset(key, ContentType<ContentScene>::Name, error) : nullptr;
    if (!made) {
        Finish(operation, ContentStatus::Failed, std::move(error));
        co_return;
    }
    const std::string sceneName = std::static_pointer_cast<ContentScene>(made)->SceneName;
    Scene* scene = co_await engine->Scenes().LoadSceneAsync(sceneName);
    if (!scene) {
        Finish(operation, ContentStatus::Failed, "the scene '" + sceneName + "' could not be loaded");
        co_return;
    }
    // Kept on the operation because UnloadSceneAsync finds the scene through its handle's name.
    operation->SceneName = sceneName;
    operation->Assets.push_back(std::move(made));
    Finish(operation, ContentStatus::Succeeded);
}

ContentHandle ContentSystem::UnloadSceneAsync(ContentHandle scene) {
    auto operation = Begin("unload scene", scene.SceneName());
    RunUnloadSceneAsync(operation, std::move(scene)).Forget();
    return ContentHandle(operation);
}

// Unloads the scene and then releases its handle, even if there was no scene to unload. The handle
// is taken by value, so the scene's operation stays alive during the wait. A scene whose load
// failed has an empty name and ends as not loaded.
Task<> ContentSystem::RunUnloadSceneAsync(OperationPtr operation, ContentHandle scene) {
    co_await NextFrame(_lifetime->Token());
    Engine* engine = Engine::TryCurrent();
    bool unloaded = false;
    if (engine && scene.IsValid() && !scene.SceneName().empty() && engine->Scenes().GetSceneByName(scene.SceneName()))
        unloaded = co_await engine->Scenes().UnloadSceneAsync(scene.SceneName());
    // The test spares the warning that Release logs for a handle released before.
    if (scene.IsValid() && !scene._operation->Released) Release(scene);
    // The unload operation holds nothing, so it counts as released from here on: it leaves the
    // live handles and its caller need not release it.
    _live.erase(operation->Id);
    operation->Released = true;
    Finish(operation, unloaded ? ContentStatus::Succeeded : ContentStatus::Failed, unloaded ? "" : "no such scene is loaded");
}

}  // namespace VMR::Platform
