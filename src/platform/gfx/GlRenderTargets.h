#pragma once

#include <memory>
#include <unordered_map>

namespace VMR::Platform {

class RenderTexture;

// The GL frame buffers behind render textures: made when a camera first draws into one, remade when its
// size changes, freed once the texture is gone.
class GlRenderTargets {
public:
    GlRenderTargets() = default;
    ~GlRenderTargets();
    GlRenderTargets(const GlRenderTargets&) = delete;
    GlRenderTargets& operator=(const GlRenderTargets&) = delete;

    // Binds the texture's frame buffer for drawing; false when it cannot be made.
    bool Bind(const std::shared_ptr<RenderTexture>& texture);
    // The colour texture to sample, 0 when no camera has drawn into it yet.
    unsigned ColorTexture(const RenderTexture* texture) const;
    // Frees the frame buffers of textures that no longer exist; the bytes they took.
    size_t Prune();
    bool HasGone() const;
    // Detaches what the frame buffer draws into, then deletes it; 0 is ignored.
    static void DeleteFrameBuffer(unsigned frameBuffer);

private:
    struct Target {
        std::weak_ptr<RenderTexture> Source;
        unsigned FrameBuffer = 0;
        unsigned Color = 0;
        unsigned Depth = 0;
        int Width = 0;
        int Height = 0;
    };
    static void Release(Target& target);

    std::unordered_map<const RenderTexture*, Target> _targets;
};

}  // namespace VMR::Platform
