/*
 * Moves between idle, preparing, prepared and playing, driven by one Tick per frame. Prepare only
 * notes the request; a later Tick opens the decoder, shows frame 0, reports completion and starts
 * playback if Play was asked meanwhile. After that Tick, SetTime and SetFrame go through
 * ShowFrameAt, which decodes into _frame and copies it to the textures. A failed open or read ends
 * in Fail, which closes the decoder and goes back to idle.
 */
#include "platform/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/PlatformLog.h"
#include "platform/image/ImageConversion.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/loop/Time.h"

namespace VMR::Platform {

namespace {
constexpr double Slack = 1e-6;
}  // namespace

// _alive is left to its default initializer, so the clone gets a flag of its own and destroying
// one player never marks the other as gone.
VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Behaviour(other),
      Source(other.Source),
      Url(other.Url),
      IsLooping(other.IsLooping),
      PlayOnAwake(other.PlayOnAwake),
      WaitForFirstFrame(other.WaitForFirstFrame),
      RenderMode(other.RenderMode),
      AudioOutputMode(other.AudioOutputMode),
      AspectRatio(other.AspectRatio),
      TargetTexture(other.TargetTexture),
      _speed(other._speed) {}

VideoPlayer::~VideoPlayer() { *_alive = false; }

void VideoPlayer::OnEnable() {
    if (PlayOnAwake && !Url.empty()) Play();
}

void VideoPlayer::Update() { Tick(Time::UnscaledDeltaTime()); }

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Prepare() {
    if (_prepared || _preparing) return;
    _preparing = true;
    // Tick finishes the preparation only once the frame count has passed this number, so a caller
    // can still subscribe after calling Prepare in the same frame.
    _prepareFrame = Time::FrameCount();
}

void VideoPlayer::Play() {
    if (!_prepared) {
        _playRequested = true;
        Prepare();
        return;
    }
    if (_playing) return;
    _playing = true;
    Started.OnNext(Unit{});
}

void VideoPlayer::Pause() {
    _playRequested = false;
    _playing = false;
}

void VideoPlayer::Stop() {
    _playRequested = false;
    _playing = false;
    _preparing = false;
    _prepared = false;
    _time = 0.0;
    _frameIndex = 0;
    _decoder.Close();
}

void VideoPlayer::SetTime(double seconds) {
    if (!_prepared) return;
    ShowFrameAt(std::clamp(seconds, 0.0, _info.Length));
}

void VideoPlayer::SetFrame(int64_t frame) {
    if (!_prepared || _info.FrameRate <= 0) return;
    SetTime(static_cast<double>(std::max<int64_t>(frame, 0)) / _info.FrameRate);
}

void VideoPlayer::SetPlaybackSpeed(float speed) { _speed = std::clamp(speed, 0.0f, 10.0f); }

void VideoPlayer::Fail(const std::string& message) {
    _preparing = false;
    _prepared = false;
    _playing = false;
    _playRequested = false;
    _decoder.Close();
    PlatformLog::Error("VideoPlayer: " + message);
    // Raised last, with the state already reset: a handler may prepare again or destroy the
    // player, so callers must return without touching members.
    ErrorReceived.OnNext(message);
}

void VideoPlayer::FinishPreparation() {
    _preparing = false;
    std::string error;
    if (Source != VideoSource::Url || Url.empty()) {
        Fail("no URL to prepare");
        return;
    }
    if (!_decoder.Open(Url, error)) {
        Fail(error);
        return;
    }
    _info = _decoder.Info();
    _prepared = true;
    // Emptied so that ShowFrameAt cannot take a picture left from an earlier file for frame 0 and
    // skip decoding.
    _frame = RgbaImage();
    _texture = Texture2D::Create("VideoPlayer", _info.Width, _info.Height);
    if (!ShowFrameAt(0.0)) return;
    std::weak_ptr<bool> alive = _alive;
    PrepareCompleted.OnNext(Unit{});
    // If a handler destroyed the player, expired() is true and the test stops before it reads the
    // dead _alive member.
    if (alive.expired() || !*_alive) return;
    if (_playRequested && _prepared) {
        _playRequested = false;
        Play();
    }
}

bool VideoPlayer::ShowFrameAt(double seconds) {
    _time = seconds;
    // Times summed from frame steps drift below a frame boundary; a hair of slack keeps them on it.
    const double position = std::floor(seconds * _info.FrameRate + Slack);
    const uint64_t last = _info.FrameCount > 0 ? _info.FrameCount - 1 : 0;
    // The clip's very end falls one past the last frame: 300 frames at 30 per second give position
    // 300 at 10 s, shown as frame 299.
    const uint64_t index = position <= 0 ? 0 : std::min(static_cast<uint64_t>(position), last);
    // Several ticks can fall within one frame; _time has moved on, but nothing is decoded or
    // copied again.
    if (index == _frameIndex && !_frame.IsEmpty()) return true;
    std::string error;
    if (!_decoder.ReadFrame(index, _frame, error)) {
        Fail(error);
        return false;
    }
    _frameIndex = index;
    ImageConversion::CopyInto(_frame, *_texture);
    CopyToTarget();
    return true;
}

void VideoPlayer::CopyToTarget() {
    if (RenderMode != VideoRenderMode::RenderTexture || !TargetTexture) return;
    const int width = TargetTexture->Width();
    const int height = TargetTexture->Height();
    if (width <= 0 || height <= 0) return;
    if (width == _frame.Width() && height == _frame.Height()) {
        ImageConversion::CopyInto(_frame, *TargetTexture);
        return;
    }
    RgbaImage scaled(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Nearest pixel, stretched to the target's size: from a 1920 wide frame to a 960 wide
            // target, x 100 reads column 200.
            scaled.SetPixel(x, y, _frame.GetPixel(x * _frame.Width() / width, y * _frame.Height() / height));
        }
    }
    ImageConversion::CopyInto(scaled, *TargetTexture);
}

void VideoPlayer::Tick(double deltaSeconds) {
    if (_preparing && Time::FrameCount() > _prepareFrame) {
        FinishPreparation();
        return;
    }
    if (!_prepared || !_playing) return;
    double next = _time + deltaSeconds * _speed;
    bool reachedEnd = false;
    if (_info.Length > 0 && next + Slack >= _info.Length) {
        reachedEnd = true;
        if (IsLooping) {
            // Keeps the overshoot: in a 10 s clip, 10.04 goes on at 0.04. The max covers a time
            // let in by the slack just below the end, and fmod a step longer than the clip.
            next = std::fmod(std::max(0.0, next - _info.Length), _info.Length);
        } else {
            next = _info.Length;
            _playing = false;
        }
    }
    if (!ShowFrameAt(next)) return;
    if (reachedEnd) LoopPointReached.OnNext(Unit{});
}

}  // namespace VMR::Platform
