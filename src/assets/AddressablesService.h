#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/AddressablesLibrary.h"
#include "contracts/common/CommonEnums.h"
#include "contracts/helpers/StringUtils.h"
#include "platform/content/ContentSystem.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"
#include "utils/logging/LogRepeats.h"

namespace VMR::Core::Services::Addressables {

class GlobalCardExtrasService;

// The client's gateway to the remote content: sizes and downloads the content labels at sign-in, and
// loads assets by key, key list, reference or label. A load made with releaseOnNavigate is released at
// the next main-scene change; a reference load without it is held by key until released; any other load
// stays for the run. Once disposed, work still running ends canceled at its next step without touching the
// content system, which may be gone by then.
// A LifetimeOwner as well: tests make it by hand, and its loads must not resume into it once disposed.
class AddressablesService : public Platform::IInitializable, public Platform::IDisposable, public Platform::LifetimeOwner {
public:
    static constexpr std::string_view LOG = "AddressablesService";
    static constexpr std::string_view ALL_LABEL = "all";
    static constexpr std::string_view FONT_PREFIX = "font";
    static constexpr std::string_view DEFAULT_SUFFIX = "default";
    // How often a running label download is polled.
    static constexpr double POLL_SECONDS = 0.01;

    // The card extras preload through this service and it looks in their cache first: each needs the other.
    using Inject = Platform::Deps<Platform::ContentSystem, AddressablesLibrary, Platform::Lazy<GlobalCardExtrasService>>;
    AddressablesService(Platform::ContentSystem& content, AddressablesLibrary& labels) : _content(content), _labels(labels) {}
    AddressablesService(Platform::ContentSystem& content, AddressablesLibrary& labels, Platform::Lazy<GlobalCardExtrasService> cardExtras)
        : _content(content), _labels(labels), _cardExtras(cardExtras) {}
    ~AddressablesService() override;

    void Initialize() override;
    void Dispose() override;

    // Sizes what the language still needs ("all", plus its font label for the extra languages) in
    // decimal megabytes; -1 when sizing failed or was cancelled.
    Platform::Task<float> PrepareAsync(DTO::TcgCommon::LanguageCode language, Platform::CancellationToken token = {});
    // Downloads the language's labels one after the other; true when it ended without a fault.
    Platform::Task<bool> DownloadAsync(DTO::TcgCommon::LanguageCode language, std::function<void(float)> progressAction = {},
                                       Platform::CancellationToken token = {});
    // Deletes the content system's two folders, each only when it lies inside the persistent data folder.
    void ClearAllCache();

    virtual bool IsPrepared() const { return _isPrepared; }
    bool IsReady() const { return _isReady; }
    bool IsFaulted() const { return _isFaulted; }
    float NormalizedProgress() const { return _normalizedProgress; }
    float TotalSizeMegaBytes() const { return _totalSizeMegaBytes; }
    bool MustDownload() const { return _totalSizeMegaBytes > 0; }
    int CurrentDownloadIndex() const { return _currentDownloadIndex; }
    int TotalDownloadCount() const { return _totalDownloadCount; }

    // The font label of a language: "font-" and its lower-cased name with "-" for "_".
    static std::string FontLabelOf(DTO::TcgCommon::LanguageCode language);
    static bool IsExtraLanguage(DTO::TcgCommon::LanguageCode language);

    // Loads by key, by reference and by label.
    template <class T>
    Platform::Task<std::shared_ptr<T>> GetSingleAsync(std::string key, bool releaseOnNavigate) {
        key = Utils::StringUtils::SanitizeTurkish(key);
        const bool valid = co_await IsValidKeyAsync<T>(key);
        if (!valid) {
            Utils::Logging::LogRepeats::WarningOnce(_log, "Addressable invalid key " + key);
            co_return nullptr;
        }
        co_return co_await FetchHandleAsync<T>(_content.LoadAssetAsync<T>(key), releaseOnNavigate);
    }
    template <class T>
    Platform::Task<std::shared_ptr<T>> GetSingleAsync(Platform::ContentReference reference, bool releaseOnNavigate) {
        const std::string key = Utils::StringUtils::SanitizeTurkish(reference.RuntimeKey);
        if (IsBlank(key)) {
            _log.Error("The given asset reference is not set.");
            co_return nullptr;
        }
        Platform::TypedContentHandle<T> handle = _content.LoadAssetAsync<T>(reference);
        if (!releaseOnNavigate) Hold(key, handle);
        std::shared_ptr<T> asset = co_await FetchHandleAsync<T>(handle, releaseOnNavigate);
        if (!releaseOnNavigate) ReleaseReplaced(key);
        co_return asset;
    }
    // A sprite the card extras preloaded comes from memory and leaves no handle; any other is loaded as
    // GetSingleAsync loads it.
    Platform::Task<std::shared_ptr<Platform::Sprite>> GetSingleWithCacheAsync(std::string key, bool releaseOnNavigate);
    Platform::Task<std::shared_ptr<Platform::Sprite>> GetSingleWithCacheAsync(Platform::ContentReference reference, bool releaseOnNavigate);
    // The caller owns the handle and releases it.
    template <class T>
    Platform::Task<std::pair<std::shared_ptr<T>, Platform::TypedContentHandle<T>>> GetSingleWithHandleAsync(std::string key) {
        key = Utils::StringUtils::SanitizeTurkish(key);
        const bool valid = co_await IsValidKeyAsync<T>(key);
        if (!valid) co_return std::pair<std::shared_ptr<T>, Platform::TypedContentHandle<T>>{};
        Platform::TypedContentHandle<T> handle = _content.LoadAssetAsync<T>(key);
        std::shared_ptr<T> asset = co_await FetchHandleAsync<T>(handle, false);
        co_return std::make_pair(std::move(asset), std::move(handle));
    }
    // Keys are validated one at a time while the loads already started run on; unknown keys are skipped.
    template <class T>
    Platform::Task<std::vector<std::shared_ptr<T>>> GetMultipleAsync(std::vector<std::string> keys, bool releaseOnNavigate) {
        std::vector<Platform::TypedContentHandle<T>> handles;
        handles.reserve(keys.size());
        for (const std::string& raw : keys) {
            const std::string key = Utils::StringUtils::SanitizeTurkish(raw);
            const bool valid = co_await IsValidKeyAsync<T>(key);
            if (valid) handles.push_back(_content.LoadAssetAsync<T>(key));
        }
        co_return co_await FetchHandlesAsync<T>(std::move(handles), releaseOnNavigate);
    }
    template <class T>
    Platform::Task<std::vector<std::shared_ptr<T>>> GetMultipleAsync(std::vector<Platform::ContentReference> references,
                                                                     bool releaseOnNavigate) {
        std::vector<Platform::TypedContentHandle<T>> handles;
        handles.reserve(references.size());
        for (const Platform::ContentReference& reference : references) handles.push_back(_content.LoadAssetAsync<T>(reference));
        co_return co_await FetchHandlesAsync<T>(std::move(handles), releaseOnNavigate);
    }
    // A cancelled token ends the wait (cancelled), not the load; a pending group is released at the next
    // scene change even while it still runs. The group's status and error go where given.
    template <class T>
    Platform::Task<std::vector<std::shared_ptr<T>>> GetGroupAsync(std::string groupName,
                                                                  std::function<void(const std::shared_ptr<T>&)> progressionCallback,
                                                                  Platform::CancellationToken token, bool releaseOnNavigate,
                                                                  Platform::ContentStatus* status = nullptr, std::string* error = nullptr) {
        groupName = Utils::StringUtils::SanitizeTurkish(groupName);
        Platform::ContentHandle handle = _content.LoadAssetsAsync<T>(groupName, std::move(progressionCallback));
        if (releaseOnNavigate) _pendingHandles.push_back(handle);
        // By reference: GCC 12 destroys the by-value captures of a lambda made inside a co_await twice.
        if (!handle.IsDone()) co_await Platform::WaitUntil([&handle] { return handle.IsDone(); }, token);
        if (status) *status = handle.Status();
        if (error) *error = handle.Error();
        co_return handle.Results<T>();
    }
    template <class T>
    Platform::Task<bool> IsValidKeyAsync(std::string key) {
        if (IsBlank(key)) co_return false;
        Platform::ContentHandle locations = _content.LoadResourceLocationsAsync(key, std::string(Platform::ContentType<T>::Name));
        co_await locations.Completion();
        const bool found = !locations.Locations().empty();
        _content.Release(locations);
        co_return found;
    }
    // The common tail of every single load: a pending handle is recorded whether the load succeeded or not.
    template <class T>
    Platform::Task<std::shared_ptr<T>> FetchHandleAsync(Platform::TypedContentHandle<T> handle, bool releaseOnNavigate) {
        co_await handle.Completion();
        std::shared_ptr<T> asset = handle.Status() == Platform::ContentStatus::Succeeded ? handle.Result() : nullptr;
        if (releaseOnNavigate) _pendingHandles.push_back(handle);
        co_return asset;
    }
    // A failed load leaves no gap.
    template <class T>
    Platform::Task<std::vector<std::shared_ptr<T>>> FetchHandlesAsync(std::vector<Platform::TypedContentHandle<T>> handles,
                                                                      bool releaseOnNavigate) {
        std::vector<std::shared_ptr<T>> assets;
        assets.reserve(handles.size());
        for (auto& handle : handles) {
            std::shared_ptr<T> asset = co_await FetchHandleAsync<T>(handle, releaseOnNavigate);
            if (asset) assets.push_back(std::move(asset));
        }
        co_return assets;
    }

    // Releases the reference hold under the key as given (not sanitised).
    void Release(const std::string& key);
    // Releases a handle the caller owns (from GetSingleWithHandleAsync); an empty one is ignored.
    void Release(const Platform::ContentHandle& handle);
    void ReleaseAll();
    // Called at every main-scene change, before the old scene goes.
    virtual void ReleasePendings();

    // What the tables hold, for tests and the developer tools.
    size_t PendingCount() const { return _pendingHandles.size(); }
    size_t UnreleasedCount() const { return _unreleasedHandles.size(); }
    size_t ReplacedCount() const;

private:
    static bool IsBlank(std::string_view text);
    // Stores a reference hold. The hold it replaces is reached by nothing else and goes, but only once
    // both it and the newest hold under the key have completed: its caller still gets its asset, and the
    // bundle stays held in between.
    void Hold(const std::string& key, Platform::ContentHandle handle);
    void ReleaseReplaced(const std::string& key);
    // Whether the label walk fetches the label for this language.
    bool IsFetched(const std::string& label, DTO::TcgCommon::LanguageCode language) const;
    void Report(float progress, const std::function<void(float)>& progressAction);
    Platform::Task<bool> FinishDownload(const std::function<void(float)>& progressAction);

    // The sprite the card extras hold under the sanitised key, if any.
    std::shared_ptr<Platform::Sprite> FromCardExtras(const std::string& key) const;

    Platform::ContentSystem& _content;
    AddressablesLibrary& _labels;
    std::optional<Platform::Lazy<GlobalCardExtrasService>> _cardExtras;
    std::vector<Platform::ContentHandle> _pendingHandles;
    std::map<std::string, Platform::ContentHandle> _unreleasedHandles;
    // Reference holds replaced under their key and not yet released (see Hold).
    std::map<std::string, std::vector<Platform::ContentHandle>> _replacedHandles;
    Utils::Logging::Log _log{LOG};

    bool _isPrepared = false;
    bool _isReady = false;
    bool _isFaulted = false;
    float _normalizedProgress = 0;
    float _totalSizeMegaBytes = 0;
    int _currentDownloadIndex = 0;
    int _totalDownloadCount = 0;
};

}  // namespace VMR::Core::Services::Addressables
