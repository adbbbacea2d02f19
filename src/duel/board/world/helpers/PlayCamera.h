#pragma once

#include <memory>

#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Camera;
class GameObject;
class Transform;
}  // namespace VMR::Platform
namespace VMR::Core::Systems::Device {
class PlatformSystem;
}
namespace VMR::Core::Services::Camera {
class CameraBindingService;
}
namespace VMR::Core::Services::Duel {
class DuelStatusService;
class DuelBootstrapService;
}  // namespace VMR::Core::Services::Duel
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayBlastService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayCameraParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers {

// The duel camera on its rig: the pose by screen shape, the intro zoom when a duel opens and the blast
// view while the player aims a blast. Pose: altitude (the camera's local Y), shift (the anchor's local Z)
// and tilt (the anchor's rotation about X, in degrees).
class PlayCamera : public Platform::Behaviour {
public:
    using InjectMethod = Platform::Deps<Systems::Device::PlatformSystem, Services::Camera::CameraBindingService,
                                        Services::Duel::DuelStatusService, Services::Duel::DuelBootstrapService,
                                        Root::Gameplay::Services::PlayBlastService, Root::Parameters::PlayCameraParameters>;
    void Construct(Systems::Device::PlatformSystem& platform, Services::Camera::CameraBindingService& cam,
                   Services::Duel::DuelStatusService& status, Services::Duel::DuelBootstrapService& bootstrap,
                   Root::Gameplay::Services::PlayBlastService& blasts, Root::Parameters::PlayCameraParameters& params);

    PlayCamera() = default;
    PlayCamera(const PlayCamera&) = delete;
    ~PlayCamera() override;

    void SetParts(Platform::Camera& camera, Platform::Transform& anchor);
    Platform::Camera* GetCamera() const { return _camera.Get(); }

    void SetAltitude(float altitude);
    void SetShift(float shift);
    void SetTilt(float tilt);
    float GetAltitude() const;
    float GetShift() const;
    // In [0, 360).
    float GetTilt() const;

    void ZoomAnimation();
    void BlastAnimation(bool isInputOngoing);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct Pose {
        float Altitude;
        float Shift;
        float Tilt;
    };
    void OnResize();
    void OnBlastInput();
    Platform::CancellationToken RenewToken();
    Pose NormalPose() const;
    Platform::Task<> ZoomAnimationAsync(Platform::CancellationToken token);
    Platform::Task<> MoveAsync(Pose end, float duration, bool isBlastEasing, Platform::CancellationToken token);

    Systems::Device::PlatformSystem* _platform = nullptr;
    Services::Camera::CameraBindingService* _cam = nullptr;
    Services::Duel::DuelStatusService* _status = nullptr;
    Services::Duel::DuelBootstrapService* _bootstrap = nullptr;
    Root::Gameplay::Services::PlayBlastService* _blasts = nullptr;
    Root::Parameters::PlayCameraParameters* _params = nullptr;
    Platform::Handle<Platform::Camera> _camera;
    Platform::Handle<Platform::Transform> _anchor;
    // The main camera this one stands in for while the duel shows.
    Platform::Handle<Platform::GameObject> _hiddenMain;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers
