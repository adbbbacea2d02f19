#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/image/RgbaImage.h"
#include "platform/render/Texture.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/video/FfmpegVideoDecoder.h"
#include "platform/video/VideoPlayerSettings.h"

namespace VMR::Platform {

// The engine's video player: opens a local file by its URL, prepares asynchronously (on a later frame),
// plays on the frame loop's clock and puts the current frame into its texture. Files are read through
// FFmpeg, so a file that cannot be decoded fails its preparation with an error report and never counts
// as prepared. A component: it advances while its object is active and it is enabled; disabling it
// stops it. A clone copies the settings, not the playback.
class VideoPlayer final : public Behaviour {
public:
    VideoPlayer() = default;
    VideoPlayer(const VideoPlayer& other);
    ~VideoPlayer() override;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    // Settings, as the caller sets them before preparing.
    VideoSource Source = VideoSource::Url;
    std::string Url;
    bool IsLooping = false;
    // Plays (preparing first) when the player becomes enabled with a URL.
    bool PlayOnAwake = true;
    bool WaitForFirstFrame = true;
    VideoRenderMode RenderMode = VideoRenderMode::APIOnly;
    VideoAudioOutputMode AudioOutputMode = VideoAudioOutputMode::None;
    VideoAspectRatio AspectRatio = VideoAspectRatio::FitHorizontally;
    // Frames are copied here in render-texture mode (scaled to its size).
    std::shared_ptr<Texture2D> TargetTexture;

    // Starts preparing; the outcome (PrepareCompleted or ErrorReceived) comes on a later frame.
    void Prepare();
    // Prepares first when needed, then plays.
    void Play();
    void Pause();
    // Stops, rewinds and releases the file: the next play prepares again.
    void Stop();

    bool IsPrepared() const { return _prepared; }
    bool IsPlaying() const { return _playing; }
    bool IsPaused() const { return _prepared && !_playing; }

    // Seconds into the clip. Setting it before preparation is ignored.
    double Time() const { return _time; }
    void SetTime(double seconds);
    // The frame shown, -1 before preparation.
    int64_t Frame() const { return _prepared ? static_cast<int64_t>(_frameIndex) : -1; }
    void SetFrame(int64_t frame);
    uint64_t FrameCount() const { return _info.FrameCount; }
    double FrameRate() const { return _info.FrameRate; }
    double Length() const { return _info.Length; }
    uint32_t Width() const { return static_cast<uint32_t>(_info.Width); }
    uint32_t Height() const { return static_cast<uint32_t>(_info.Height); }
    // Clamped to 0..10 like the engine's.
    float PlaybackSpeed() const { return _speed; }
    void SetPlaybackSpeed(float speed);

    // The current frame, at the video's size; absent until prepared.
    std::shared_ptr<Texture2D> Texture() const { return _prepared ? _texture : nullptr; }

    Subject<Unit> PrepareCompleted;
    Subject<Unit> Started;
    // Raised each time playback reaches the end of the clip, looping or not.
    Subject<Unit> LoopPointReached;
    Subject<std::string> ErrorReceived;

    // One frame of playback: finishes a preparation asked on an earlier frame, then advances.
    void Tick(double deltaSeconds);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void FinishPreparation();
    void Fail(const std::string& message);
    bool ShowFrameAt(double seconds);
    void CopyToTarget();

    FfmpegVideoDecoder _decoder;
    VideoStreamInfo _info;
    RgbaImage _frame;
    std::shared_ptr<Texture2D> _texture;
    bool _preparing = false;
    int64_t _prepareFrame = 0;
    bool _prepared = false;
    bool _playing = false;
    bool _playRequested = false;
    double _time = 0.0;
    uint64_t _frameIndex = 0;
    float _speed = 1.0f;
    // Lets a tick notice that an event handler destroyed this player.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace VMR::Platform
