#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace VMR::Platform {

class Camera;
class Object;

// What the UI reads of the screen and of cameras, in one place.
namespace UiPlatform {

Vector2 ScreenSize();
Object* AsObject(Camera* camera);
Camera* AsCamera(Object* object);
float ScreenDpi();
Camera* MainCamera();
// A ray through a screen point; without a camera, straight into the screen from z = -1e5.
Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
// Screen pixels of a world point; without a camera the world is in screen pixels already.
Vector3 WorldToScreenPoint(const Camera* camera, Vector3 world);
// Where a canvas drawn by a camera at a plane distance stands, and how many world units one canvas
// pixel covers. False when the camera cannot place it (then it behaves as an overlay).
bool CameraCanvasPlacement(const Camera* camera, float planeDistance, Vector2 screen, Vector3& position,
                           Quaternion& rotation, float& worldPerPixel);
// Draw order of cameras: a higher depth draws later (on top).
float CameraDepth(const Camera* camera);

}  // namespace UiPlatform

}  // namespace VMR::Platform
