/*
 * Carries a camera handle and an injected service from set-up to Awake, where both are used once.
 * Construct has to run before Awake, or nothing is registered.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
class Camera;
}

namespace VMR::Core::Services::Camera {
class CameraBindingService;
}

namespace VMR::Core::UI {

// Registers its scene's camera as the main one when it wakes, then removes itself.
class BindCamera : public Platform::Behaviour {
public:
    using InjectMethod = Platform::Deps<Services::Camera::CameraBindingService>;

    BindCamera() = default;
    // A copy keeps the service, so it can register without a Construct of its own.
    BindCamera(const BindCamera& other) : Platform::Behaviour(other), _cam(other._cam), _camService(other._camService) {}

    void Construct(Services::Camera::CameraBindingService& service) { _camService = &service; }
    void SetCamera(Platform::Camera* cam) { _cam = cam; }

protected:
    void Awake() override;
    void RemapReferences(const Platform::ReferenceMap& map) override { map.Remap(_cam); }

private:
    Platform::Handle<Platform::Camera> _cam;
    // Not owned; while it is null, Awake skips the registration.
    Services::Camera::CameraBindingService* _camService = nullptr;
};

}  // namespace VMR::Core::UI
