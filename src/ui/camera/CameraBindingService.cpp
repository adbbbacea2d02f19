/*
 * Keeps one camera handle that the service works from: SetCam fills it, GetMainCamAsync waits on
 * it, and the shake and the frustum placement read it at the start of a call. The service does not
 * own the camera, so the readers cope with an empty handle by waiting or by returning at once.
 */
#include "ui/camera/CameraBindingService.h"

#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/task/Awaiters.h"
#include "utils/extensions/TransformExtensions.h"

namespace VMR::Core::Services::Camera {

void CameraBindingService::Initialize() { _log = std::make_unique<Utils::Logging::Log>(LOG); }

void CameraBindingService::SetCam(Platform::Camera* cam) { _cam = cam; }

Platform::Task<Platform::Camera*> CameraBindingService::GetMainCamAsync(Platform::CancellationToken token) {
    if (Platform::Camera* cam = _cam.Get()) co_return cam;
    // The condition reads the member through this, so the service must outlive the wait.
    co_await Platform::WaitUntil([this] { return _cam.IsAlive(); }, token);
    // Read afresh, since the first read was null. A wait that ends with no live camera logs an
    // error and gives null, which callers must check.
    Platform::Camera* cam = _cam.Get();
    if (!cam) {
        if (_log) {
            _log->Error("No Main Camera Registered");
        } else {
            // Until Initialize has run there is no log object, so the static call takes over.
            Utils::Logging::Log::Error("No Main Camera Registered", LOG);
        }
    }
    co_return cam;
}

Platform::Task<> CameraBindingService::ShakeAsync(float duration, float magnitude, Platform::CancellationToken token) {
    Platform::Camera* cam = _cam.Get();
    if (!cam) co_return;
    co_await Utils::Extensions::TransformExtensions::RawShakeAsync(cam->GetTransform(), Platform::Vector3::Up(),
                                                                  duration, magnitude, token);
}

void CameraBindingService::StickToFrustumBottom(Platform::Transform& target) const {
    const Platform::Camera* cam = _cam.Get();
    if (!cam) return;
    const Platform::Vector3 camera = cam->GetTransform().LocalPosition();
    // The field of view is a full angle in degrees, so pi / 360 gives half of it in radians: 60
    // becomes about 0.524.
    const float halfAngle = cam->FieldOfView * std::numbers::pi_v<float> / 360.0f;
    Platform::Vector3 position = target.LocalPosition();
    // The distance runs to the local plane z = 0, whatever the target's own z. With the camera at
    // y 0, z -10 and a 60 degree view, y becomes about -5.77. Both positions are local, so camera
    // and target need a common parent space.
    position.y = camera.y - std::abs(camera.z) * std::tan(halfAngle);
    target.SetLocalPosition(position);
}

}  // namespace VMR::Core::Services::Camera
