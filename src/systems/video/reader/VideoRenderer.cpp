/*
 * Carries out the effects of one link on its surface. The constructor used fixes the surface kind,
 * and later calls branch on that kind and then test the handle, because the object may have been
 * destroyed meanwhile. The reader calls ApplyMaterial before ApplyTexture, and Dispose when the
 * link ends.
 */
#include "systems/video/reader/VideoRenderer.h"

#include "utils/TextureUtils.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Video {

using namespace Platform;
using Utils::Logging::Log;

VideoRenderer::VideoRenderer(Handle<Platform::Renderer> renderer, std::shared_ptr<Platform::Material> material,
                             VideoBindParams bindParams)
    : Renderer(std::move(renderer)), Params(bindParams), Material(std::move(material)) {
    // An empty handle leaves the kind at None, so ApplyTexture only logs an error and the other
    // methods do nothing.
    if (Renderer) _surface = Surface::Renderer;
}

VideoRenderer::VideoRenderer(Handle<RawImage> image, std::shared_ptr<Platform::Material> material,
                             VideoBindParams bindParams, Handle<AspectRatioFitter> aspectRatio)
    : Image(std::move(image)), AspectRatio(std::move(aspectRatio)), Params(bindParams), Material(std::move(material)) {
    if (Image) _surface = Surface::Image;
}

void VideoRenderer::ApplyMaterial() {
    if (_surface == Surface::Renderer && Renderer && Material) Renderer->SetSharedMaterial(Material);
}

void VideoRenderer::ApplyTexture(const std::shared_ptr<Texture>& texture) {
    if (!texture) {
        Log::Error("Given texture is null!", LOG);
        return;
    }
    switch (_surface) {
        case Surface::Renderer:
            // The renderer's own material instance: renderers sharing a material each keep their video.
            if (Renderer && Renderer->SharedMaterial()) Renderer->GetMaterial()->SetTexture(TEXTURE, texture);
            return;
        case Surface::Image:
            if (Image) Image->SetTexture(texture);
            return;
        case Surface::None:
            Log::Error("VideoRenderer has no renderer, can't apply texture !", LOG);
            return;
    }
}

void VideoRenderer::SetEnabled(bool enabled) {
    if (_surface == Surface::Renderer && Renderer) Renderer->SetEnabled(enabled);
    if (_surface == Surface::Image && Image) Image->SetEnabled(enabled);
}

void VideoRenderer::Dispose() {
    if (_surface == Surface::None) return;
    // DisableAtEnd may already be false here, because the reader clears it when a single-shot clip
    // ends; ClearTextureAtEnd is still honoured then.
    if (Params.ClearTextureAtEnd) ApplyTexture(Utils::TextureUtils::Empty());
    if (Params.DisableAtEnd) SetEnabled(false);
}

}  // namespace VMR::Core::Systems::Video
