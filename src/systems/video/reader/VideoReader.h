#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "systems/video/players/HybridVideoPlayer.h"
#include "systems/video/reader/VideoRenderer.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Video {

// One prepared video and the surfaces that show it. Surfaces bound before the video is ready wait in a
// pending set; the last play or pause wish is remembered until it is ready. It asks to be released
// (ReadEndEvent) under the release-at-unbind policy when its last surface goes or a single-shot clip ends.
// The video system owns readers through shared pointers: a reader's own calls keep it alive while a
// release that they cause disposes it.
class VideoReader : public std::enable_shared_from_this<VideoReader> {
public:
    explicit VideoReader(std::string videoKey, bool isAutorelease = true, bool isReleasedWithScene = true);
    ~VideoReader();
    VideoReader(const VideoReader&) = delete;
    VideoReader& operator=(const VideoReader&) = delete;

    std::shared_ptr<HybridVideoPlayer> Player;
    std::string Key;
    bool IsReleasedAtUnbind = true;
    bool IsReleasedWithScene = true;
    std::optional<bool> PreferedPlay;
    Platform::Subject<Platform::Unit> ReadEndEvent;

    bool IsReady() const { return Player && Player->IsPrepared() && Player->Texture() != nullptr; }
    bool IsPlaying() const { return Player && Player->IsPlaying(); }
    int BindCount() const { return static_cast<int>(_binds.size()); }
    int PendingCount() const { return static_cast<int>(_pendings.size()); }
    bool IsDisposed() const { return _disposed; }

    void Set(std::shared_ptr<HybridVideoPlayer> player);

    void Bind(Platform::Renderer* renderer, std::shared_ptr<Platform::Material> material, VideoBindParams bindParams = {});
    void Bind(Platform::RawImage* image, std::shared_ptr<Platform::Material> material, VideoBindParams bindParams = {},
              Platform::AspectRatioFitter* aspectRatio = nullptr);
    // Serves the link when the video is ready, else parks it.
    void Bind(std::unique_ptr<VideoRenderer> render);
    // Serves every parked link; called once the preparation succeeded.
    void EndPreparation();

    bool IsUsing(const Platform::Renderer* renderer) const;
    bool IsUsing(const Platform::RawImage* image) const;
    // The first served link with the surface, else the first parked one.
    VideoRenderer* GetBinding(const Platform::Renderer* renderer) const;
    VideoRenderer* GetBinding(const Platform::RawImage* image) const;
    bool Unbind(const Platform::Renderer* renderer);
    bool Unbind(const Platform::RawImage* image);
    // Whether the link was served or parked here.
    bool Unbind(VideoRenderer* render);

    void TryPlay();
    void TryPause();
    void TryPlay(const Platform::RawImage* image);
    void TryPlay(const Platform::Renderer* renderer);
    void TryPause(const Platform::RawImage* image);
    void TryPause(const Platform::Renderer* renderer);
    void SetPaused(bool isPaused, const Platform::RawImage* image);
    void SetPaused(bool isPaused, const Platform::Renderer* renderer);
    // Pauses when every served link is paused (or there is none), else plays.
    void CheckPaused();
    // With no served link left: asks for the release, or pauses. True when no served link is left.
    bool VerifyUnbind();
    void OnLoop();
    void Tick() {}
    void Dispose();
    std::string ToString() const;

private:
    template <class Surface>
    VideoRenderer* Find(const Surface* surface, bool includePendings) const;
    VideoRenderer* FindServed(const Platform::Renderer* renderer) const;
    VideoRenderer* FindServed(const Platform::RawImage* image) const;

    std::vector<std::unique_ptr<VideoRenderer>> _binds;
    std::vector<std::unique_ptr<VideoRenderer>> _pendings;
    Platform::Disposable _loopSubscription;
    Utils::Logging::Log _log;
    bool _disposed = false;
};

}  // namespace VMR::Core::Systems::Video
