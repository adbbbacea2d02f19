/*
 * Declares a concrete player that plugs an engine video player, reached through a handle, into the
 * common BasePlayer interface. Callers drive it through the overridden methods alone: the Apply
 * group takes media, time and speed in, and the Get group reports state back.
 */
#pragma once

#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/video/VideoPlayer.h"
#include "systems/video/players/BasePlayer.h"

namespace VMR::Core::Systems::Video::Native {

// The engine video player backend. Videos play without sound; frames are read through the player's own
// texture unless the render-texture mode is on.
class NativePlayer final : public BasePlayer<Platform::Handle<Platform::VideoPlayer>> {
public:
    static constexpr const char* LOG = "NativePlayer";
    static constexpr double VIDEO_PREPARATION_TIMEOUT = 2.0;

    NativePlayer(Platform::Handle<Platform::VideoPlayer> player, bool isLooping, bool useRenderTexture);
    ~NativePlayer() override;

    std::shared_ptr<Platform::Texture2D> RawTexture() const override;
    Platform::Task<bool> PreparationAsync(Platform::CancellationToken token) override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    void ApplyDispose() override;
    void ApplyRenderTexture() override;
    void ApplyMedia(const std::string& path) override;
    void ApplyTime(float time) override;
    void ApplySpeed(float speed) override;
    float GetTime() const override;
    float GetDuration() const override;
    bool GetIsPlaying() const override;
    float GetProgress() const override;
    VideoSize GetSize() const override;

private:
    // A composite lets several subscriptions be dropped together in one call, so each one added
    // here shares the same end of life.
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Systems::Video::Native
