#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Roles.h"
#include "platform/engine/Handle.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "utils/logging/Log.h"

namespace VMR::Platform {
class Camera;
class Transform;
}  // namespace VMR::Platform

namespace VMR::Core::Services::Camera {

// The registry of the current main camera, which scenes loaded additively share. The camera is held
// through a handle: once its scene unloads it reads as none, and a wait goes on for the next one.
class CameraBindingService : public Platform::IInitializable {
public:
    static constexpr std::string_view LOG = "CameraService";

    void Initialize() override;

    Platform::Camera* Cam() const { return _cam.Get(); }
    void SetCam(Platform::Camera* cam);
    // The last registration wins.
    void RegisterCamera(Platform::Camera* cam) { SetCam(cam); }

    // The registered camera, or, frame by frame, the next one registered.
    Platform::Task<Platform::Camera*> GetMainCamAsync(Platform::CancellationToken token = {});
    // Shakes the camera along the world up axis and puts it back; without a camera it ends at once.
    Platform::Task<> ShakeAsync(float duration, float magnitude, Platform::CancellationToken token = {});
    // Puts the target's local y on the bottom edge of the camera's view at the camera's distance.
    void StickToFrustumBottom(Platform::Transform& target) const;

private:
    Platform::Handle<Platform::Camera> _cam;
    std::unique_ptr<Utils::Logging::Log> _log;
};

}  // namespace VMR::Core::Services::Camera
