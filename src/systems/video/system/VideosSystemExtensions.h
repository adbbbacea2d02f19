/*
 * Declares one-call playback on a renderer or an image for callers that do not want to prepare and
 * bind by themselves. Nothing is kept between calls: the readers and players stay with the service
 * passed in.
 */
#pragma once

#include <string>

#include "platform/render/Renderer.h"
#include "platform/task/Tasks.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"

namespace VMR::Core::Systems::Video {

// A forward declaration is enough, as the service is only taken by reference here.
class VideosSystem;

// Prepare, bind and play a key on one surface in a single call.
class VideosSystemExtensions {
public:
    // The service must outlive the task, which uses it again after waiting. By default the task
    // ends after binding, not after playback.
    static Platform::Task<> PlayOnAsync(VideosSystem& service, Platform::Renderer* renderer, std::string videoKey,
                                        bool loop = false, float duration = 0, bool disableUntilPrepared = false,
                                        bool enableRenderAtStart = true, bool disableRendererAtEnd = true,
                                        bool releaseAtUnbind = true, bool releaseAtSceneChange = true,
                                        bool awaitPlaying = false, Platform::CancellationToken token = {});
    // The optional aspectRatio is passed on to the binding.
    static Platform::Task<> PlayOnAsync(VideosSystem& service, Platform::RawImage* image, std::string videoKey,
                                        bool loop = false, float duration = 0, bool disableUntilPrepared = false,
                                        bool enableRenderAtStart = true, bool disableRendererAtEnd = true,
                                        bool releaseAtUnbind = true, bool releaseAtSceneChange = true,
                                        bool awaitPlaying = false, Platform::AspectRatioFitter* aspectRatio = nullptr,
                                        Platform::CancellationToken token = {});
};

}  // namespace VMR::Core::Systems::Video
