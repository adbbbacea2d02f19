/*
 * Poses a two-part rig: altitude goes to the camera's own transform, shift and tilt to its anchor.
 * Start either jumps straight to the pose for the screen shape (on a reconnection) or plays the
 * intro zoom, then listens for resizes and blast input. Both animations end in MoveAsync, which
 * blends from wherever the rig stands. They share one token source, so a resize or the end of the
 * behaviour cancels whichever is running.
 */
#include "duel/board/world/helpers/PlayCamera.h"

#include <cmath>

#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelStatusService.h"
#include "duel/scene/parameters/PlayCameraParameters.h"
#include "duel/scene/services/PlayBlastService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/task/Awaiters.h"
#include "systems/device/PlatformSystem.h"
#include "ui/camera/CameraBindingService.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
Platform::Quaternion PlayCameraTiltRotation(float tilt) { return Platform::Quaternion::Euler(tilt, 0.0f, 0.0f); }
}  // namespace

void PlayCamera::Construct(Systems::Device::PlatformSystem& platform, Services::Camera::CameraBindingService& cam,
                           Services::Duel::DuelStatusService& status, Services::Duel::DuelBootstrapService& bootstrap,
                           Root::Gameplay::Services::PlayBlastService& blasts, Root::Parameters::PlayCameraParameters& params) {
    // Only addresses are kept, so the injected objects must outlive this behaviour.
    _platform = &platform;
    _cam = &cam;
    _status = &status;
    _bootstrap = &bootstrap;
    _blasts = &blasts;
    _params = &params;
}

PlayCamera::~PlayCamera() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void PlayCamera::SetParts(Platform::Camera& camera, Platform::Transform& anchor) {
    _camera = camera;
    _anchor = anchor;
}

void PlayCamera::SetAltitude(float altitude) {
    // Without a camera the call does nothing, and GetAltitude then answers 0.
    if (!_camera) return;
    auto& transform = _camera->GetTransform();
    auto position = transform.LocalPosition();
    position.y = altitude;
    transform.SetLocalPosition(position);
}

void PlayCamera::SetShift(float shift) {
    if (!_anchor) return;
    auto position = _anchor->LocalPosition();
    position.z = shift;
    _anchor->SetLocalPosition(position);
}

void PlayCamera::SetTilt(float tilt) {
    if (_anchor) _anchor->SetLocalRotation(PlayCameraTiltRotation(tilt));
}

float PlayCamera::GetAltitude() const { return _camera ? _camera->GetTransform().LocalPosition().y : 0.0f; }
float PlayCamera::GetShift() const { return _anchor ? _anchor->LocalPosition().z : 0.0f; }

float PlayCamera::GetTilt() const {
    if (!_anchor) return 0.0f;
    // fmod keeps the sign of its input: -10 stays -10 and becomes 350 on the next line, while 370
    // becomes 10.
    float tilt = std::fmod(_anchor->LocalRotation().EulerAngles().x, 360.0f);
    if (tilt < 0.0f) tilt += 360.0f;
    // fmod of a value just under 0 can round back up to 360.
    return tilt >= 360.0f ? 0.0f : tilt;
}

void PlayCamera::Start() {
    if (Platform::Camera* main = _cam ? _cam->Cam() : nullptr) {
        // Remembered before it is switched off, so that OnDestroy can switch the same object back
        // on.
        _hiddenMain = main->GetGameObject();
        main->GetGameObject().SetActive(false);
    }
    if (_bootstrap && _bootstrap->IsReconnection())
        OnResize();
    else
        ZoomAnimation();
    if (_platform) _disposables.Add(_platform->ResizeEvent.AsObservable().Subscribe([this](const Platform::Unit&) { OnResize(); }));
    // The input current at subscription is no change: it must not cut the intro short.
    if (_blasts)
        _disposables.Add(_blasts->OngoingInput().AsObservable().Skip(1).Subscribe(
            [this](const Root::Gameplay::Services::PlayBlastService::InputValue&) { OnBlastInput(); }));
}

void PlayCamera::OnDestroy() {
    // The handle is empty when Start found no main camera, and then there is nothing to bring
    // back.
    if (_hiddenMain) _hiddenMain->SetActive(true);
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

// Replaces the source held in `_token`, so that OnResize and OnDestroy have a single source to
// cancel, the one of the latest animation.
Platform::CancellationToken PlayCamera::RenewToken() {
    _token = CancellationTokenSourceExtensions::Renew(_token);
    return _token->Token();
}

// Needs `_params`; OnResize and BlastAnimation test it before they call. Without a platform
// service the pose is the one for t = 0.
PlayCamera::Pose PlayCamera::NormalPose() const {
    const float t = _platform ? _platform->MiddleNormalized() : 0.0f;
    return {_params->GetAltitude(t), _params->GetShift(t), _params->GetTilt(t)};
}

void PlayCamera::OnResize() {
    // Cancelled before the pose is set; a move still running would overwrite it at its next step.
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
    if (!_params) return;
    const Pose pose = NormalPose();
    SetAltitude(pose.Altitude);
    SetShift(pose.Shift);
    SetTilt(pose.Tilt);
}

void PlayCamera::ZoomAnimation() {
    if (!_params) return;
    ZoomAnimationAsync(RenewToken()).Forget();
}

void PlayCamera::BlastAnimation(bool isInputOngoing) {
    if (!_params) return;
    // Letting go of the blast uses the same duration and easing as aiming it; only the end pose
    // differs. The move starts from the current pose, so letting go halfway returns from there.
    const Pose end = isInputOngoing ? Pose{_params->BlastAltitude, _params->BlastShift, _params->BlastTilt} : NormalPose();
    MoveAsync(end, _params->BlastDuration, true, RenewToken()).Forget();
}

void PlayCamera::OnBlastInput() { BlastAnimation(_blasts && _blasts->IsInputOngoing()); }

Platform::Task<> PlayCamera::ZoomAnimationAsync(Platform::CancellationToken token) {
    const float t = _platform ? _platform->MiddleNormalized() : 0.0f;
    // The opening pose is set before the first wait, so the camera already holds it while the duel
    // is being initialised.
    SetAltitude(_params->GetAnimAltitude(t));
    SetShift(_params->AnimShift);
    SetTilt(_params->AnimTilt);
    auto* status = _status;
    // Captures the service pointer and not `this`, so polling doesn't read the camera. With no
    // status service the duel counts as initialised.
    std::function<bool()> initialized = [status] { return !status || status->IsDuelInitialized(); };
    co_await Platform::WaitUntil(initialized, token);
    co_await Platform::Delay(_params->AnimDelay, token);
    // The t read at the start still fits here, because a resize cancels this token and sets the
    // pose itself.
    const Pose end{_params->GetAltitude(t), _params->GetShift(t), _params->GetTilt(t)};
    co_await MoveAsync(end, _params->AnimDuration, false, token);
}

Platform::Task<> PlayCamera::MoveAsync(Pose end, float duration, bool isBlastEasing, Platform::CancellationToken token) {
    const Pose start{GetAltitude(), GetShift(), GetTilt()};
    // Tilt is blended as a rotation, not as a number: GetTilt gives 350 for -10, and counting from
    // 350 down to 10 would sweep 340 degrees.
    const Platform::Quaternion from = PlayCameraTiltRotation(start.Tilt);
    const Platform::Quaternion to = PlayCameraTiltRotation(end.Tilt);
    const Platform::Handle<PlayCamera> self(this);
    Core::Utils::Interpolation::Progress step = [self, start, end, from, to](float p) {
        // The handle is tested at each step, so a step that comes after the camera has gone does
        // nothing.
        if (!self) return;
        // Clamped so that an easing value beyond the range, such as 1.1, stops at the end pose.
        // From altitude 10 to 20, k = 0.25 gives 12.5.
        const float k = Platform::Mathf::Clamp01(p);
        if (self->_anchor) self->_anchor->SetLocalRotation(Platform::Quaternion::Lerp(from, to, k));
        self->SetAltitude(start.Altitude + k * (end.Altitude - start.Altitude));
        self->SetShift(start.Shift + k * (end.Shift - start.Shift));
    };
    const auto& curve = isBlastEasing ? _params->BlastEasing : _params->AnimEasing;
    co_await Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, duration, curve, token);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers
