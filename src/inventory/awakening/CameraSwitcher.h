#pragma once

#include "platform/di/Di.h"
#include "platform/engine/Engine.h"

namespace VMR::Platform {
class Camera;
class Scene;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Camera {
class CameraBindingService;
}

namespace VMR::Core::Scenes::Transition::AwakeningAnimations {

// While the reveal shows, its scene is the active one and the main camera is hidden; both come back when
// the overlay goes. A remembered scene unloaded meanwhile leaves the engine's own scene active.
class CameraSwitcher : public Platform::Behaviour {
public:
    using InjectMethod = Platform::Deps<Services::Camera::CameraBindingService>;
    void Construct(Services::Camera::CameraBindingService& cameraService) { _cameraService = &cameraService; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Services::Camera::CameraBindingService* _cameraService = nullptr;
    Platform::Handle<Platform::Scene> _previousActiveScene;
    Platform::Handle<Platform::Camera> _hiddenCamera;
    bool _switched = false;
};

}  // namespace VMR::Core::Scenes::Transition::AwakeningAnimations
