/*
 * Draws cameras on demand through an installed handler and copies the result into readable
 * textures. Control runs in order: Render has the handler draw into the camera's target, SetActive
 * selects that texture, and ReadPixels copies from its read-back. The handler and the active
 * texture are process-wide state that all callers share, so set the active texture before each
 * read.
 */
#include "platform/render/CameraCapture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"

namespace VMR::Platform {

namespace {
CameraRendering::RenderHandler& OnDemandHandler() {
    static CameraRendering::RenderHandler handler;
    return handler;
}
// Holds a share in the texture, which therefore stays alive until another one, or null, is made
// active.
std::shared_ptr<RenderTexture>& ActiveRenderTexture() {
    static std::shared_ptr<RenderTexture> active;
    return active;
}
}  // namespace

const std::shared_ptr<RenderTexture>& RenderTexture::Active() { return ActiveRenderTexture(); }
void RenderTexture::SetActive(std::shared_ptr<RenderTexture> texture) { ActiveRenderTexture() = std::move(texture); }

void CameraRendering::SetRenderHandler(RenderHandler handler) { OnDemandHandler() = std::move(handler); }

bool CameraRendering::Render(Camera& camera) {
    if (!camera.TargetTexture || !OnDemandHandler()) return false;
    return OnDemandHandler()(camera);
}

void CameraRendering::CopyFrom(Camera& into, const Camera& from) {
    if (&into == &from) return;
    into.Orthographic = from.Orthographic;
    into.FieldOfView = from.FieldOfView;
    into.OrthographicSize = from.OrthographicSize;
    into.NearClipPlane = from.NearClipPlane;
    into.FarClipPlane = from.FarClipPlane;
    into.Depth = from.Depth;
    into.CullingMask = from.CullingMask;
    into.BackgroundColor = from.BackgroundColor;
    into.ClearFlags = from.ClearFlags;
    into.ViewportRect = from.ViewportRect;
    into.PixelRectOverride = from.PixelRectOverride;
    // The pointer is shared, not the texture duplicated: afterwards both cameras target the same
    // one.
    into.TargetTexture = from.TargetTexture;
    // Set in world space, so the cameras match even under different parents.
    into.GetTransform().SetPositionAndRotation(from.GetTransform().Position(), from.GetTransform().Rotation());
    into.GetGameObject().SetLayer(from.GetGameObject().Layer());
}

bool ReadableTexture2D::ReadPixels(Rect source, int destX, int destY) {
    const auto& active = RenderTexture::Active();
    if (!active) return false;
    const auto& from = active->ReadBack();
    const int fromWidth = active->Width();
    const int fromHeight = active->Height();
    // The buffer must hold exactly four bytes per pixel. A size that does not fit, such as an
    // empty buffer before the first on-demand render, ends the call before anything is changed.
    if (fromWidth <= 0 || fromHeight <= 0 ||
        from.size() != static_cast<size_t>(fromWidth) * static_cast<size_t>(fromHeight) * 4)
        return false;
    if (_width <= 0 || _height <= 0) return false;
    // Works on a copy of the current pixels, so those outside the copied area keep their values. A
    // texture without any yet starts from zeros.
    std::vector<uint8_t> pixels = Pixels();
    if (pixels.empty()) pixels.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4, 0);
    // Floor rounds down for negative origins too: -0.5 becomes -1, where a plain cast would give
    // 0.
    const int left = static_cast<int>(std::floor(source.x));
    const int bottom = static_cast<int>(std::floor(source.y));
    const int width = static_cast<int>(std::lround(source.width));
    const int height = static_cast<int>(std::lround(source.height));
    const bool opaque = _format == TextureFormat::RGB24;
    for (int y = 0; y < height; ++y) {
        const int sy = bottom + y;
        const int dy = destY + y;
        if (sy < 0 || sy >= fromHeight || dy < 0 || dy >= _height) continue;
        for (int x = 0; x < width; ++x) {
            const int sx = left + x;
            const int dx = destX + x;
            // Clipping pixel by pixel keeps source and destination aligned. With source.x = -2, a
            // width of 4 and destX = 0, the first two columns are skipped and source column 0
            // lands in column 2.
            if (sx < 0 || sx >= fromWidth || dx < 0 || dx >= _width) continue;
            // Widened to size_t before multiplying, so large textures do not overflow int. Rows
            // are copied in the same order, without a flip.
            const size_t s = (static_cast<size_t>(sy) * static_cast<size_t>(fromWidth) + static_cast<size_t>(sx)) * 4;
            const size_t d = (static_cast<size_t>(dy) * static_cast<size_t>(_width) + static_cast<size_t>(dx)) * 4;
            std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(s), 3, pixels.begin() + static_cast<std::ptrdiff_t>(d));
            // RGB24 ignores the rendered alpha and stores 255; the other formats keep it. The byte
            // order stays RGBA, even for ARGB32.
            pixels[d + 3] = opaque ? uint8_t{255} : from[s + 3];
        }
    }
    return SetPixels(std::move(pixels));
}

}  // namespace VMR::Platform
