/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen space.
 * The list follows OnEnable and OnDisable, and both Main and SettingsHash walk it. Screen
 * conversions are built on the viewport ones: PixelRect gives the pixel area, Aspect derives the
 * width from the vertical extent, and the viewport methods apply the camera's position and
 * rotation. The two directions use the same formulas, so a point in front of the camera survives
 * the round trip up to rounding.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/app/Screen.h"
#include "platform/math/Mathf.h"
#include "platform/render/RenderTexture.h"

namespace VMR::Platform {

namespace {
// A function-local static is built on first use, so it does not depend on the initialisation order
// of other files.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

// The list holds plain pointers in the order of enabling and owns nothing; a camera must be
// disabled before it is destroyed, or its pointer dangles.
void Camera::OnEnable() { Registry().push_back(this); }
void Camera::OnDisable() { std::erase(Registry(), this); }
const std::vector<Camera*>& Camera::AllCameras() { return Registry(); }

uint64_t Camera::SettingsHash() {
    // A word at a time: the input stages ask it every frame. Each step is a bijection of the hash (an odd
    // multiplier), so one field changed always changes the result.
    uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](uint64_t word) { hash = (hash ^ word) * 1099511628211ull; };
    // Bit patterns are mixed, not values, so 0.0 and -0.0 give different hashes.
    auto bits = [](float value) { return static_cast<uint64_t>(std::bit_cast<uint32_t>(value)); };
    for (const Camera* camera : Camera::AllCameras()) {
        mix(reinterpret_cast<uintptr_t>(camera));
        // Which one is the main camera: tags are plain too.
        mix((camera->GetGameObject().CompareTag(MainCameraTag) ? 2u : 0u) | (camera->Orthographic ? 1u : 0u));
        for (float value : {camera->FieldOfView, camera->OrthographicSize, camera->NearClipPlane, camera->FarClipPlane,
                            camera->Depth, camera->BackgroundColor.r, camera->BackgroundColor.g,
                            camera->BackgroundColor.b, camera->BackgroundColor.a, camera->ViewportRect.x,
                            camera->ViewportRect.y, camera->ViewportRect.width, camera->ViewportRect.height,
                            camera->PixelRectOverride.x, camera->PixelRectOverride.y, camera->PixelRectOverride.width,
                            camera->PixelRectOverride.height})
            mix(bits(value));
        mix(static_cast<uint32_t>(camera->CullingMask));
        mix(static_cast<uint64_t>(camera->ClearFlags));
        // Only the texture's address counts; resizing or redrawing the same texture leaves the
        // hash alone. The camera's position and rotation are not mixed in either, so code that
        // depends on movement has to compare those itself.
        mix(reinterpret_cast<uintptr_t>(camera->TargetTexture.get()));
    }
    return hash;
}

Camera* Camera::Main() {
    // With several tagged cameras, the one enabled earliest wins; disabling and enabling it again
    // moves it to the back.
    for (Camera* camera : Registry()) {
        if (camera->GetGameObject().CompareTag(MainCameraTag)) return camera;
    }
    return nullptr;
}

Rect Camera::PixelRect() const {
    // Needs both a positive width and height, and is used as given, without clamping to the screen
    // or texture.
    if (PixelRectOverride.width > 0.0f && PixelRectOverride.height > 0.0f) return PixelRectOverride;
    const float width = static_cast<float>(TargetTexture ? TargetTexture->Width() : Screen::Width());
    const float height = static_cast<float>(TargetTexture ? TargetTexture->Height() : Screen::Height());
    const float left = std::clamp(ViewportRect.x, 0.0f, 1.0f);
    const float bottom = std::clamp(ViewportRect.y, 0.0f, 1.0f);
    // The edges are clamped, not the size, so a rect hanging over the border loses the part
    // outside. With x = -0.25 and width = 0.5 on a 1000 pixel target, left is 0 and right 0.25,
    // giving 250 pixels, not 500.
    const float right = std::clamp(ViewportRect.x + ViewportRect.width, 0.0f, 1.0f);
    const float top = std::clamp(ViewportRect.y + ViewportRect.height, 0.0f, 1.0f);
    return Rect(left * width, bottom * height, std::max(0.0f, right - left) * width, std::max(0.0f, top - bottom) * height);
}

float Camera::Aspect() const {
    const Rect rect = PixelRect();
    // An empty rect gives 1, which avoids a division by zero.
    return rect.height > 0.0f ? rect.width / rect.height : 1.0f;
}

// Viewport: x and y in [0, 1] across the camera's rect, z the distance along its forward axis.
Vector3 Camera::WorldToViewportPoint(Vector3 worldPoint) const {
    // The offset from the camera, turned into its own axes: x right, y up, z forward. The
    // transform's scale plays no part.
    const Vector3 local = Quaternion::Inverse(GetTransform().Rotation()) * (worldPoint - GetTransform().Position());
    float halfHeight;
    if (Orthographic) {
        halfHeight = OrthographicSize;
    } else {
        // In the camera's own plane the perspective divide has no answer, so the centre is
        // returned with z kept.
        if (std::abs(local.z) < 1e-6f) return {0.5f, 0.5f, local.z};
        // Half the visible height at the point's depth. At 60 degrees and z = 10 it is about 5.77,
        // so a local y of 5.77 maps to viewport y = 1. Behind the camera it is negative and
        // mirrors x and y, so check z before using them.
        halfHeight = local.z * std::tan(FieldOfView * 0.5f * Mathf::Deg2Rad);
    }
    const float halfWidth = halfHeight * Aspect();
    return {0.5f + local.x / (2.0f * halfWidth), 0.5f + local.y / (2.0f * halfHeight), local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewportPoint) const {
    const float distance = viewportPoint.z;
    // In perspective the extent shrinks with distance: at z = 0 every viewport point lands on the
    // camera's position.
    const float halfHeight =
        Orthographic ? OrthographicSize : distance * std::tan(FieldOfView * 0.5f * Mathf::Deg2Rad);
    const float halfWidth = halfHeight * Aspect();
    const Vector3 local((viewportPoint.x - 0.5f) * 2.0f * halfWidth, (viewportPoint.y - 0.5f) * 2.0f * halfHeight,
                        distance);
    return GetTransform().Position() + GetTransform().Rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    const Vector3 viewport = WorldToViewportPoint(worldPoint);
    const Rect rect = PixelRect();
    return {rect.x + viewport.x * rect.width, rect.y + viewport.y * rect.height, viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    const Rect rect = PixelRect();
    // An empty rect has no fractions to compute, so its centre stands in.
    const Vector3 viewport(rect.width > 0.0f ? (screenPoint.x - rect.x) / rect.width : 0.5f,
                           rect.height > 0.0f ? (screenPoint.y - rect.y) / rect.height : 0.5f, screenPoint.z);
    return ViewportToWorldPoint(viewport);
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    const Vector3 nearPoint = ScreenToWorldPoint({screenPoint.x, screenPoint.y, NearClipPlane});
    if (Orthographic) return Ray(nearPoint, GetTransform().Forward());
    // From the camera's position through the near-plane point, so the ray spreads with
    // perspective, whereas orthographic rays are parallel. This needs a NearClipPlane other than
    // 0, which would make the difference a zero vector.
    return Ray(nearPoint, nearPoint - GetTransform().Position());
}

}  // namespace VMR::Platform
