/*
 * Drives the content system for the start-up download and keeps track of the handles of loaded
 * assets. PrepareAsync has to succeed first: it sizes the download and sets _isPrepared, without
 * which DownloadAsync returns false at once. The download then walks the labels in order and sets
 * _isReady at its end; both steps report trouble through _isFaulted. Loaded handles sit under
 * their key in _unreleasedHandles, earlier ones for the same key wait in _replacedHandles, and
 * _pendingHandles is released as one batch. Sprites can come from the card extras' cache without a
 * load.
 */
#include "assets/AddressablesService.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>

#include "assets/GlobalCardExtrasService.h"
#include "platform/app/Application.h"
#include "utils/FileUtils.h"
#include "utils/json/Json.h"

namespace VMR::Core::Services::Addressables {

using DTO::TcgCommon::LanguageCode;
using Platform::CancellationToken;
using Platform::ContentHandle;
using Platform::ContentStatus;
using Platform::Task;

namespace {

// The size as the log line shows it: two decimals, ties to even, shortest form ("2.12", "0").
std::string RoundedText(float size) {
    // In the default rounding mode nearbyint sends halves to the even neighbour: 2.125 gives
    // 212.5, then 212, then 2.12.
    const double rounded = std::nearbyint(static_cast<double>(size) * 100.0) / 100.0;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), rounded);
    // to_chars writes no terminating zero, so the end of the text has to come from result.ptr.
    return std::string(buffer, result.ptr);
}

// True when the folder lies strictly below the root, both taken with their links and dots resolved.
bool IsInside(const std::filesystem::path& folder, const std::filesystem::path& root) {
    // The error_code overloads don't throw for a path that can't be resolved; such a path counts
    // as outside.
    std::error_code ec;
    const auto child = std::filesystem::weakly_canonical(folder, ec);
    if (ec) return false;
    const auto parent = std::filesystem::weakly_canonical(root, ec);
    if (ec || parent.empty()) return false;
    // Compares whole path components, not characters: "/data/app2/cache" is not inside
    // "/data/app", because "app2" differs from "app".
    auto childPart = child.begin();
    for (auto parentPart = parent.begin(); parentPart != parent.end(); ++parentPart, ++childPart) {
        if (parentPart->empty()) continue;
        if (childPart == child.end() || *childPart != *parentPart) return false;
    }
    // The child needs a component left over, so the root itself doesn't count as inside and can't
    // be deleted as a whole.
    return childPart != child.end() && !childPart->empty();
}

// Releases a content operation when its scope ends, however it ends, unless the service went first (the
// content system may be gone too).
struct ReleaseOnExit {
    Platform::ContentSystem& Content;
    ContentHandle Handle;
    Platform::Lifetime Owner;
    // Clearing the handle makes a second call do nothing, so the destructor doesn't release again
    // what an early Now() already released.
    void Now() {
        if (Handle.IsValid() && Owner.IsAlive()) Content.Release(Handle);
        Handle = {};
    }
    ~ReleaseOnExit() { Now(); }
};

}  // namespace

AddressablesService::~AddressablesService() { Dispose(); }

// Ends the lifetime that ReleaseOnExit checks, so a download interrupted by the shutdown no longer
// touches the content system. Held handles are not released here.
void AddressablesService::Dispose() { EndLifetime(); }

// Forgets the handles without releasing them, so it belongs before the first load.
void AddressablesService::Initialize() {
    _pendingHandles.clear();
    _unreleasedHandles.clear();
    _replacedHandles.clear();
}

// Empty text counts as blank. The unsigned char parameter matters, since isspace is undefined for
// negative values.
bool AddressablesService::IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// Sizing and fetching both build the label here, which keeps the two in agreement.
std::string AddressablesService::FontLabelOf(LanguageCode language) {
    return "font-" + Utils::StringUtils::SanitizeEnum(language, true);
}

bool AddressablesService::IsExtraLanguage(LanguageCode language) {
    return language == LanguageCode::JA_JP || language == LanguageCode::ZH_CN || language == LanguageCode::KO_KR;
}

// Returns the size in megabytes, or -1 on failure and on cancellation alike; only a failed size
// query sets _isFaulted. Each handle is released on the way out of each of these branches.
Task<float> AddressablesService::PrepareAsync(LanguageCode language, CancellationToken token) {
    // Each attempt reports its own outcome, so a retry after a failed label can succeed.
    _isFaulted = false;
    ContentHandle init = _content.InitializeAsync();
    co_await init.Completion();
    _content.Release(init);
    if (token.IsCancellationRequested()) co_return -1.0f;

    ContentHandle all = _content.GetDownloadSizeAsync(std::string(ALL_LABEL));
    co_await all.Completion();
    int64_t bytes = all.Bytes();
    if (IsExtraLanguage(language)) {
        // Sized together with "all", so that a font bundle under both is counted once. Its status does
        // not matter: when the font label fails, it adds nothing.
        ContentHandle withFont = _content.GetDownloadSizeAsync(std::vector<std::string>{std::string(ALL_LABEL), FontLabelOf(language)});
        co_await withFont.Completion();
        // Replaces the size instead of adding to it, because this query already includes "all".
        if (withFont.Status() == ContentStatus::Succeeded) bytes = withFont.Bytes();
        _content.Release(withFont);
    }
    if (all.Status() == ContentStatus::Failed) {
        _log.Error("Failed to fetch the content download size, declaring faulted state!");
        _isFaulted = true;
        _content.Release(all);
        co_return -1.0f;
    }
    if (token.IsCancellationRequested()) {
        _content.Release(all);
        co_return -1.0f;
    }
    // Decimal megabytes: 2125000 bytes give 2.125. Only the log line is rounded; the caller and
    // _totalSizeMegaBytes get the full value.
    const float size = static_cast<float>(bytes) / 1000000.0f;
    _log.Info("Download size : " + RoundedText(size) + " MB (status: " + std::string(Platform::ToString(all.Status())) + ")");
    _content.Release(all);
    _totalSizeMegaBytes = size;
    _isPrepared = true;
    co_return size;
}

// Decides whether the walk downloads a label. Labels without the font prefix pass, except "all"
// itself; of the font labels, the default ones and the one for the given language pass.
bool AddressablesService::IsFetched(const std::string& label, LanguageCode language) const {
    if (label == ALL_LABEL) return false;
    if (!label.starts_with(FONT_PREFIX)) return true;
    if (label.ends_with(DEFAULT_SUFFIX)) return true;
    return label == FontLabelOf(language);
}

void AddressablesService::Report(float progress, const std::function<void(float)>& progressAction) {
    // Skipped font labels can precede a fetched one, which would carry the value past 1.
    _normalizedProgress = std::clamp(progress, 0.0f, 1.0f);
    if (progressAction) progressAction(_normalizedProgress);
}

// The shared ending of a completed walk. Holding progressAction by reference works because
// DownloadAsync awaits this task at once and keeps the function alive in its own frame.
Task<bool> AddressablesService::FinishDownload(const std::function<void(float)>& progressAction) {
    Report(1.0f, progressAction);
    _log.Info("Addressable assets download ended.");
    _isReady = true;
    co_return !_isFaulted;
}

Task<bool> AddressablesService::DownloadAsync(LanguageCode language, std::function<void(float)> progressAction,
                                              CancellationToken token) {
    if (!_isPrepared) co_return false;
    // Nothing to fetch still makes the service ready, but progressAction is not called on this
    // path.
    if (_totalSizeMegaBytes <= 0) {
        _log.Info("Addressable assets download ended.");
        _isReady = true;
        co_return !_isFaulted;
    }
    // This is a reference, used again after each wait, so the label list must not change while a
    // download runs.
    const std::vector<std::string>& labels = _labels.Labels;
    _totalDownloadCount = static_cast<int>(labels.size()) - 4 + (IsExtraLanguage(language) ? 1 : 0);
    Report(0.0f, progressAction);
    // With 10 labels and no extra language the count is 6, so index 3 at half way reports 3.5 / 6,
    // about 0.58. A count of zero or less takes a step of 1 and avoids dividing by zero.
    const float step = _totalDownloadCount > 0 ? 1.0f / static_cast<float>(_totalDownloadCount) : 1.0f;
    for (size_t i = 0;; ++i) {
        if (i >= labels.size()) co_return co_await FinishDownload(progressAction);
        // A cancelled walk is no success: no final progress, not ready.
        if (token.IsCancellationRequested()) co_return false;
        const std::string& label = labels[i];
        if (!IsFetched(label, language)) continue;
        _currentDownloadIndex = static_cast<int>(i);
        ContentHandle download = _content.DownloadDependenciesAsync(label);
        // A wait cancelled by the token ends the walk by unwinding; the operation is released all the same.
        ReleaseOnExit releaseOnExit{_content, download, GetLifetime()};
        while (download.PercentComplete() < 1.0f && !download.IsDone() && !token.IsCancellationRequested()) {
            Report((static_cast<float>(i) + download.PercentComplete()) * step, progressAction);
            co_await Platform::Delay(POLL_SECONDS, false, token);
        }
        // The loop can also stop at full progress before the operation is done; its status is only
        // final after completion.
        if (!download.IsDone()) co_await download.Completion();
        _log.Info("Finished to download " + label + " with status : " + std::string(Platform::ToString(download.Status())));
        if (download.Status() == ContentStatus::Failed) {
            // Stays set until the next PrepareAsync. The walk stops here without setting _isReady,
            // and releaseOnExit frees the handle.
            _isFaulted = true;
            _log.Error("Failed to fetch an addressable group, declaring faulted state!");
            co_return false;
        }
        // Released before the frame wait, so the handle isn't held any longer than its own label
        // needs.
        releaseOnExit.Now();
        if (token.IsCancellationRequested()) co_return false;
        co_await Platform::NextFrame(token);
    }
}

void AddressablesService::ClearAllCache() {
    const std::filesystem::path persistent(Utils::StringUtils::SanitizeBackslashes(Platform::Application::PersistentDataPath()));
    for (const std::string& folder : {_content.LocalDataFolder(), _content.CacheFolder()}) {
        // Only what the content system keeps below the application's own folder may go.
        if (persistent.empty() || !IsInside(folder, persistent)) {
            _log.Error("Content folder " + folder + " lies outside the persistent data folder, left in place");
            continue;
        }
        Utils::FileUtils::TryDeleteDirectory(Utils::StringUtils::SanitizeBackslashes(folder));
    }
}

// Keeps one current handle per key. An earlier one is set aside, not released, until
// ReleaseReplaced finds it may go.
void AddressablesService::Hold(const std::string& key, ContentHandle handle) {
    auto found = _unreleasedHandles.find(key);
    if (found == _unreleasedHandles.end()) {
        _unreleasedHandles.emplace(key, std::move(handle));
        return;
    }
    _replacedHandles[key].push_back(std::move(found->second));
    found->second = std::move(handle);
}

void AddressablesService::ReleaseReplaced(const std::string& key) {
    auto replaced = _replacedHandles.find(key);
    if (replaced == _replacedHandles.end()) return;
    // While the current load is still running, the earlier handles stay held.
    if (auto current = _unreleasedHandles.find(key); current != _unreleasedHandles.end() && !current->second.IsDone()) return;
    // Collected first: the list may not change while it is walked.
    std::vector<ContentHandle> done;
    std::erase_if(replaced->second, [&done](const ContentHandle& handle) {
        if (!handle.IsDone()) return false;
        done.push_back(handle);
        return true;
    });
    // Unfinished handles stay listed for a later call; an emptied entry goes, so the map only
    // keeps keys with something waiting.
    if (replaced->second.empty()) _replacedHandles.erase(replaced);
    for (const ContentHandle& handle : done) _content.Release(handle);
}

size_t AddressablesService::ReplacedCount() const {
    size_t count = 0;
    for (const auto& [key, handles] : _replacedHandles) count += handles.size();
    return count;
}

// Blank and unknown keys are ignored. The entry is erased before ReleaseReplaced runs, so an
// unfinished current load no longer blocks the earlier handles of that key.
void AddressablesService::Release(const std::string& key) {
    if (IsBlank(key)) return;
    auto found = _unreleasedHandles.find(key);
    if (found == _unreleasedHandles.end()) return;
    ContentHandle handle = std::move(found->second);
    _unreleasedHandles.erase(found);
    _content.Release(handle);
    ReleaseReplaced(key);
}

void AddressablesService::Release(const ContentHandle& handle) {
    if (handle.IsValid()) _content.Release(handle);
}

// Empties the current handles first, for the same reason as in the release by key. Replaced
// handles that are still loading survive this call, and the pending list is not touched.
void AddressablesService::ReleaseAll() {
    std::map<std::string, ContentHandle> held = std::move(_unreleasedHandles);
    _unreleasedHandles.clear();
    for (const auto& [key, handle] : held) _content.Release(handle);
    // The keys are copied because ReleaseReplaced may erase entries of the map being walked.
    std::vector<std::string> keys;
    for (const auto& [key, handles] : _replacedHandles) keys.push_back(key);
    for (const std::string& key : keys) ReleaseReplaced(key);
}

void AddressablesService::ReleasePendings() {
    if (_pendingHandles.empty()) return;
    _log.Info("Releasing " + std::to_string(_pendingHandles.size()) + " asset(s) !");
    // Collected first: a release never changes the list it walks.
    std::vector<ContentHandle> pending = std::move(_pendingHandles);
    _pendingHandles.clear();
    for (const ContentHandle& handle : pending) _content.Release(handle);
}

// Null means either no card extras service or no cached sprite; callers then load the sprite.
std::shared_ptr<Platform::Sprite> AddressablesService::FromCardExtras(const std::string& key) const {
    std::shared_ptr<Platform::Sprite> sprite;
    if (_cardExtras && (*_cardExtras)->HasInCache(key, sprite)) return sprite;
    return nullptr;
}

// A cached sprite returns at once, with no new handle, and releaseOnNavigate has no effect on it.
// The key is taken by value so that it survives the waits.
Platform::Task<std::shared_ptr<Platform::Sprite>> AddressablesService::GetSingleWithCacheAsync(std::string key, bool releaseOnNavigate) {
    key = Utils::StringUtils::SanitizeTurkish(key);
    if (auto cached = FromCardExtras(key)) co_return cached;
    co_return co_await GetSingleAsync<Platform::Sprite>(key, releaseOnNavigate);
}

// The cleaned key serves the cache lookup only; the load uses the reference as given.
Platform::Task<std::shared_ptr<Platform::Sprite>> AddressablesService::GetSingleWithCacheAsync(Platform::ContentReference reference,
                                                                                               bool releaseOnNavigate) {
    if (auto cached = FromCardExtras(Utils::StringUtils::SanitizeTurkish(reference.RuntimeKey))) co_return cached;
    co_return co_await GetSingleAsync<Platform::Sprite>(std::move(reference), releaseOnNavigate);
}

}  // namespace VMR::Core::Services::Addressables
