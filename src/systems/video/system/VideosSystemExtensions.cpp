/*
 * Prepares a video with autoplay and on-demand download, binds it to one surface and, if asked,
 * waits until it stops playing. Both overloads hold the surface through a handle across the wait
 * and bind only after a successful preparation. They differ for a video that is ready beforehand:
 * the renderer overload still calls PrepareAsync, which starts it, while the image overload goes
 * straight to binding.
 */
#include "systems/video/system/VideosSystemExtensions.h"

#include "platform/engine/Handle.h"
#include "systems/video/system/VideosSystem.h"

namespace VMR::Core::Systems::Video {

using namespace Platform;

Task<> VideosSystemExtensions::PlayOnAsync(VideosSystem& service, Renderer* renderer, std::string videoKey, bool loop,
                                           float duration, bool disableUntilPrepared, bool enableRenderAtStart,
                                           bool disableRendererAtEnd, bool releaseAtUnbind, bool releaseAtSceneChange,
                                           bool awaitPlaying, CancellationToken token) {
    // The surface may be destroyed while the video prepares.
    Handle<Renderer> surface = renderer;
    if (disableUntilPrepared && surface) surface->SetEnabled(false);
    const bool prepared = co_await service.PrepareAsync(videoKey, loop, 0, duration, true, releaseAtUnbind,
                                                        releaseAtSceneChange, true, {}, token);
    if (!prepared) co_return;
    // A renderer destroyed meanwhile arrives here as null, which Bind ignores without a log line.
    service.Bind(videoKey, surface.Get(),
                 VideoBindParams(disableUntilPrepared, enableRenderAtStart, disableRendererAtEnd, false));
    // Without awaitPlaying the task ends once the surface is bound, and the video runs on.
    if (!awaitPlaying) co_return;
    while (!token.IsCancellationRequested() && service.IsPlaying(videoKey)) co_await NextFrame();
}

Task<> VideosSystemExtensions::PlayOnAsync(VideosSystem& service, RawImage* image, std::string videoKey, bool loop,
                                           float duration, bool disableUntilPrepared, bool enableRenderAtStart,
                                           bool disableRendererAtEnd, bool releaseAtUnbind, bool releaseAtSceneChange,
                                           bool awaitPlaying, AspectRatioFitter* aspectRatio, CancellationToken token) {
    Handle<RawImage> surface = image;
    Handle<AspectRatioFitter> fitter = aspectRatio;
    if (disableUntilPrepared && surface) surface->SetEnabled(false);
    // A paused ready video stays paused: nothing is asked of its player.
    if (!service.IsReady(videoKey)) {
        // Skipped for a ready video, so loop, duration and the release flags have no effect on it
        // then.
        const bool prepared = co_await service.PrepareAsync(videoKey, loop, 0, duration, true, releaseAtUnbind,
                                                            releaseAtSceneChange, true, {}, token);
        if (!prepared) co_return;
    }
    // A cancellation during the preparation leaves the image's present bindings untouched.
    if (token.IsCancellationRequested()) co_return;
    service.Bind(videoKey, surface.Get(),
                 VideoBindParams(disableUntilPrepared, enableRenderAtStart, disableRendererAtEnd, false), fitter.Get());
    // With loop set, this wait ends only by a pause, a release or the token.
    if (awaitPlaying) co_await service.AwaitEndOfVideosAsync(videoKey, token);
}

}  // namespace VMR::Core::Systems::Video
