#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/math/Rect.h"
#include "platform/render/Texture.h"

namespace VMR::Platform {

class Camera;

// Cameras drawn on demand, outside the frame, and what they copy from one another.
class CameraRendering {
public:
    // Every setting of `from`, its world placement and its object's layer.
    static void CopyFrom(Camera& into, const Camera& from);
    // Draws the camera now into its target texture, enabled or not, and reads the pixels back into the
    // texture. False without a target or a drawing back end.
    static bool Render(Camera& camera);
    // The drawing back end's on-demand render; empty to clear.
    using RenderHandler = std::function<bool(Camera&)>;
    static void SetRenderHandler(RenderHandler handler);
};

// The channels a texture read from a render keeps, 8 bits each.
enum class TextureFormat { RGBA32, RGB24, ARGB32 };

// A texture filled from the active render texture's last on-demand render. Its pixels are held as RGBA
// whatever the format; a format without alpha reads as opaque.
class ReadableTexture2D : public Texture2D {
public:
    ReadableTexture2D(std::string name, int width, int height, TextureFormat format)
        : Texture2D(std::move(name), width, height), _format(format) {}

    static std::shared_ptr<ReadableTexture2D> Create(std::string name, int width, int height, TextureFormat format) {
        return std::make_shared<ReadableTexture2D>(std::move(name), width, height, format);
    }

    TextureFormat Format() const { return _format; }
    // Copies the `source` rectangle (pixels, origin bottom left) of the active render texture to
    // (destX, destY) here; what falls outside either is left as it was. False, with nothing changed, when
    // no render texture is active or it was never rendered on demand.
    bool ReadPixels(Rect source, int destX, int destY);
    // ReadPixels hands its pixels over as it reads them.
    void Apply() {}

private:
    TextureFormat _format;
};

// The render pipeline's per-camera data. Nothing in the stand-in post-processes; the flag is kept for
// whoever reads it.
class AdditionalCameraData : public Behaviour {
public:
    bool RenderPostProcessing = false;
};

}  // namespace VMR::Platform
