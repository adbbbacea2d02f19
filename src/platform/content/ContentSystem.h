#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/content/ContentBundle.h"
#include "platform/content/ContentCatalog.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"

namespace VMR::Platform {

class HttpClient;
class ContentSystem;

enum class ContentStatus { None, Succeeded, Failed };
std::string_view ToString(ContentStatus status);

// Where a key's asset lies: its key, type and bundle.
struct ContentLocation {
    std::string Key;
    std::string Type;
    std::string Bundle;
};

// An editor-set reference to one content asset, by its runtime key.
struct ContentReference {
    std::string RuntimeKey;
};

namespace Detail {
struct ContentOperation {
    uint64_t Id = 0;
    std::string Kind;
    std::string Key;
    ContentStatus Status = ContentStatus::None;
    bool Done = false;
    float Percent = 0;
    std::string Error;
    std::vector<std::shared_ptr<void>> Assets;
    int64_t Bytes = 0;
    std::vector<ContentLocation> Locations;
    std::string SceneName;
    // One count per bundle this operation keeps loaded.
    std::vector<std::string> Held;
    bool Released = false;
    TaskCompletionSource<bool> Completion;
};
}  // namespace Detail

// An operation of the content system: status, progress and result; it completes on a later frame. It
// keeps what it loaded until it is released through the system.
class ContentHandle {
public:
    ContentHandle() = default;
    explicit ContentHandle(std::shared_ptr<Detail::ContentOperation> operation) : _operation(std::move(operation)) {}

    bool IsValid() const { return _operation != nullptr; }
    uint64_t Id() const { return _operation ? _operation->Id : 0; }
    ContentStatus Status() const { return _operation ? _operation->Status : ContentStatus::None; }
    bool IsDone() const { return _operation && _operation->Done; }
    // 0 to 1; for a download, the share of its bytes already fetched.
    float PercentComplete() const { return _operation ? _operation->Percent : 0.0f; }
    const std::string& Error() const;
    // Completes when the operation does; never fails.
    Task<bool> Completion() const;

    // The size query's bytes, the location lookup's list, the loaded scene's name.
    int64_t Bytes() const { return _operation ? _operation->Bytes : 0; }
    std::vector<ContentLocation> Locations() const { return _operation ? _operation->Locations : std::vector<ContentLocation>{}; }
    const std::string& SceneName() const;

    template <class T>
    std::shared_ptr<T> Result() const {
        if (!_operation || _operation->Status != ContentStatus::Succeeded || _operation->Assets.empty()) return nullptr;
        return std::static_pointer_cast<T>(_operation->Assets.front());
    }
    template <class T>
    std::vector<std::shared_ptr<T>> Results() const {
        std::vector<std::shared_ptr<T>> list;
        if (!_operation) return list;
        list.reserve(_operation->Assets.size());
        for (const auto& asset : _operation->Assets) list.push_back(std::static_pointer_cast<T>(asset));
        return list;
    }

    bool operator==(const ContentHandle& other) const { return _operation == other._operation; }

private:
    friend class ContentSystem;
    std::shared_ptr<Detail::ContentOperation> _operation;
};

// A handle whose result is one asset of type T.
template <class T>
class TypedContentHandle : public ContentHandle {
public:
    TypedContentHandle() = default;
    explicit TypedContentHandle(ContentHandle handle) : ContentHandle(std::move(handle)) {}
    std::shared_ptr<T> Result() const { return ContentHandle::Result<T>(); }
};

// The remote content: a catalogue of bundles fetched from a content server, bundles downloaded into a
// cache folder and checked by size and SHA-256, and assets loaded from them by key, reference or label.
// Every operation is a handle that completes on a later frame. Live handles are counted per bundle; the
// last release unloads the bundle and its assets read as released.
class ContentSystem {
public:
    struct Options {
        // The catalogue's address; bundles are fetched from the same folder.
        std::string CatalogUrl;
        // The application's persistent data folder; the two content folders lie below it.
        std::string PersistentFolder;
    };
    static constexpr std::string_view LOCAL_DATA_FOLDER = "content-data";
    static constexpr std::string_view CACHE_FOLDER = "content-cache";
    static constexpr std::string_view CATALOG_FILE = "catalog.json";
    // The cached bundles already checked against their digests, by size and write time, with the sizes of
    // their pictures: a bundle is digested and its pictures' headers read once per version of its file,
    // not at every start.
    static constexpr std::string_view VERIFIED_FILE = "verified-bundles.json";

    explicit ContentSystem(Options options);
    // No content server: every initialisation fails (the container's default for a bare binding).
    ContentSystem() : ContentSystem(Options{}) {}
    ~ContentSystem();
    ContentSystem(const ContentSystem&) = delete;
    // Stops the system's work and ends every running operation as canceled, so that its callers resume
    // while what they touch on the way out still stands (the application's shut-down calls it before the
    // services go). The destructor does the same.
    void ShutDown();
    ContentSystem& operator=(const ContentSystem&) = delete;

    const std::string& CatalogUrl() const { return _options.CatalogUrl; }
    void SetCatalogUrl(std::string url) { _options.CatalogUrl = std::move(url); }
    // Where the last good catalogue is kept, and where bundles are cached.
    std::string LocalDataFolder() const;
    std::string CacheFolder() const;
    bool IsInitialized() const { return _catalog.has_value(); }
    const ContentCatalog* Catalog() const { return _catalog ? &*_catalog : nullptr; }

    // Fetches the catalogue; without an answer, the last good one kept here serves (an offline start).
    // A failed initialisation is tried again by the next call. Any other operation started before the
    // catalogue is there waits for the initialisation under way, or starts one.
    ContentHandle InitializeAsync();
    // The bytes still to download for a label: its bundles and their dependencies not in the cache, each
    // once. An unknown label fails.
    ContentHandle GetDownloadSizeAsync(std::string label);
    // The same for several labels together, a bundle shared by two of them counted once; any unknown
    // label fails the whole query.
    ContentHandle GetDownloadSizeAsync(std::vector<std::string> labels);
    // Fetches what the label still lacks; the progress is the share of those bytes already fetched.
    ContentHandle DownloadDependenciesAsync(std::string label);

    template <class T>
    TypedContentHandle<T> LoadAssetAsync(std::string key) {
        return TypedContentHandle<T>(LoadAsync(std::move(key), std::string(ContentType<T>::Name)));
    }
    template <class T>
    TypedContentHandle<T> LoadAssetAsync(const ContentReference& reference) {
        return LoadAssetAsync<T>(reference.RuntimeKey);
    }
    // Every asset of type T under the label, the callback called for each as it is made.
    template <class T>
    ContentHandle LoadAssetsAsync(std::string label, std::function<void(const std::shared_ptr<T>&)> callback) {
        std::function<void(const std::shared_ptr<void>&)> untyped;
        if (callback) untyped = [callback](const std::shared_ptr<void>& asset) { callback(std::static_pointer_cast<T>(asset)); };
        return LoadGroupAsync(std::move(label), std::string(ContentType<T>::Name), std::move(untyped));
    }
    // The locations of a key, only those of the given type when one is given.
    ContentHandle LoadResourceLocationsAsync(std::string key, std::string type = {});
    // Loads the scene held under the key additively; unloading it releases the handle.
    ContentHandle LoadSceneAsync(std::string key);
    ContentHandle UnloadSceneAsync(ContentHandle scene);

    // A second release of one handle is logged and changes nothing; a running operation completes, then
    // lets go of what it loaded.
    void Release(const ContentHandle& handle);
    // Frees the bundles that no live handle holds any more (navigation awaits it between scenes), and
    // hands the freed memory back SETTLED_FRAMES frames later, once the next scene has loaded and dropped
    // its loading's temporaries (decoded pictures copied to GL, parse trees). Not at once: the next scene
    // takes the freed memory first, and pages handed back would be paged in again (a tenth of a start).
    Task<> UnloadUnusedAssetsAsync();
    static constexpr int SETTLED_FRAMES = 300;

    // Whether an asset of this system no longer belongs to a loaded bundle.
    bool IsReleased(const void* asset) const;
    // The font file behind a font asset of a loaded bundle; empty when there is none.
    ContentFontFile FontFileOf(const FontAsset* font) const;
    // The names of the bundles in memory, and of those released but not yet freed.
    std::vector<std::string> LoadedBundles() const;
    // The pictures of those bundles still alive (held by what shows or keeps them).
    size_t LiveTextures() const;
    // Test hooks: hold a key's loads for some frames; the live handles, described.
    void HoldKeyForFrames(std::string key, int frames) { _heldKeys[std::move(key)] = frames; }
    std::vector<std::string> LiveHandles() const;
    // The entries the system keeps for operations, released or not: bounded by the operations still held.
    size_t OperationEntries() const { return _live.size(); }
    int BundleDownloads() const { return _bundleDownloads; }
    // The cached or fetched bundles digested so far.
    int BundleDigests() const { return _bundleDigests; }
    // The bundles read from their files so far.
    int BundleReads() const { return _bundleReads; }
    // The picture headers read by the bundles in memory.
    int PictureHeaderReads() const;

    static std::string Sha256Hex(std::string_view bytes);

private:
    struct LoadedBundle {
        std::unique_ptr<ContentBundle> Bundle;
        int Holds = 0;
        // The size and write time of the file it was read from.
        std::pair<int64_t, int64_t> Stamp{-1, -1};
    };
    struct FreedBundle {
        std::unique_ptr<ContentBundle> Bundle;
        std::pair<int64_t, int64_t> Stamp{-1, -1};
    };

    std::shared_ptr<Detail::ContentOperation> Begin(std::string kind, std::string key);
    void Finish(const std::shared_ptr<Detail::ContentOperation>& operation, ContentStatus status, std::string error = {});
    ContentHandle LoadAsync(std::string key, std::string type);
    ContentHandle LoadGroupAsync(std::string label, std::string type, std::function<void(const std::shared_ptr<void>&)> callback);

    Task<> RunInitializeAsync(std::shared_ptr<Detail::ContentOperation> operation);
    // True once the catalogue is there, initialising first when it is not.
    Task<bool> EnsureInitializedAsync();
    Task<> RunSizeAsync(std::shared_ptr<Detail::ContentOperation> operation, std::vector<std::string> labels);
    Task<> RunDownloadAsync(std::shared_ptr<Detail::ContentOperation> operation, std::string label);
    Task<> RunLoadAsync(std::shared_ptr<Detail::ContentOperation> operation, std::string key, std::string type);
    Task<> RunGroupAsync(std::shared_ptr<Detail::ContentOperation> operation, std::string label, std::string type,
                         std::function<void(const std::shared_ptr<void>&)> callback);
    Task<> RunLocationsAsync(std::shared_ptr<Detail::ContentOperation> operation, std::string key, std::string type);
    Task<> RunSceneAsync(std::shared_ptr<Detail::ContentOperation> operation, std::string key);
    Task<> RunUnloadSceneAsync(std::shared_ptr<Detail::ContentOperation> operation, ContentHandle scene);

    // True when the bundle's file is in the cache with the catalogue's size and digest; a file that is
    // there but differs is deleted.
    bool IsCached(const ContentBundleInfo& bundle);
    // Fetches one bundle into the cache; false with the reason when it cannot be had or does not match.
    Task<bool> FetchAsync(const ContentBundleInfo& bundle, std::string& error, std::function<void(uint64_t)> onBytes);
    // Loads a bundle and its dependencies and counts them as held by the operation.
    Task<bool> HoldBundlesAsync(std::shared_ptr<Detail::ContentOperation> operation, const ContentBundleInfo& bundle);
    void DropHolds(Detail::ContentOperation& operation);
    // A freed bundle's read, taken back when its file is still the one it was read from and checked.
    std::unique_ptr<ContentBundle> TakeFreed(const ContentBundleInfo& bundle, std::pair<int64_t, int64_t>& stamp);
    Task<> WaitForHeldKey(const std::string& key);
    // The second hand-back of a scene change, left to a later change when one comes first.
    Task<> ReturnWhenSettledAsync(uint64_t change);
    std::string CachePathOf(const ContentBundleInfo& bundle) const;
    // Takes the catalogue, set once and never changed after, and indexes its assets by key.
    void UseCatalog(ContentCatalog catalog);
    // The catalogue's assets of one key, as a chain of positions in its order: the first from the index,
    // each next from _nextOfKey, NO_ASSET at the end.
    static constexpr std::uint32_t NO_ASSET = UINT32_MAX;
    std::uint32_t FirstOfKey(std::string_view key) const;

    Options _options;
    // Both folders follow from the options' persistent folder, which never changes.
    std::string _localDataFolder;
    std::string _cacheFolder;
    std::unique_ptr<HttpClient> _http;
    std::unique_ptr<CancellationTokenSource> _lifetime;
    std::optional<ContentCatalog> _catalog;
    // Views into the catalogue's own strings, bounded by its assets; the nodes come from one block.
    struct AssetChain {
        std::uint32_t First = NO_ASSET;
        std::uint32_t Last = NO_ASSET;
    };
    std::pmr::monotonic_buffer_resource _indexBlock;
    std::pmr::unordered_map<std::string_view, AssetChain> _assetsByKey{&_indexBlock};
    std::vector<std::uint32_t> _nextOfKey;
    std::weak_ptr<Detail::ContentOperation> _initializing;
    std::map<std::string, LoadedBundle> _loaded;
    std::vector<FreedBundle> _unused;
    // The reads of the bundles freed at the last scene change, kept until it has settled: the next scene
    // often asks for one of them again (the sign-in's and the dashboard's cosmetics). No asset of theirs is
    // kept, and none reads as loaded.
    std::vector<FreedBundle> _parked;
    uint64_t _sceneChanges = 0;
    struct Verified {
        int64_t Size = -1;
        int64_t Stamp = -1;
        std::string Sha256;
        // None until measured on this version (a record written before sizes were kept has none).
        std::optional<ContentBundle::PictureSizes> Pictures;
    };
    // Whether the cached file is the one checked against this digest.
    bool IsVerified(const std::string& name, const std::pair<int64_t, int64_t>& stamp, const std::string& sha256);
    void SetVerified(const std::string& name, const std::pair<int64_t, int64_t>& stamp, const std::string& sha256);
    void ForgetVerified(const std::string& name);
    // Sizes the checked bundle's pictures from the record, or measures them once and keeps them there.
    void SizePictures(const std::string& name, ContentBundle& bundle);
    void SaveVerified() const;
    std::string BundleDigest(std::string_view bytes);
    // Bounded by the catalogue's bundles (a bundle gone from the catalogue leaves with its next check).
    std::map<std::string, Verified> _verified;
    bool _verifiedRead = false;
    std::map<uint64_t, std::weak_ptr<Detail::ContentOperation>> _live;
    // The size of _live at which entries of operations nobody holds any more are swept.
    size_t _sweepAt = MIN_SWEEP;
    static constexpr size_t MIN_SWEEP = 64;
    std::map<std::string, int> _heldKeys;
    uint64_t _nextId = 0;
    int _bundleDownloads = 0;
    int _bundleDigests = 0;
    int _bundleReads = 0;
};

}  // namespace VMR::Platform
