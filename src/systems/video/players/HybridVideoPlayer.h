#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/video/VideoPlayer.h"
#include "systems/video/players/NativePlayer.h"

namespace VMR::Core::Systems::Video {

// The player the rest of the client holds: one engine player behind the native backend.
class HybridVideoPlayer {
public:
    HybridVideoPlayer(Platform::Handle<Platform::VideoPlayer> player, bool isLooping, bool useRenderTexture);
    ~HybridVideoPlayer();
    HybridVideoPlayer(const HybridVideoPlayer&) = delete;
    HybridVideoPlayer& operator=(const HybridVideoPlayer&) = delete;

    // Raised each time playback reaches the end of the clip.
    Platform::Subject<Platform::Unit> LoopEvent;

    bool IsPrepared() const { return _native->IsPrepared; }
    bool IsLooping() const { return _native->IsLooping; }
    bool IsPlaying() const { return _native->IsPlaying(); }
    float Time() const { return _native->Time(); }
    float Duration() const { return _native->Duration(); }
    std::shared_ptr<Platform::Texture2D> Texture() const { return _native->Texture(); }
    const std::string& Path() const { return _native->Path; }

    Platform::Task<bool> PrepareAsync(Platform::CancellationToken token = {});
    void Play() { _native->Play(); }
    void Pause() { _native->Pause(); }
    void Stop() { _native->Stop(); }
    void Dispose() { _native->Dispose(); }
    void SetMedia(std::string_view path) { _native->SetMedia(path); }
    void SetTime(float time) { _native->SetTime(time); }
    void SetSpeed(float speed) { _native->SetSpeed(speed); }
    void Tick() {}
    std::string Monitor() const;
    // A copy of the current frame, or none without a frame texture.
    std::shared_ptr<Platform::Texture2D> CloneTexture() const;

    Native::NativePlayer& GetNative() const { return *_native; }

private:
    std::unique_ptr<Native::NativePlayer> _native;
    Platform::Disposable _loopSubscription;
};

}  // namespace VMR::Core::Systems::Video
