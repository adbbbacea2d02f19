/*
 * Flies drones that carry a card or totem to another place, or take a card away, and moves the
 * level-3 intro object along a curve. MoveToAsync and DestroyCardAsync both start with
 * SpawnFromSkyAsync, which copies the template and returns a handle, and both end with
 * HideAndDestroyAsync, which lifts the drone and destroys it. While it is carried, the cargo is a
 * child of the drone, so its parent decides whether it survives. Objects can vanish and tokens can
 * be cancelled during an await, so handles and token are tested again before the next stage. The
 * spline controller works apart from the drones: SetParts gives it a target and knots, then
 * FollowAsync plays them.
 */
#include "duel/blasts/drone/view/PlayDroneController.h"

#include <algorithm>
#include <cmath>

#include "duel/blasts/drone/view/PlayDroneWidget.h"
#include "duel/scene/parameters/blasts/BlastDroneParameters.h"
#include "overlays/audio/AudioService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/loop/Time.h"
#include "platform/task/Awaiters.h"
#include "platform/task/WhenAll.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Drone::View {

namespace {
using Core::Services::Audio::AudioPlaySounds;
constexpr float DRONE_FLIGHT_DURATION = 1.0f;
// The least time SpawnFromSkyAsync takes from call to return when it runs to its end, however
// short the configured delay is.
constexpr double DRONE_MIN_APPEARANCE = 2.0;
}  // namespace

void PlayDroneController::SetTemplate(PlayDroneWidget& droneTemplate) { _droneTemplate = droneTemplate; }
PlayDroneWidget* PlayDroneController::GetTemplate() const { return _droneTemplate.Get(); }

void PlayDroneController::Start() {
    // The template serves only as a source for copies, so it is hidden at start and each copy has
    // to be activated by SpawnFromSkyAsync.
    if (_droneTemplate) _droneTemplate->GetGameObject().SetActive(false);
}

std::vector<PlayDroneWidget*> PlayDroneController::Drones() const {
    std::vector<PlayDroneWidget*> alive;
    // Destroyed drones stay in the list as dead handles, so they are skipped here rather than
    // returned as null pointers.
    for (const auto& drone : _drones)
        if (drone) alive.push_back(drone.Get());
    return alive;
}

void PlayDroneController::Play(Sound sound) {
    if (_audio) _audio->PlaySound(sound);
}

// A level other than 2 or 3 falls back to the first sound. The move, drop and grab sounds have two
// variants and the opposite fallback: level 0 would give incoming_1 here but moves_2 there.
AudioPlaySounds PlayDroneController::GetIncomingSound(int level) {
    if (level == 2) return AudioPlaySounds::sfx_play_blast_drone_incoming_2;
    if (level == 3) return AudioPlaySounds::sfx_play_blast_drone_incoming_3;
    return AudioPlaySounds::sfx_play_blast_drone_incoming_1;
}
AudioPlaySounds PlayDroneController::GetFlyawaySound(int level) {
    if (level == 2) return AudioPlaySounds::sfx_play_blast_drone_flyaway_2;
    if (level == 3) return AudioPlaySounds::sfx_play_blast_drone_flyaway_3;
    return AudioPlaySounds::sfx_play_blast_drone_flyaway_1;
}
AudioPlaySounds PlayDroneController::GetMoveSound(int level) {
    return level == 1 ? AudioPlaySounds::sfx_play_blast_drone_moves_1 : AudioPlaySounds::sfx_play_blast_drone_moves_2;
}
AudioPlaySounds PlayDroneController::GetDropSound(int level) {
    return level == 1 ? AudioPlaySounds::sfx_play_blast_drone_card_drop_1 : AudioPlaySounds::sfx_play_blast_drone_card_drop_2;
}
AudioPlaySounds PlayDroneController::GetGrabSound(int level) {
    return level == 1 ? AudioPlaySounds::sfx_play_blast_drone_card_grab_1 : AudioPlaySounds::sfx_play_blast_drone_card_grab_2;
}

// Returns an empty handle when the template or the parameters are not set, so callers must test
// the result. After a cancel the handle may still name a live drone, which is why they test the
// token as well.
Platform::Task<Platform::Handle<PlayDroneWidget>> PlayDroneController::SpawnFromSkyAsync(Platform::Vector3 position, int level,
                                                                                      Platform::CancellationToken token) {
    // Taken before the copy is made, so that the delay and the beam fade both count towards the
    // minimum appearance time.
    const double start = Platform::Time::TimeSinceStart();
    if (!_droneTemplate || !_params) co_return Platform::Handle<PlayDroneWidget>();
    auto& drone = Platform::Instantiate(*_droneTemplate, &GetTransform());
    const Platform::Handle<PlayDroneWidget> handle(&drone);
    _drones.push_back(handle);
    // Placed before it is activated, so the copy never shows at the template's position.
    drone.GetTransform().SetPosition(position);
    drone.GetGameObject().SetActive(true);
    drone.ShowDrone();
    Play(GetIncomingSound(level));
    auto wait = Platform::Delay(_params->Delay, token);
    co_await wait;
    // The wait may have outlived the drone or its token, so both are tested before the widget is
    // used again.
    if (!handle || token.IsCancellationRequested()) co_return handle;
    handle->ShowParticles(true, 0.0f);
    Play(GetGrabSound(level));
    auto beam = handle->SetBeamVisibleAsync(true, token);
    co_await beam;
    const double elapsed = Platform::Time::TimeSinceStart() - start;
    // Only the remainder is waited for: if the delay and the beam took 1.3 together, 0.7 more
    // follows; if they took 2.4, nothing does.
    if (elapsed < DRONE_MIN_APPEARANCE) {
        auto rest = Platform::Delay(DRONE_MIN_APPEARANCE - elapsed, token);
        co_await rest;
    }
    co_return handle;
}

// Carries the target from one place to another in four stages: call the drone, fly with the target
// attached, lower the target, give it back to its old parent. Handles and vectors come by value
// because the coroutine uses them long after the call.
Platform::Task<> PlayDroneController::MoveToAsync(Platform::Handle<Platform::Transform> target, Platform::Vector3 from, Platform::Vector3 to,
                                                  int level, Platform::CancellationToken token) {
    if (!_params) co_return;
    // The drone stops DropHeight above the goal, and the target later goes down by that same
    // height. With from.y and to.y at 0 and a height of 1.5, it is carried up to 1.5 and lowered
    // back to 0, provided the altitude curve ends at 0.
    const Platform::Vector3 drop{to.x, to.y + _params->DropHeight, to.z};
    Platform::Vector3 side;
    if (level == 1) {
        // The cross product with the up axis gives a horizontal direction at right angles to the
        // flight: a flight along (4, 0, 0) gives (0, 0, 4), normalized to (0, 0, 1). A vertical
        // flight gives no length to normalize, so side then keeps its default, as it does for the
        // other levels.
        const Platform::Vector3 cross = Platform::Vector3::Cross(drop - from, Platform::Vector3::Up());
        if (cross.Magnitude() > 0.00001f) side = cross.Normalized();
    }
    auto spawning = SpawnFromSkyAsync(from, level, token);
    const Platform::Handle<PlayDroneWidget> drone = co_await spawning;
    if (!drone || !target || token.IsCancellationRequested()) co_return;
    Platform::Transform* parent = target->Parent();
    // The old parent may be destroyed during the flight, so it is remembered as a handle and not
    // as the raw pointer.
    const Platform::Handle<Platform::Transform> held(parent);
    target->SetParent(drone->GetTransform(), true);
    Play(GetMoveSound(level));
    const Parameters& params = *_params;
    // The straight line from start to drop point gets a height curve on y and the sideways curve
    // along side. The target needs no code of its own here, since it moves as the drone's child.
    Core::Utils::Interpolation::Progress fly = [drone, from, drop, side, &params](float p) {
        if (!drone) return;
        Platform::Vector3 at = from + (drop - from) * p;
        at.y += params.Altitude.Evaluate(p);
        drone->GetTransform().SetPosition(at + side * params.Deviation.Evaluate(p));
    };
    auto flight = Core::Utils::Interpolation::Async(fly, 0.0f, 1.0f, DRONE_FLIGHT_DURATION, Core::Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await flight;
    if (!target || token.IsCancellationRequested()) co_return;
    Play(GetDropSound(level));
    // Read only after the flight, as the lowering must start from where the target really hangs,
    // which need not be the drone's own position.
    const Platform::Vector3 hanging = target->Position();
    const float height = params.DropHeight;
    Core::Utils::Interpolation::Progress lower = [target, hanging, height](float p) {
        if (target) target->SetPosition({hanging.x, hanging.y - height * p, hanging.z});
    };
    auto dropping = Core::Utils::Interpolation::Async(lower, 0.0f, 1.0f, params.DropDuration, params.DropEasing, token);
    co_await dropping;
    if (!target || token.IsCancellationRequested()) co_return;
    // This must come before the drone leaves: a target still attached would rise with it and be
    // destroyed with it.
    target->SetParent(held.Get(), true);
    // The drone still hovers DropHeight above the goal, so its smoke is moved down by that height
    // to the level where the target was set down.
    if (drone) drone->ShowParticles(false, -height);
    auto leaving = HideAndDestroyAsync(drone, level, token);
    co_await leaving;
}

// Takes a card off the board for good. An empty card handle does not stop the sequence: the drone
// still comes, covers the place and leaves.
Platform::Task<> PlayDroneController::DestroyCardAsync(Platform::Handle<Platform::Transform> card, Platform::Vector3 position,
                                                       Platform::CancellationToken token) {
    auto spawning = SpawnFromSkyAsync(position, 3, token);
    const Platform::Handle<PlayDroneWidget> drone = co_await spawning;
    if (!drone || token.IsCancellationRequested()) co_return;
    auto beam = drone->SetBeamVisibleAsync(true, token);
    auto hider = drone->SetHidderVisibleAsync(true, token);
    Play(GetGrabSound(3));
    co_await beam;
    co_await hider;
    if (!drone || token.IsCancellationRequested()) co_return;
    // The card is switched off while the hider covers it, so its disappearance is not seen when
    // the cover fades. As the drone's child it is then destroyed together with the drone.
    if (card) {
        card->GetGameObject().SetActive(false);
        card->SetParent(drone->GetTransform(), true);
    }
    auto unhide = drone->SetHidderVisibleAsync(false, token);
    co_await unhide;
    auto leaving = HideAndDestroyAsync(drone, 3, token);
    co_await leaving;
}

Platform::Task<> PlayDroneController::HideAndDestroyAsync(Platform::Handle<PlayDroneWidget> drone, int level, Platform::CancellationToken token) {
    if (!drone) co_return;
    auto beam = drone->SetBeamVisibleAsync(false, token);
    co_await beam;
    if (!drone || token.IsCancellationRequested()) co_return;
    Play(GetFlyawaySound(level));
    const Platform::Vector3 start = drone->GetTransform().Position();
    // The departure height is an absolute y, not a climb: a drone at 1.5 rises 8.5 to reach 10,
    // and x and z stay as they are.
    const Platform::Vector3 end{start.x, DEPARTURE_HEIGHT, start.z};
    Core::Utils::Interpolation::Progress rise = [drone, start, end](float p) {
        if (drone) drone->GetTransform().SetPosition(start + (end - start) * p);
    };
    auto flight = Core::Utils::Interpolation::Async(rise, 0.0f, 1.0f, DRONE_FLIGHT_DURATION, Core::Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await flight;
    if (!drone || token.IsCancellationRequested()) co_return;
    // The handle in _drones is not removed here; it tests false from then on, and Drones() passes
    // over it.
    Platform::Destroy(drone->GetGameObject());
}

void PlayDroneSplineController::SetParts(Platform::Transform& target, std::vector<Platform::Vector3> knots) {
    _target = target;
    _spline = Platform::Spline::CatmullRom(knots);
}

Platform::Transform* PlayDroneSplineController::GetTarget() const { return _target.Get(); }

// A smooth curve through the knots, walked at even speed along its length.
Platform::Vector3 PlayDroneSplineController::Evaluate(float p) const {
    if (_spline.Count() == 0) return {};
    return _spline.EvaluatePosition(std::clamp(p, 0.0f, 1.0f));
}

// The result is a unit direction, or a default vector when there are fewer than two knots and so
// no direction to take.
Platform::Vector3 PlayDroneSplineController::Tangent(float p) const {
    if (_spline.Count() < 2) return {};
    return _spline.EvaluateTangent(std::clamp(p, 0.0f, 1.0f)).Normalized();
}

// Shows the target, moves it along the curve and hides it again at the end. Without a target or
// parameters it returns at once and shows nothing.
Platform::Task<> PlayDroneSplineController::FollowAsync(Platform::CancellationToken token) {
    const Platform::Handle<Platform::Transform> target = _target;
    if (!target || !_params) co_return;
    target->GetGameObject().SetActive(true);
    // The tween can tick after this component is destroyed, so the callback tests a handle before
    // it calls Evaluate and Tangent.
    const Platform::Handle<PlayDroneSplineController> self(this);
    Core::Utils::Interpolation::Progress follow = [self, target](float p) {
        if (!self || !target) return;
        target->SetPosition(self->Evaluate(p));
        const Platform::Vector3 tangent = self->Tangent(p);
        // A tangent of no length cannot serve as a facing direction, so the target keeps its last
        // one.
        if (tangent.Magnitude() > 0.00001f) target->SetForward(tangent);
    };
    auto flight = Core::Utils::Interpolation::Async(follow, 0.0f, 1.0f, _params->SplineDuration, _params->SplineEasing, token);
    co_await flight;
    // Uses just the local handle and the token, not members, because the component itself may be
    // gone after the await. A cancelled run leaves the target's active state alone.
    if (target && !token.IsCancellationRequested()) target->GetGameObject().SetActive(false);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Drone::View
