#pragma once

#include <memory>

#include "platform/engine/Handle.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "systems/video/reader/VideoBindParams.h"

namespace VMR::Core::Systems::Video {

// One link between a video and one surface: a scene renderer, whose material receives the frame, or a
// UI raw image, which shows it directly.
class VideoRenderer {
public:
    static constexpr const char* LOG = "VideoRenderer";
    static constexpr const char* TEXTURE = "_ArtTexture";

    VideoRenderer(Platform::Handle<Platform::Renderer> renderer, std::shared_ptr<Platform::Material> material,
                  VideoBindParams bindParams = {});
    VideoRenderer(Platform::Handle<Platform::RawImage> image, std::shared_ptr<Platform::Material> material,
                  VideoBindParams bindParams = {}, Platform::Handle<Platform::AspectRatioFitter> aspectRatio = nullptr);
    VideoRenderer(const VideoRenderer&) = delete;
    VideoRenderer& operator=(const VideoRenderer&) = delete;

    Platform::Handle<Platform::Renderer> Renderer;
    Platform::Handle<Platform::RawImage> Image;
    Platform::Handle<Platform::AspectRatioFitter> AspectRatio;
    VideoBindParams Params;
    std::shared_ptr<Platform::Material> Material;
    bool IsPaused = false;

    void ApplyMaterial();
    void ApplyTexture(const std::shared_ptr<Platform::Texture>& texture);
    void SetEnabled(bool enabled);
    // The end effects of the link on its surface.
    void Dispose();

private:
    enum class Surface { None, Renderer, Image };
    // What the link was made with; the surface's object may be gone since.
    Surface _surface = Surface::None;
};

}  // namespace VMR::Core::Systems::Video
