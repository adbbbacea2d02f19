/*
 * Keeps the surfaces of one video in step with its player. A link enters through Bind, goes to the
 * pending set while the player is not ready, and moves to the served set through EndPreparation,
 * which sends it through Bind again. Per-surface pause marks are merged by CheckPaused into one
 * play or pause of the shared player. Unbinding or a clip's end can raise ReadEndEvent, whose
 * subscribers may dispose the reader during the call. After Dispose, Bind drops new links.
 */
#include "systems/video/reader/VideoReader.h"

#include <algorithm>

#include "utils/logging/LogText.h"

namespace VMR::Core::Systems::Video {

using namespace Platform;

VideoReader::VideoReader(std::string videoKey, bool isAutorelease, bool isReleasedWithScene)
    : Key(std::move(videoKey)),
      IsReleasedAtUnbind(isAutorelease),
      IsReleasedWithScene(isReleasedWithScene),
      _log("VideoReader-" + Key, true) {}

// The loop callback holds a raw this, and the shared player can outlive the reader, so the
// subscription must end here even if Dispose was not called.
VideoReader::~VideoReader() { _loopSubscription.Dispose(); }

void VideoReader::Set(std::shared_ptr<HybridVideoPlayer> player) {
    _loopSubscription.Dispose();
    Player = std::move(player);
    if (Player) _loopSubscription = Player->LoopEvent.Subscribe([this](const Unit&) { OnLoop(); });
}

void VideoReader::Bind(Renderer* renderer, std::shared_ptr<Material> material, VideoBindParams bindParams) {
    if (!renderer || FindServed(renderer)) return;
    Bind(std::make_unique<VideoRenderer>(Handle<Renderer>(renderer), std::move(material), bindParams));
}

void VideoReader::Bind(RawImage* image, std::shared_ptr<Material> material, VideoBindParams bindParams,
                       AspectRatioFitter* aspectRatio) {
    if (!image || FindServed(image)) return;
    Bind(std::make_unique<VideoRenderer>(Handle<RawImage>(image), std::move(material), bindParams,
                                         Handle<AspectRatioFitter>(aspectRatio)));
}

void VideoReader::Bind(std::unique_ptr<VideoRenderer> render) {
    if (!render || _disposed) return;
    if (!IsReady()) {
        // Hides the surface while it waits. Becoming ready does not show it again by itself: that
        // needs EnableAtStart as well, handled below or in TryPlay.
        if (render->Params.DisableUntilPrepared) {
            render->Params.DisableUntilPrepared = false;
            render->SetEnabled(false);
        }
        _pendings.push_back(std::move(render));
        return;
    }
    // The material must come first, because ApplyTexture writes into the material the renderer
    // carries at that moment; a later swap would lose the frame.
    render->ApplyMaterial();
    const auto texture = Player->Texture();
    render->ApplyTexture(texture);
    if (render->Params.EnableAtStart && Player->IsPlaying()) {
        render->Params.EnableAtStart = false;
        render->SetEnabled(true);
    }
    // A 1920 by 1080 texture gives about 1.78; a height of zero is skipped to avoid the division.
    if (render->AspectRatio && texture && texture->Height() != 0) {
        render->AspectRatio->SetAspectRatio(static_cast<float>(texture->Width()) / static_cast<float>(texture->Height()));
    }
    _binds.push_back(std::move(render));
}

void VideoReader::EndPreparation() {
    // Only called once ready, so no link is parked again during the walk.
    auto pendings = std::move(_pendings);
    _pendings.clear();
    for (auto& render : pendings) Bind(std::move(render));
}

template <class Surface>
VideoRenderer* VideoReader::Find(const Surface* surface, bool includePendings) const {
    if (!surface) return nullptr;
    const auto matches = [surface](const std::unique_ptr<VideoRenderer>& render) {
        if constexpr (std::is_same_v<Surface, Renderer>) {
            return render->Renderer.Get() == surface;
        } else {
            return render->Image.Get() == surface;
        }
    };
    if (auto it = std::find_if(_binds.begin(), _binds.end(), matches); it != _binds.end()) return it->get();
    if (!includePendings) return nullptr;
    if (auto it = std::find_if(_pendings.begin(), _pendings.end(), matches); it != _pendings.end()) return it->get();
    return nullptr;
}

VideoRenderer* VideoReader::FindServed(const Renderer* renderer) const { return Find(renderer, false); }
VideoRenderer* VideoReader::FindServed(const RawImage* image) const { return Find(image, false); }

bool VideoReader::IsUsing(const Renderer* renderer) const { return Find(renderer, true) != nullptr; }
bool VideoReader::IsUsing(const RawImage* image) const { return Find(image, true) != nullptr; }
VideoRenderer* VideoReader::GetBinding(const Renderer* renderer) const { return Find(renderer, true); }
VideoRenderer* VideoReader::GetBinding(const RawImage* image) const { return Find(image, true); }

bool VideoReader::Unbind(const Renderer* renderer) {
    VideoRenderer* render = GetBinding(renderer);
    return render ? Unbind(render) : false;
}

bool VideoReader::Unbind(const RawImage* image) {
    VideoRenderer* render = GetBinding(image);
    return render ? Unbind(render) : false;
}

bool VideoReader::Unbind(VideoRenderer* render) {
    if (!render) return false;
    // The release that VerifyUnbind may ask for must not free this reader under our feet.
    const auto keepAlive = weak_from_this().lock();
    // Holds the link after its set entry is erased, so render stays valid for Dispose and the link
    // is freed on return.
    std::unique_ptr<VideoRenderer> removed;
    for (auto* set : {&_binds, &_pendings}) {
        auto it = std::find_if(set->begin(), set->end(), [render](const auto& entry) { return entry.get() == render; });
        if (it == set->end()) continue;
        removed = std::move(*it);
        set->erase(it);
    }
    if (!removed) return false;
    removed->Dispose();
    // With no served link left, this pauses a ready player and sets PreferedPlay to false before
    // VerifyUnbind may ask for the release.
    CheckPaused();
    VerifyUnbind();
    return true;
}

void VideoReader::TryPlay() {
    // Stored before the readiness test, so a wish made too early is kept although the player is
    // not touched.
    PreferedPlay = true;
    if (!IsReady()) return;
    Player->Play();
    for (auto& render : _binds) {
        if (!render->Params.EnableAtStart) continue;
        render->SetEnabled(true);
        render->Params.EnableAtStart = false;
    }
}

void VideoReader::TryPause() {
    PreferedPlay = false;
    if (IsReady()) Player->Pause();
}

void VideoReader::TryPlay(const RawImage* image) {
    SetPaused(false, image);
    CheckPaused();
}

void VideoReader::TryPlay(const Renderer* renderer) {
    SetPaused(false, renderer);
    CheckPaused();
}

void VideoReader::TryPause(const RawImage* image) {
    SetPaused(true, image);
    CheckPaused();
}

void VideoReader::TryPause(const Renderer* renderer) {
    SetPaused(true, renderer);
    CheckPaused();
}

void VideoReader::SetPaused(bool isPaused, const RawImage* image) {
    // Only served links can be marked; for a parked or unknown surface this does nothing.
    if (auto* render = FindServed(image)) render->IsPaused = isPaused;
}

void VideoReader::SetPaused(bool isPaused, const Renderer* renderer) {
    if (auto* render = FindServed(renderer)) render->IsPaused = isPaused;
}

void VideoReader::CheckPaused() {
    // One unpaused link keeps the video running for all: with two links, pausing one still plays,
    // pausing both pauses. An empty set counts as all paused.
    const bool allPaused = std::all_of(_binds.begin(), _binds.end(), [](const auto& render) { return render->IsPaused; });
    allPaused ? TryPause() : TryPlay();
}

bool VideoReader::VerifyUnbind() {
    if (!_binds.empty()) return false;
    if (IsReleasedAtUnbind) {
        const auto keepAlive = weak_from_this().lock();
        ReadEndEvent.OnNext(Unit{});
    } else {
        TryPause();
    }
    return true;
}

void VideoReader::OnLoop() {
    if (!Player || Player->IsLooping()) return;
    for (auto& render : _binds) {
        if (!render->Params.DisableAtEnd) continue;
        // Cleared so that the link's own Dispose does not disable the surface a second time, after
        // other code may have enabled it again.
        render->Params.DisableAtEnd = false;
        render->SetEnabled(false);
    }
    if (IsReleasedAtUnbind) {
        // The event comes last, since a subscriber may dispose the reader and empty its sets; the
        // local pointer keeps the object alive until the call returns.
        const auto keepAlive = weak_from_this().lock();
        ReadEndEvent.OnNext(Unit{});
    }
}

void VideoReader::Dispose() {
    _disposed = true;
    // The sets are emptied before any link runs its end effects, so a call that comes back into
    // the reader finds no half-disposed links.
    auto binds = std::move(_binds);
    auto pendings = std::move(_pendings);
    _binds.clear();
    _pendings.clear();
    for (auto& render : binds) render->Dispose();
    for (auto& render : pendings) render->Dispose();
    // Dropped before the player stops, so nothing raised by stopping can reach OnLoop.
    _loopSubscription.Dispose();
    ReadEndEvent.Dispose();
    if (Player) {
        Player->Stop();
        Player->Dispose();
        Player.reset();
    }
}

std::string VideoReader::ToString() const {
    return Key + " (releaseAtUnbind:" + ::VMR::Core::Utils::Logging::LogText(IsReleasedAtUnbind) + ", realeaseWithScene:" +
           ::VMR::Core::Utils::Logging::LogText(IsReleasedWithScene) + ")\nReady:" + ::VMR::Core::Utils::Logging::LogText(IsReady()) + ", Playing:" + ::VMR::Core::Utils::Logging::LogText(IsPlaying()) +
           ", bindCount:" + std::to_string(BindCount()) + ", pendingCount:" + std::to_string(PendingCount());
}

}  // namespace VMR::Core::Systems::Video
