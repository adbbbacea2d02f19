#include "platform/ui/UiPlatform.h"

namespace VMR::Platform::UiPlatform {

Vector2 ScreenSize() { return {1920.0f, 1080.0f}; }

Object* AsObject(Camera* camera) {
    (void)camera;
    return nullptr;
}

Camera* AsCamera(Object* object) {
    (void)object;
    return nullptr;
}

float ScreenDpi() { return 96.0f; }

Camera* MainCamera() { return nullptr; }

Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
    (void)camera;
    return Ray(Vector3(screenPoint.x, screenPoint.y, -100000.0f), Vector3::Forward());
}

Vector3 WorldToScreenPoint(const Camera* camera, Vector3 world) {
    (void)camera;
    return world;
}

bool CameraCanvasPlacement(const Camera* camera, float planeDistance, Vector2 screen, Vector3& position,
                           Quaternion& rotation, float& worldPerPixel) {
    (void)camera;
    (void)planeDistance;
    (void)screen;
    (void)position;
    (void)rotation;
    (void)worldPerPixel;
    return false;
}

float CameraDepth(const Camera* camera) {
    (void)camera;
    return 0.0f;
}

}  // namespace VMR::Platform::UiPlatform
