/*
 * Holds a registry with one reader per video key and takes each key from finding its file, through
 * preparing an engine player, to serving surfaces and release. PrepareAsync adds a reader before
 * its player is ready, so commands given meanwhile reach it. The commands by key go through the
 * registry and treat an unknown key as nothing to do or a neutral answer. Binding and unbinding a
 * surface can end in a release. Apart from the destructor, every release takes the reader out of
 * the registry before disposing it, and checks after a wait compare the reader itself, since its
 * key may have been prepared anew.
 */
#include "systems/video/system/VideosSystem.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "contracts/helpers/StringUtils.h"
#include "platform/app/Application.h"
#include "platform/engine/Engine.h"
#include "systems/reachables/logic/ReachablesSystem.h"
#include "utils/Cryptography.h"
#include "utils/FileUtils.h"
#include "utils/logging/LogText.h"

namespace VMR::Core::Systems::Video {

using Core::Utils::Logging::LogText;

using namespace Platform;
using Utils::StringUtils;

namespace {

// The error_code overload makes a file system failure read as false instead of throwing. A
// directory counts as no file.
bool FileExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// Manifests give sizes as megabyte floats, so a size written with fewer digits must not condemn a file.
bool SameSize(double actualMegaBytes, double recordMegaBytes) {
    // The tolerance is a millionth of the larger size: about 0.000025 MB, or 25 bytes, for a 25 MB
    // file. A record of 12.34568 matches an actual 12.345678, as they differ by 0.000002 against
    // an allowed 0.000012, while a file of 25 MB that is 100 bytes short does not match.
    return std::abs(actualMegaBytes - recordMegaBytes) <= 1e-6 * std::max(std::abs(actualMegaBytes), std::abs(recordMegaBytes));
}

// Compares without regard to letter case, so "AB12" equals "ab12". The lengths must be compared
// first, because std::equal reads as many characters from the record as the actual text has. The
// casts are needed because toupper is undefined for negative char values.
bool SameChecksum(std::string_view actual, std::string_view record) {
    return actual.size() == record.size() &&
           std::equal(actual.begin(), actual.end(), record.begin(),
                      [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b)); });
}

}  // namespace

using Reachables::Utils::MediaType;

VideosSystem::VideosSystem(Lazy<Reachables::Logic::ReachablesSystem> reachables, Files::VideoMaterialsLibrary& library)
    : _reachables(std::move(reachables)), _library(library) {}

// Leaves _reachables empty, which Cache() answers with null and without logging an error.
VideosSystem::VideosSystem(Files::VideoMaterialsLibrary& library) : _library(library) {}

VideosSystem::~VideosSystem() {
    // The lifetime ends before the readers are disposed, so that a preparation still waiting does
    // not resume into a registry that is being torn down.
    EndLifetime();
    for (auto& [key, reader] : _readers) reader->Dispose();
}

void VideosSystem::Initialize() {
    _log = Utils::Logging::Log(LOG, Application::IsEditor());
    _readers.clear();
    _initialized = true;
    auto& host = GameObject::Create(HOLDER_NAME);
    _playersHolder = &host.AddComponent<Native::VideoPlayersHolder>();
    host.GetEngine().DontDestroyOnLoad(host);
    // The callback asks for the holder at each call instead of keeping a pointer to it, so a
    // destroyed host gives null and not a stale transform.
    if (auto* reachables = Cache()) {
        reachables->SetVideoPlayersHost([this]() -> Transform* {
            auto* holder = PlayersHolder();
            return holder ? &holder->GetTransform() : nullptr;
        });
    }
}

// A failed lookup is remembered in the mutable flag: later calls return null at once, without
// another attempt or another log line. Only a DiException is handled this way; other exceptions
// reach the caller.
Reachables::Logic::ReachablesSystem* VideosSystem::Cache() const {
    if (!_reachables || _reachablesMissing) return nullptr;
    try {
        return &_reachables->Get();
    } catch (const DiException& error) {
        _reachablesMissing = true;
        Utils::Logging::Log::Error(std::string("No media cache for the videos: ") + error.what(), LOG);
        return nullptr;
    }
}

// --- Preparation ---

Task<bool> VideosSystem::PrepareAsync(std::string videoKey, bool isLooping, float startTime, float duration,
                                      bool autoPlay, bool releaseAtUnbind, bool releaseAtSceneChange,
                                      bool lazydownload, VideoDownloadProgress lazyDownloadProgressCallback,
                                      CancellationToken token) {
    PrepareArguments arguments{std::move(videoKey), isLooping,           startTime,    duration,
                               autoPlay,            releaseAtUnbind,     releaseAtSceneChange,
                               lazydownload,        std::move(lazyDownloadProgressCallback)};
    // True allows one further round after a corrupt file has been deleted.
    co_return co_await PrepareOnceAsync(std::move(arguments), true, token);
}

// One round of a preparation. It calls itself again after a download, with LazyDownload off, and
// after deleting a corrupt file, with mayRefetchCorrupt off. Neither flag is ever switched back
// on, so the recursion ends.
Task<bool> VideosSystem::PrepareOnceAsync(PrepareArguments arguments, bool mayRefetchCorrupt, CancellationToken token) {
    const std::string key = arguments.VideoKey;
    if (StringUtils::IsBlank(key)) {
        _log.Error("Can't play with an empty key.");
        co_return false;
    }
    // A second call for a key never builds a second reader. A ready one takes over only autoPlay
    // and a positive startTime, while looping, duration and the release flags stay as first given.
    // One in preparation keeps all its first arguments, so true does not yet mean ready here.
    if (auto registered = Find(key)) {
        if (registered->IsReady()) {
            _log.Info("Video " + key + " is already prepared! (autoPlay:" + LogText(arguments.AutoPlay) + ")");
            if (arguments.AutoPlay) registered->TryPlay();
            // A startTime of 0 leaves the position alone; it does not rewind a prepared video.
            if (arguments.StartTime > 0) registered->Player->SetTime(arguments.StartTime);
        } else {
            _log.Info("Video " + key + " is already in preparation...");
        }
        co_await NextFrame(token);
        co_return true;
    }

    std::string path;
    // Exists logs its reason as an error even when a download follows, so the first use of a video
    // that is not on disk leaves such a line in the log.
    if (!Exists(key, path)) {
        if (!arguments.LazyDownload) {
            _log.Error("Can't play with an invalid key : " + key);
            co_return false;
        }
        const bool downloaded = co_await LazyDownloadAsync(key, arguments.Progress, token);
        if (!downloaded) {
            _log.Error("Failed to lazy download " + key + "!");
            co_return false;
        }
        _log.Info("Successfully lazy downloaded " + key + "!");
        // Starts again from the top because the path must be looked up anew and another call may
        // have registered the key during the download. With LazyDownload off, a file that is still
        // absent fails the next round instead of being downloaded without end.
        PrepareArguments again = arguments;
        again.LazyDownload = false;
        again.Progress = {};
        co_return co_await PrepareOnceAsync(std::move(again), mayRefetchCorrupt, token);
    }

    Native::VideoPlayersHolder* holder = PlayersHolder();
    if (!holder) {
        // Not initialised, or the host was destroyed: no player can be made, and the file is not to blame.
        _log.Error("No host for the video players, can't prepare " + key + "!");
        co_return false;
    }
    auto reader = std::make_shared<VideoReader>(key, arguments.ReleaseAtUnbind, arguments.ReleaseAtSceneChange);
    // Registered before the first wait on the player, so that a parallel call finds this reader
    // instead of making another, and Play, Pause or Bind can already reach it.
    _readers[key] = reader;
    // The reader owns the event and the event owns the callback, so a shared pointer in the
    // callback would keep the reader alive through itself.
    std::weak_ptr<VideoReader> weakReader = reader;
    // Lives with the reader's event, which its disposal completes.
    reader->ReadEndEvent.Subscribe([this, weakReader](const Unit&) {
        // The locked pointer keeps the reader alive until OnReadEnd returns, although the
        // registry's hold on it may be dropped inside that call.
        if (auto released = weakReader.lock()) OnReadEnd(*released);
    });

    Handle<VideoPlayer> engine = &holder->CreateVideoPlayer();
    // Shared with the reader: a release during the preparation drops the reader's hold, not ours.
    auto player = std::make_shared<HybridVideoPlayer>(engine, arguments.IsLooping, false);
    player->SetMedia(path);
    reader->Set(player);

    const bool prepared = co_await player->PrepareAsync(token);
    // During the wait the key may have been released, or released and prepared again. Comparing
    // the reader and not just the key's presence tells this reader from a successor.
    const bool released = reader->IsDisposed() || Find(key) != reader;
    if (prepared && !released && !token.IsCancellationRequested()) {
        player->SetTime(arguments.StartTime > 0 ? arguments.StartTime : 0.0f);
        reader->EndPreparation();
        // Speed is clip length over wanted length: a 10 second clip with a duration of 20 runs at
        // 0.5, with a duration of 5 at 2. Zero or less means normal speed. The clip length is read
        // only after the player has been prepared.
        player->SetSpeed(arguments.Duration > 0 ? player->Duration() / arguments.Duration : 1.0f);
        // A wish recorded during the preparation wins over AutoPlay: a video prepared with
        // autoPlay but paused meanwhile comes up paused.
        if (reader->PreferedPlay) {
            *reader->PreferedPlay ? reader->TryPlay() : reader->TryPause();
        } else {
            arguments.AutoPlay ? reader->TryPlay() : reader->TryPause();
        }
        co_return true;
    }

    // Leaves a successor under the same key registered, since Forget removes only this reader. The
    // player is disposed through our own hold, which outlasts a release of the reader.
    Forget(key, *reader);
    player->Dispose();
    reader->Dispose();
    if (released) {
        // Released by a caller meanwhile: nothing is wrong with the file.
        _log.Info("Video " + key + " was released during its preparation.");
        co_return false;
    }
    _log.Error("Failed to prepare video with key : " + key + ", will check for file corruption.");
    // This test must stay ahead of the corruption check: a cancelled preparation says nothing
    // about the file, which must not be hashed or deleted for it.
    if (token.IsCancellationRequested()) co_return false;
    if (!DeleteWhenCorrupt(key, path)) co_return false;
    if (!mayRefetchCorrupt) {
        _log.Error("Video " + key + " is still corrupt after a new download, giving up.");
        co_return false;
    }
    // For a corrupt file that was on disk at the start with LazyDownload on, the next round finds
    // no file, downloads it and starts a last round. If that one fails on a corrupt file too, the
    // flag passed here as false stops it above.
    co_return co_await PrepareOnceAsync(std::move(arguments), false, token);
}

// Deletes only on proof: the size or the checksum has to differ from the remote record. Without a
// record, with an unreadable file or with a full match, the file stays and the answer is false,
// which ends the preparation.
bool VideosSystem::DeleteWhenCorrupt(const std::string& videoKey, const std::string& path) const {
    const auto record = GetRemoteRecord(videoKey);
    if (!record) {
        _log.Error("Video " + videoKey + " has no remote record to check its file against!");
        return false;
    }
    std::optional<Utils::FileInfos> infos;
    try {
        infos = Utils::Cryptography::GetFileInfos(Utils::Cryptography::HashingAlgorithm::SHA256, path);
    } catch (const std::exception& error) {
        _log.Error("Video file " + path + " cannot be read: " + error.what());
        return false;
    }
    std::error_code error;
    // The size is taken in bytes and turned into decimal megabytes in double precision, 12345678
    // bytes giving 12.345678. The size from the file infos serves only when this query fails.
    const auto bytes = std::filesystem::file_size(path, error);
    const double megaBytes = error ? infos->SizeMegaBytes : static_cast<double>(bytes) / 1000000.0;
    if (!SameSize(megaBytes, record->SizeMegaBytes)) {
        _log.Error("Video file has an incorrect size!");
    } else if (!SameChecksum(infos->Hash, record->Checksum)) {
        _log.Error("Video file has an incorrect checksum!");
    } else {
        _log.Error("Failed the preparation of a valid file!");
        return false;
    }
    Utils::FileUtils::TryDeleteFile(path);
    return true;
}

// --- Queries and commands by key ---

std::shared_ptr<VideoReader> VideosSystem::Find(std::string_view videoKey) const {
    // Blank keys are refused by the preparation as well, so none is ever registered. The result is
    // a shared hold: callers may go on using the reader after it has left the registry.
    if (StringUtils::IsBlank(videoKey)) return nullptr;
    const auto it = _readers.find(videoKey);
    return it == _readers.end() ? nullptr : it->second;
}

// The raw pointer does not keep the reader alive, so it must not be held across anything that can
// release the key.
const VideoReader* VideosSystem::GetReader(std::string_view videoKey) const { return Find(videoKey).get(); }

// The caller needs its own hold on the reader, because erasing the entry may otherwise destroy the
// object that was passed in.
bool VideosSystem::Forget(std::string_view videoKey, const VideoReader& reader) {
    const auto it = _readers.find(videoKey);
    if (it == _readers.end() || it->second.get() != &reader) return false;
    _readers.erase(it);
    return true;
}

bool VideosSystem::IsReady(std::string_view videoKey) const {
    const auto reader = Find(videoKey);
    return reader && reader->IsReady();
}

bool VideosSystem::IsPlaying(std::string_view videoKey) const {
    const auto reader = Find(videoKey);
    return reader && reader->IsPlaying();
}

void VideosSystem::Play(std::string_view videoKey) {
    if (auto reader = Find(videoKey)) reader->TryPlay();
}

void VideosSystem::Play(const std::vector<std::string>& videoKeys) {
    for (const auto& key : videoKeys) Play(std::string_view(key));
}

void VideosSystem::Pause(std::string_view videoKey) {
    if (auto reader = Find(videoKey)) reader->TryPause();
}

void VideosSystem::Play(std::string_view videoKey, const RawImage* image) {
    if (auto reader = Find(videoKey)) reader->TryPlay(image);
}

void VideosSystem::Play(std::string_view videoKey, const Renderer* renderer) {
    if (auto reader = Find(videoKey)) reader->TryPlay(renderer);
}

void VideosSystem::Pause(std::string_view videoKey, const RawImage* image) {
    if (auto reader = Find(videoKey)) reader->TryPause(image);
}

void VideosSystem::Pause(std::string_view videoKey, const Renderer* renderer) {
    if (auto reader = Find(videoKey)) reader->TryPause(renderer);
}

// The result can be handed to Play to resume just these videos; those that were already paused are
// not in it. A null list excludes nothing.
std::vector<std::string> VideosSystem::PauseAll(const std::vector<std::string>* excludedKeys) {
    std::vector<std::string> paused;
    for (const auto& [key, reader] : _readers) {
        if (excludedKeys && std::find(excludedKeys->begin(), excludedKeys->end(), key) != excludedKeys->end()) continue;
        if (!reader->IsPlaying()) continue;
        reader->TryPause();
        paused.push_back(key);
    }
    return paused;
}

// Zero also stands for an unknown key or a reader without a player, so it cannot be told from a
// video at its start.
float VideosSystem::GetTime(std::string_view videoKey) const {
    const auto reader = Find(videoKey);
    return reader && reader->Player ? reader->Player->Time() : 0.0f;
}

void VideosSystem::SetTime(std::string_view videoKey, float time) {
    const auto reader = Find(videoKey);
    if (reader && reader->Player) reader->Player->SetTime(time);
}

int64_t VideosSystem::GetCurrentFrame(std::string_view videoKey) const {
    if (Find(videoKey)) _log.Error("CURRENT FRAME RETRIEVE NOT IMPLEMENTED");
    return -1;
}

// Rewinds and pauses, but keeps the reader registered.
void VideosSystem::ResetPlayer(std::string_view videoKey) {
    const auto reader = Find(videoKey);
    if (!reader) return;
    if (reader->Player) reader->Player->SetTime(0);
    Pause(videoKey);
}

// The key is taken by value because the coroutine can outlive the caller's string. An unknown,
// paused or unready video ends the wait at once, while a looping one holds it until it is paused,
// released or cancelled.
Task<> VideosSystem::AwaitEndOfVideosAsync(std::string videoKey, CancellationToken token) {
    while (!token.IsCancellationRequested() && IsPlaying(videoKey)) co_await NextFrame();
}

void VideosSystem::Release(std::string_view videoKey) {
    const auto it = _readers.find(videoKey);
    if (it == _readers.end()) return;
    // This hold keeps the reader alive past the erase. It also protects videoKey when that is a
    // view of the reader's own Key, as OnReadEnd passes it.
    const auto reader = it->second;
    _readers.erase(it);
    reader->Dispose();
}

// Also false for an unknown key. The release-at-unbind flag plays no part here.
bool VideosSystem::TryClear(std::string_view videoKey) {
    const auto reader = Find(videoKey);
    if (!reader || reader->BindCount() > 0) return false;
    Release(videoKey);
    return true;
}

void VideosSystem::OnReadEnd(const VideoReader& reader) {
    // A reader released earlier may still raise its end; it must not take its successor with it.
    if (Find(reader.Key).get() == &reader) Release(reader.Key);
}

// --- Files ---

std::string VideosSystem::GetLocalPath(std::string_view videoKey) const {
    auto* reachables = Cache();
    return reachables ? reachables->GetReachableLocalPath(MediaType::Video, videoKey) : std::string();
}

std::string VideosSystem::GetRemotePath(std::string_view videoKey) const {
    auto* reachables = Cache();
    return reachables ? reachables->GetReachableRemotePath(MediaType::Video, videoKey) : std::string();
}

std::optional<VideosSystem::RemoteRecord> VideosSystem::GetRemoteRecord(std::string_view videoKey) const {
    auto* reachables = Cache();
    if (!reachables) return std::nullopt;
    const auto record = reachables->GetRemoteReachable(MediaType::Video, videoKey);
    if (!record) return std::nullopt;
    return RemoteRecord{record->SizeMegaBytes, record->Checksum};
}

Task<bool> VideosSystem::LazyDownloadAsync(std::string videoKey, VideoDownloadProgress progress, CancellationToken token) {
    auto* reachables = Cache();
    if (!reachables) co_return false;
    co_return co_await reachables->LazyDownloadAsync(MediaType::Video, std::move(videoKey), std::move(progress), token);
}

bool VideosSystem::IsExistingLocally(std::string_view videoKey) const { return FileExists(GetLocalPath(videoKey)); }

// Judged by the remote path alone; the file itself is not requested here.
bool VideosSystem::IsExistingRemotely(std::string_view videoKey) const { return !StringUtils::IsBlank(GetRemotePath(videoKey)); }

// The path is filled in even when the file is absent, so only the return value tells whether it
// can be opened.
bool VideosSystem::Exists(std::string_view videoKey, std::string& path) const {
    path.clear();
    if (StringUtils::IsBlank(videoKey)) {
        _log.Error("Given video key is null or empty!");
        return false;
    }
    path = GetLocalPath(videoKey);
    if (StringUtils::IsBlank(path)) {
        _log.Error("Reachable with key " + std::string(videoKey) + " is not in local manifest!");
        return false;
    }
    if (!FileExists(path)) {
        _log.Error("Reachable with key " + std::string(videoKey) + " has no downloaded file existing!");
        return false;
    }
    return true;
}

// --- Surfaces ---

template <class Surface>
std::vector<std::string> VideosSystem::KeysUsing(const Surface* surface, std::string_view exceptKey) const {
    // Copies the keys because callers unbind while going through them, and an unbinding may erase
    // registry entries. An empty exceptKey leaves nothing out, as no blank key is registered.
    std::vector<std::string> keys;
    for (const auto& [key, reader] : _readers) {
        if (key != exceptKey && reader->IsUsing(surface)) keys.push_back(key);
    }
    return keys;
}

void VideosSystem::Bind(std::string_view videoKey, Renderer* renderer, VideoBindParams bindParams) {
    if (!renderer || StringUtils::IsBlank(videoKey)) return;
    // A renderer leaves its other videos before it shows this one.
    for (const auto& other : KeysUsing(static_cast<const Renderer*>(renderer), videoKey)) Unbind(other, renderer);
    // The other videos have been left by now, even if this key turns out to have no reader. An
    // existing binding is kept as it is, and the new bindParams are not applied.
    const auto reader = Find(videoKey);
    if (!reader) {
        _log.Error("No reader for key " + std::string(videoKey) + ", can't bind!");
    } else if (reader->IsUsing(renderer)) {
        _log.Info("This binding already exists!");
    } else {
        reader->Bind(renderer, _library.GetMaterial(renderer), bindParams);
    }
}

void VideosSystem::Bind(std::string_view videoKey, RawImage* image, VideoBindParams bindParams,
                        AspectRatioFitter* aspectRatio) {
    if (!image) {
        _log.Error("Can't bind with a null image!");
        return;
    }
    if (StringUtils::IsBlank(videoKey)) {
        _log.Error("Can't bind with a null or empty key!");
        return;
    }
    const auto others = KeysUsing(static_cast<const RawImage*>(image), videoKey);
    const auto reader = Find(videoKey);
    if (!reader) {
        _log.Error("No reader for key " + std::string(videoKey) + ", can't bind!");
    } else if (reader->IsUsing(image)) {
        _log.Info("This binding already exists!");
    } else {
        reader->Bind(image, _library.GetMaterial(image), bindParams, aspectRatio);
    }
    // An image gets its new frame first and leaves its other videos afterwards.
    for (const auto& other : others) {
        _log.Info("Unbind " + other + " / " + image->GetGameObject().Name());
        // Reached whatever the outcome above, so the image leaves its other videos even when the
        // key has no reader. Each unbinding may release the other video.
        Unbind(other, image);
    }
}

void VideosSystem::Unbind(std::string_view videoKey, const Renderer* renderer) {
    const auto reader = Find(videoKey);
    if (!reader) return;
    reader->Unbind(renderer);
    VerifyUnbind(videoKey, *reader);
}

void VideosSystem::Unbind(std::string_view videoKey, const RawImage* image) {
    const auto reader = Find(videoKey);
    if (!reader) return;
    reader->Unbind(image);
    VerifyUnbind(videoKey, *reader);
}

void VideosSystem::Unbind(const Renderer* renderer) {
    for (const auto& key : KeysUsing(renderer, {})) Unbind(key, renderer);
}

void VideosSystem::Unbind(const RawImage* image) {
    for (const auto& key : KeysUsing(image, {})) Unbind(key, image);
}

// The count is tested without asking whether the surface had been bound, so unbinding any surface
// from a reader that serves none releases it too, provided it releases at unbind.
bool VideosSystem::VerifyUnbind(std::string_view videoKey, const VideoReader& reader) {
    if (reader.BindCount() > 0 || !reader.IsReleasedAtUnbind) return false;
    // The local hold keeps the reader alive between the erase and its disposal.
    const auto registered = Find(videoKey);
    if (!registered || registered.get() != &reader) return false;
    _readers.erase(_readers.find(videoKey));
    registered->Dispose();
    return true;
}

std::shared_ptr<Material> VideosSystem::GetMaterial() const {
    // Hands out a copy and not the library's own material; null when the library has no default.
    return _library.DefaultMaterial ? _library.DefaultMaterial->Copy() : nullptr;
}

// --- Scene change and diagnostics ---

void VideosSystem::NotifyMainSceneChange() {
    // Collected first because Forget erases from the map being walked. A reader still in
    // preparation can be among them; its PrepareAsync then notices the release and returns false.
    std::vector<std::shared_ptr<VideoReader>> released;
    for (const auto& [key, reader] : _readers) {
        if (reader->IsReleasedWithScene) released.push_back(reader);
    }
    for (const auto& reader : released) {
        Forget(reader->Key, *reader);
        reader->Dispose();
    }
}

std::string VideosSystem::ToString() const {
    // Empty text before Initialize, afterwards the count followed by the readers in key order.
    if (!_initialized) return {};
    std::string text = "Readers count: " + std::to_string(_readers.size()) + "\n\n";
    for (const auto& [key, reader] : _readers) {
        if (!reader) {
            text += "Reader is null for key : " + key;
        } else if (!reader->Player) {
            text += "Player is null for key : " + key;
        } else {
            text += std::to_string(reader->BindCount()) + " bind(s) for " + reader->Player->Monitor() + "\n";
        }
    }
    return text;
}

}  // namespace VMR::Core::Systems::Video
