/*
 * Keeps one GL frame buffer, with a colour texture and a depth-stencil buffer, for each render
 * texture that was drawn into. Bind makes or remakes the target and leaves it bound, and
 * ColorTexture then gives the picture for sampling. Entries are keyed by address but hold the
 * texture weakly, so they don't keep it alive; Prune frees those whose texture is gone. All but
 * the lookups make GL calls and need the context current.
 */
#include "platform/gfx/GlRenderTargets.h"

#include <GLES3/gl3.h>

#include "platform/core/PlatformLog.h"
#include "platform/render/RenderTexture.h"

namespace VMR::Platform {

GlRenderTargets::~GlRenderTargets() {
    for (auto& [key, target] : _targets) Release(target);
}

void GlRenderTargets::DeleteFrameBuffer(unsigned frameBuffer) {
    if (!frameBuffer) return;
    // Emptied first: the rasteriser keeps a deleted frame buffer's attachments referenced for good
    // (after a scene drawn through a camera view, its colour and depth, 8 MB each at 1920 x 1080).
    GLint previous = 0;
    // The binding is remembered because the detaching below works on the bound frame buffer, and a
    // caller in the middle of drawing expects its own target back. If the one being deleted was
    // bound, 0 is bound instead.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous) == frameBuffer ? 0 : static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &frameBuffer);
}

// The frame buffer goes first, so colour and depth are no longer attached when they are deleted.
// Zeroing the names makes a second call do nothing.
void GlRenderTargets::Release(Target& target) {
    DeleteFrameBuffer(target.FrameBuffer);
    if (target.Color) glDeleteTextures(1, &target.Color);
    if (target.Depth) glDeleteRenderbuffers(1, &target.Depth);
    target.FrameBuffer = target.Color = target.Depth = 0;
}

bool GlRenderTargets::Bind(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return false;
    // A first use inserts an empty entry, whose expired Source sends it down the same path as a
    // changed size; Release then finds only zeros.
    Target& target = _targets[texture.get()];
    // A new texture at the address of a freed one starts over.
    if (target.Source.expired() || target.Source.lock() != texture || target.Width != texture->Width() ||
        target.Height != texture->Height()) {
        Release(target);
        target.Source = texture;
        target.Width = texture->Width();
        target.Height = texture->Height();
        glGenTextures(1, &target.Color);
        glBindTexture(GL_TEXTURE_2D, target.Color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.Width, target.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenRenderbuffers(1, &target.Depth);
        glBindRenderbuffer(GL_RENDERBUFFER, target.Depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.Width, target.Height);
        glGenFramebuffers(1, &target.FrameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, target.FrameBuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.Color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.Depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            PlatformLog::Error("GlRenderTargets: the render texture " + texture->Name + " cannot be drawn into");
            Release(target);
            // Erased last, since `target` refers into the map. With no entry left, the next Bind
            // tries again from the start.
            _targets.erase(texture.get());
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.FrameBuffer);
    return true;
}

// The pointer serves only as a key and is never followed. A lookup adds no entry, so null or a
// texture never bound gives 0.
unsigned GlRenderTargets::ColorTexture(const RenderTexture* texture) const {
    auto found = _targets.find(texture);
    return found == _targets.end() ? 0 : found->second.Color;
}

bool GlRenderTargets::HasGone() const {
    for (const auto& [key, target] : _targets)
        if (target.Source.expired()) return true;
    return false;
}

size_t GlRenderTargets::Prune() {
    // A target of 1920 x 1080 adds 2,073,600 x 8 = 16,588,800 bytes.
    size_t freed = 0;
    for (auto it = _targets.begin(); it != _targets.end();) {
        if (it->second.Source.expired()) {
            // Four bytes of colour and four of depth and stencil a pixel.
            freed += static_cast<size_t>(it->second.Width) * static_cast<size_t>(it->second.Height) * 8;
            Release(it->second);
            it = _targets.erase(it);
        } else {
            ++it;
        }
    }
    return freed;
}

}  // namespace VMR::Platform
