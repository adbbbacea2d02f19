/*
 * Forwards the UI's questions about screen and cameras to the engine, with a fallback in the
 * projection and depth functions for a null camera, which stands for a canvas laid out directly in
 * screen pixels.
 */
#include "platform/ui/UiPlatform.h"

#include <cmath>

#include "platform/app/Screen.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"

namespace VMR::Platform::UiPlatform {

Vector2 ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

Object* AsObject(Camera* camera) { return camera; }

// Null when the object is null or is not a camera.
Camera* AsCamera(Object* object) { return dynamic_cast<Camera*>(object); }

float ScreenDpi() { return Screen::Dpi(); }

Camera* MainCamera() { return Camera::Main(); }

Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
    if (camera) return camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    return Ray(Vector3(screenPoint.x, screenPoint.y, -100000.0f), Vector3::Forward());
}

Vector3 WorldToScreenPoint(const Camera* camera, Vector3 world) {
    return camera ? camera->WorldToScreenPoint(world) : world;
}

bool CameraCanvasPlacement(const Camera* camera, float planeDistance, Vector2 screen, Vector3& position,
                           Quaternion& rotation, float& worldPerPixel) {
    // On false the three output parameters are left untouched, so the caller must not read them.
    if (!camera || !camera->IsActiveAndEnabled() || screen.y <= 0.0f) return false;
    const Transform& transform = camera->GetTransform();
    rotation = transform.Rotation();
    position = transform.Position() + transform.Forward() * planeDistance;
    // World height seen at the plane. With a 60 degree field of view at distance 100 it is 2 * 100
    // * tan(30°), about 115.5; over 1080 pixels that gives about 0.107 units per pixel.
    const float worldHeight = camera->Orthographic
                                  ? camera->OrthographicSize * 2.0f
                                  : 2.0f * planeDistance * std::tan(camera->FieldOfView * 0.5f * Mathf::Deg2Rad);
    // The fallback was checked above to be positive, so the division cannot be by zero.
    const float pixels = camera->PixelRect().height > 0.0f ? camera->PixelRect().height : screen.y;
    worldPerPixel = worldHeight / pixels;
    return true;
}

float CameraDepth(const Camera* camera) { return camera ? camera->Depth : 0.0f; }

}  // namespace VMR::Platform::UiPlatform
