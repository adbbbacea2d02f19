/*
 * Wraps one native player and forwards calls to it, repeating its loop event on an event of its
 * own so that subscribers never need the inner player.
 */
#include "systems/video/players/HybridVideoPlayer.h"

#include "systems/video/players/VideoMonitorExtensions.h"

namespace VMR::Core::Systems::Video {

using namespace Platform;

HybridVideoPlayer::HybridVideoPlayer(Handle<VideoPlayer> player, bool isLooping, bool useRenderTexture)
    : _native(std::make_unique<Native::NativePlayer>(std::move(player), isLooping, useRenderTexture)) {
    // The handler holds this, so the subscription must end before the object does; the destructor
    // sees to that.
    _loopSubscription = _native->LoopEvent.Subscribe([this](const Unit&) { LoopEvent.OnNext(Unit{}); });
}

HybridVideoPlayer::~HybridVideoPlayer() { _loopSubscription.Dispose(); }

Task<bool> HybridVideoPlayer::PrepareAsync(CancellationToken token) { co_return co_await _native->PrepareAsync(token); }

std::string HybridVideoPlayer::Monitor() const { return VideoMonitorExtensions::Monitor(_native.get()); }

std::shared_ptr<Texture2D> HybridVideoPlayer::CloneTexture() const {
    const auto texture = Texture();
    if (!texture) return nullptr;
    auto copy = Texture2D::Create(texture->Name, texture->Width(), texture->Height());
    // A texture without pixels yet still gives a copy of the same size, with no pixels set.
    if (texture->HasPixels()) copy->SetPixels(texture->Pixels());
    return copy;
}

}  // namespace VMR::Core::Systems::Video
