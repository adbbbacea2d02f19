/*
 * Drives one engine player through its handle for the shared base class. The handle may be empty
 * from the start or after disposal, and playback calls then do nothing while time, progress and
 * size read as zero. Preparation polls the engine once per frame, and the base class attaches the
 * render texture only after it succeeds.
 */
#include "systems/video/players/NativePlayer.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/loop/Time.h"
#include "utils/extensions/VideoExtensions.h"

namespace VMR::Core::Systems::Video::Native {

using namespace Platform;

NativePlayer::NativePlayer(Handle<VideoPlayer> player, bool isLooping, bool useRenderTexture)
    : BasePlayer(std::move(player), isLooping, useRenderTexture) {
    _log = Utils::Logging::Log(LOG, true);
    if (!Player) return;
    Player->IsLooping = isLooping;
    Player->Source = VideoSource::Url;
    Player->PlayOnAwake = true;
    Player->RenderMode = VideoRenderMode::APIOnly;
    Player->AudioOutputMode = VideoAudioOutputMode::None;
    // Loop passes the engine's event on to LoopEvent. The handler holds this, so the subscription
    // is kept for the destructor or ApplyDispose to end.
    Player->LoopPointReached.Subscribe([this](const Unit&) { Loop(); }).AddTo(_subscriptions);
}

NativePlayer::~NativePlayer() { _subscriptions.Dispose(); }

std::shared_ptr<Texture2D> NativePlayer::RawTexture() const { return Player ? Player->Texture() : nullptr; }

Task<bool> NativePlayer::PreparationAsync(CancellationToken token) {
    if (!Player) co_return false;
    // An error report ends the wait at once: a file the engine refused will never prepare.
    auto faulted = std::make_shared<bool>(false);
    // Subscribed before Prepare so that an immediate refusal is not missed. The flag is shared so
    // that the handler does not depend on this coroutine's frame.
    Disposable errors = Player->ErrorReceived.Subscribe([faulted](const std::string&) { *faulted = true; });
    Player->Prepare();
    const double start = Time::TimeSinceStart();
    bool timedOut = false;
    // The handle is tested again on each pass, because the player can be disposed while the
    // coroutine waits for a frame.
    while (Player && !Player->IsPrepared() && !*faulted && !token.IsCancellationRequested()) {
        if (Time::TimeSinceStart() - start >= VIDEO_PREPARATION_TIMEOUT) {
            timedOut = true;
            break;
        }
        // Waits without the token: cancellation is noticed by the loop condition on the next pass,
        // and the subscription is then disposed below.
        co_await NextFrame();
    }
    errors.Dispose();
    if (timedOut) {
        _log.Error("Timeout (2s) exceed on video preparation");
        co_return false;
    }
    if (!Player) co_return false;
    // A cancelled token gives false even if the player became prepared in the meantime.
    co_return Player->IsPrepared() && !token.IsCancellationRequested();
}

void NativePlayer::Play() {
    if (Player) Player->Play();
}

void NativePlayer::Pause() {
    if (Player) Player->Pause();
}

void NativePlayer::Stop() {
    if (Player) Player->Stop();
}

void NativePlayer::ApplyDispose() {
    // Ended first, so that stopping the player cannot raise a loop event during disposal. A second
    // call finds the handle empty and returns below.
    _subscriptions.Dispose();
    if (!Player) return;
    Player->Stop();
    Player->TargetTexture.reset();
    // Deferred to the end of the frame, so a handler of the player's own events may release it.
    Destroy(*Player);
    Player.Reset();
}

// Replaces the APIOnly mode set in the constructor. RenderTexture must exist by now; PrepareAsync
// creates it from the video's size just before this call.
void NativePlayer::ApplyRenderTexture() {
    if (!Player) return;
    Player->RenderMode = VideoRenderMode::RenderTexture;
    Player->TargetTexture = RenderTexture;
    Player->AspectRatio = VideoAspectRatio::NoScaling;
}

void NativePlayer::ApplyMedia(const std::string& path) {
    if (Player) Player->Url = path;
}

void NativePlayer::ApplyTime(float time) {
    if (Player) Player->SetTime(time);
}

void NativePlayer::ApplySpeed(float speed) {
    if (Player) Player->SetPlaybackSpeed(speed);
}

float NativePlayer::GetTime() const { return Player ? static_cast<float>(Player->Time()) : 0.0f; }

float NativePlayer::GetDuration() const { return Utils::Extensions::VideoExtensions::GetDuration(Player.Get()); }

bool NativePlayer::GetIsPlaying() const { return Player && Player->IsPlaying(); }

// Frame 75 of 300 gives 0.25. A zero frame count would divide by zero, and a negative frame would
// give a negative progress, so both read as 0.
float NativePlayer::GetProgress() const {
    if (!Player || Player->FrameCount() == 0 || Player->Frame() < 0) return 0.0f;
    return static_cast<float>(Player->Frame()) / static_cast<float>(Player->FrameCount());
}

VideoSize NativePlayer::GetSize() const {
    if (!Player) return {};
    return {static_cast<int>(Player->Width()), static_cast<int>(Player->Height())};
}

}  // namespace VMR::Core::Systems::Video::Native
