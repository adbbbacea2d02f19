#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/di/Roles.h"
#include "platform/engine/Handle.h"
#include "platform/render/Renderer.h"
#include "platform/task/Tasks.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "systems/video/players/VideoPlayersHolder.h"
#include "systems/video/reader/VideoBindParams.h"
#include "systems/video/reader/VideoMaterialsLibrary.h"
#include "systems/video/reader/VideoReader.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Reachables::Logic {
class ReachablesSystem;
}

namespace VMR::Core::Systems::Video {

// Progress of an on-demand download, 0 to 1.
using VideoDownloadProgress = std::function<void(float)>;

// The one service through which the client plays videos, named by their media keys. At most one reader
// (with its own engine player) exists per key; any number of surfaces show its frames. Readers are
// released when their last surface goes or their single-shot clip ends (release-at-unbind), at a
// main-scene change (release-with-scene), or on request.
// A LifetimeOwner as well: tests make it by hand, and a quit during a preparation must not resume into it.
class VideosSystem : public Platform::IInitializable, public Platform::LifetimeOwner {
public:
    static constexpr const char* LOG = "VideosService";
    static constexpr const char* HOLDER_NAME = "VideoPlayersHolder";

    // The media cache and this system need each other; the cache is reached on first use.
    using Inject = Platform::Deps<Platform::Lazy<Reachables::Logic::ReachablesSystem>, Files::VideoMaterialsLibrary>;
    VideosSystem(Platform::Lazy<Reachables::Logic::ReachablesSystem> reachables, Files::VideoMaterialsLibrary& library);
    // Without a media cache: no file is ever found (for doubles).
    explicit VideosSystem(Files::VideoMaterialsLibrary& library);
    ~VideosSystem() override;
    VideosSystem(const VideosSystem&) = delete;
    VideosSystem& operator=(const VideosSystem&) = delete;

    // Creates the registry and the persistent host object of the engine players, and tells the media cache
    // where its sample player goes.
    void Initialize() override;
    // The component that every engine player of the system lives on; none before Initialize.
    Native::VideoPlayersHolder* PlayersHolder() const { return _playersHolder.Get(); }

    // Prepares the key's video (fetching its file on demand when allowed). True for a key that is
    // already prepared or in preparation, after one frame. startTime and duration in seconds; a duration
    // longer than the clip slows it down to last that long.
    virtual Platform::Task<bool> PrepareAsync(std::string videoKey, bool isLooping = true, float startTime = 0,
                                              float duration = 0, bool autoPlay = false, bool releaseAtUnbind = true,
                                              bool releaseAtSceneChange = true, bool lazydownload = true,
                                              VideoDownloadProgress lazyDownloadProgressCallback = {},
                                              Platform::CancellationToken token = {});

    virtual bool IsReady(std::string_view videoKey) const;
    virtual bool IsPlaying(std::string_view videoKey) const;
    // Before the video is ready this only records the wish.
    virtual void Play(std::string_view videoKey);
    virtual void Play(const std::vector<std::string>& videoKeys);
    virtual void Pause(std::string_view videoKey);
    virtual void Play(std::string_view videoKey, const Platform::RawImage* image);
    virtual void Play(std::string_view videoKey, const Platform::Renderer* renderer);
    virtual void Pause(std::string_view videoKey, const Platform::RawImage* image);
    virtual void Pause(std::string_view videoKey, const Platform::Renderer* renderer);
    // Pauses every playing video but the excluded ones; the keys paused, in key order.
    virtual std::vector<std::string> PauseAll(const std::vector<std::string>* excludedKeys = nullptr);
    virtual float GetTime(std::string_view videoKey) const;
    virtual void SetTime(std::string_view videoKey, float time);
    // Not supported: always -1.
    virtual int64_t GetCurrentFrame(std::string_view videoKey) const;
    virtual void ResetPlayer(std::string_view videoKey);
    // Waits while the video plays (or until the token is cancelled).
    virtual Platform::Task<> AwaitEndOfVideosAsync(std::string videoKey, Platform::CancellationToken token = {});
    virtual void Release(std::string_view videoKey);
    // Releases a reader without served surfaces; false when it has some.
    virtual bool TryClear(std::string_view videoKey);
    void OnReadEnd(const VideoReader& reader);

    bool IsExistingLocally(std::string_view videoKey) const;
    virtual bool IsExistingRemotely(std::string_view videoKey) const;
    bool Exists(std::string_view videoKey, std::string& path) const;

    virtual void Bind(std::string_view videoKey, Platform::Renderer* renderer, VideoBindParams bindParams = {});
    virtual void Bind(std::string_view videoKey, Platform::RawImage* image, VideoBindParams bindParams = {},
                      Platform::AspectRatioFitter* aspectRatio = nullptr);
    virtual void Unbind(std::string_view videoKey, const Platform::Renderer* renderer);
    virtual void Unbind(std::string_view videoKey, const Platform::RawImage* image);
    // From every video that uses the surface.
    virtual void Unbind(const Platform::Renderer* renderer);
    virtual void Unbind(const Platform::RawImage* image);
    // After an unbinding: takes a reader without served surfaces that releases at unbind out of the
    // registry (and disposes it); true when it was still registered.
    bool VerifyUnbind(std::string_view videoKey, const VideoReader& reader);
    std::shared_ptr<Platform::Material> GetMaterial() const;

    // Releases the readers tied to the scene that was left.
    virtual void NotifyMainSceneChange();

    // The key's reader, or none.
    const VideoReader* GetReader(std::string_view videoKey) const;
    size_t ReaderCount() const { return _readers.size(); }
    std::string ToString() const;

protected:
    // What the media cache knows of a video file on the server.
    struct RemoteRecord {
        float SizeMegaBytes = 0;
        std::string Checksum;
    };

    // The media cache's answers; empty, absent or false without a media cache. Overridable for doubles.
    virtual std::string GetLocalPath(std::string_view videoKey) const;
    virtual std::string GetRemotePath(std::string_view videoKey) const;
    virtual std::optional<RemoteRecord> GetRemoteRecord(std::string_view videoKey) const;
    virtual Platform::Task<bool> LazyDownloadAsync(std::string videoKey, VideoDownloadProgress progress,
                                                   Platform::CancellationToken token);

private:
    struct PrepareArguments {
        std::string VideoKey;
        bool IsLooping;
        float StartTime;
        float Duration;
        bool AutoPlay;
        bool ReleaseAtUnbind;
        bool ReleaseAtSceneChange;
        bool LazyDownload;
        VideoDownloadProgress Progress;
    };
    Platform::Task<bool> PrepareOnceAsync(PrepareArguments arguments, bool mayRefetchCorrupt,
                                          Platform::CancellationToken token);
    // After a failed preparation: false for a file that matches its record; a file that does not is
    // deleted, and the answer is whether it may be fetched and prepared again.
    bool DeleteWhenCorrupt(const std::string& videoKey, const std::string& path) const;
    std::shared_ptr<VideoReader> Find(std::string_view videoKey) const;
    // Removes the key's reader from the registry when it is that reader.
    bool Forget(std::string_view videoKey, const VideoReader& reader);
    template <class Surface>
    std::vector<std::string> KeysUsing(const Surface* surface, std::string_view exceptKey) const;

    // None without a cache or when none is bound (logged once).
    Reachables::Logic::ReachablesSystem* Cache() const;

    std::optional<Platform::Lazy<Reachables::Logic::ReachablesSystem>> _reachables;
    mutable bool _reachablesMissing = false;
    Files::VideoMaterialsLibrary& _library;
    std::map<std::string, std::shared_ptr<VideoReader>, std::less<>> _readers;
    Utils::Logging::Log _log{LOG, false};
    Platform::Handle<Native::VideoPlayersHolder> _playersHolder;
    bool _initialized = false;
};

}  // namespace VMR::Core::Systems::Video
