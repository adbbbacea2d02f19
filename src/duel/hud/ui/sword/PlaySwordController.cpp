/*
 * Runs one sword attack at a time, from a point on one bar to the avatar on the other. Attack ends
 * what is running, turns the two screen points into world points, shows the sword's picture and
 * starts SequenceAsync, which goes through frames, animation, flight and strike. Each attack has
 * its own cancellation token, and the sequence tests it between phases, because Stop resets
 * canvases and swords that the next attack uses too. The health change waits in _impactCallback
 * until the strike, or runs earlier when the attack is replaced or has no sword.
 */
#include "duel/hud/ui/sword/PlaySwordController.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

#include "assets/AddressablesService.h"
#include "cards/skins/PlaySkinParameters.h"
#include "duel/hud/ui/footer/PlayFooterController.h"
#include "duel/hud/ui/header/PlayHeaderController.h"
#include "duel/hud/ui/sword/PlayAttackHolder.h"
#include "duel/scene/parameters/PlaySwordParameters.h"
#include "platform/app/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/loop/Time.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraCapture.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/task/Awaiters.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/WhenAll.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/Layers.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/extensions/TransformExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Sword {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
// Local height given to a sword without an animator before it flies.
constexpr float SWORD_LIFT = 0.5f;
// 180 divided by pi: atan2 gives radians, Euler takes degrees.
constexpr float SWORD_RAD_TO_DEG = 57.2957795f;
}  // namespace

PlaySwordController::PlaySwordController() = default;
PlaySwordController::~PlaySwordController() = default;

// Brings the scene to its resting state, whatever it was saved with: canvases in overlay mode,
// sword camera and picture off.
void PlaySwordController::Start() { Stop(); }

void PlaySwordController::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

void PlaySwordController::LateUpdate() {
    // The camera shakes at the strike; the sword's picture shakes with it.
    if (_swordShown) FollowCamera();
}

Platform::Camera* PlaySwordController::Cam() {
    if (!_parts.Camera) _parts.Camera = Platform::Camera::Main();
    return _parts.Camera.Get();
}

// Null both for a side without a holder and for a holder without a fitting level; Attack treats
// the two alike.
PlayAttackHolderLevel* PlaySwordController::LevelOf(bool isPlayer, int level) const {
    const auto& holder = isPlayer ? _player : _opponent;
    return holder ? holder->GetLevel(level) : nullptr;
}

Platform::Task<> PlaySwordController::SetSkinAsync(const Root::Parameters::Skins::PlaySkinParameters& skin, bool isPlayer,
                                                   Core::Services::Addressables::AddressablesService& addressables) {
    auto* container = _parts.SwordsContainer.Get();
    if (!container) co_return;
    // Filled apart from the live holders and put in place only when level 1 has loaded. Until
    // then, and after a failed load, the side keeps its former swords.
    auto holder = std::make_unique<PlayAttackHolder>(skin);
    auto fill = holder->FillAsync(*container, addressables);
    const bool filled = co_await fill;
    if (!filled) co_return;
    SetHolder(isPlayer, std::move(holder));
}

void PlaySwordController::SetHolder(bool isPlayer, std::unique_ptr<PlayAttackHolder> holder) {
    // A running attack may hold the old side's objects; its health change still shows.
    if (_isAttacking) {
        // Stop reaches the old swords through _player and _opponent, so it has to come before the
        // assignment below lets go of them.
        Stop();
        RunPendingImpact();
    }
    (isPlayer ? _player : _opponent) = std::move(holder);
}

// Empties the member before calling, so a callback runs at most once, even if it starts another
// attack and control comes back here.
void PlaySwordController::RunPendingImpact() {
    auto pending = std::exchange(_impactCallback, nullptr);
    if (pending) pending();
}

void PlaySwordController::Attack(bool fromPlayer, int level, ImpactCallback impactCallback) {
    Stop();
    // A superseded attack still shows its health change.
    RunPendingImpact();
    // There is one slot, so the former callback has to run before this line overwrites it.
    _impactCallback = std::move(impactCallback);
    PlayAttackHolderLevel* sword = LevelOf(fromPlayer, level);
    // Without a sword there is no strike to wait for, so the health change runs at once, inside
    // this call.
    if (!sword || !sword->Anchor) {
        RunPendingImpact();
        return;
    }
    auto* footer = _parts.Footer.Get();
    auto* header = _parts.Header.Get();
    // A player's attack goes from the footer's attack widget to the header's avatar, an opponent's
    // from the header's widget to the footer's avatar.
    const Platform::Vector3 startScreen = fromPlayer ? (footer ? footer->GetAttackPosition() : Platform::Vector3{})
                                                     : (header ? header->GetAttackPosition() : Platform::Vector3{});
    const Platform::Vector3 endScreen = fromPlayer ? (header ? header->GetAvatarPosition() : Platform::Vector3{})
                                                   : (footer ? footer->GetAvatarPosition() : Platform::Vector3{});
    const Platform::Vector3 start = WorldPoint(startScreen, "Start raycast failed!");
    const Platform::Vector3 end = WorldPoint(endScreen, "End raycast failed!");
    if (auto* container = _parts.SwordsContainer.Get()) container->SetPosition(start);
    // A new token for this attack. Both coroutines started below share it, so a single Stop
    // cancels the two.
    _token = CancellationTokenSourceExtensions::Renew(_token);
    // Set before the sequence starts, because the sequence itself clears the flag and hides the
    // sword at its end.
    _isAttacking = true;
    ShowSword();
    SequenceAsync(fromPlayer, sword, start, end, _token->Token()).Forget();
    // Moves the container while the sword's own animation plays inside it. The flight reads the
    // anchor's world position afterwards and so sets out from wherever this has carried the sword.
    if (!fromPlayer && sword->Animator) OpponentTravelAsync(start, end, _token->Token()).Forget();
}

// Also works with no attack running. It leaves _impactCallback alone; Attack and SetHolder run
// that themselves right after.
void PlaySwordController::Stop() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
    _isAttacking = false;
    // Both sides, since no member records which one is attacking; the same goes for the four
    // canvases below.
    if (_player) _player->Stop();
    if (_opponent) _opponent->Stop();
    for (const auto* canvas : {&_parts.PlayerAttackCanvas, &_parts.PlayerAvatarCanvas, &_parts.OpponentAttackCanvas,
                               &_parts.OpponentAvatarCanvas})
        ToOverlay(canvas->Get());
    HideSword();
}

void PlaySwordController::ToCameraSpace(Platform::Canvas* canvas, Platform::Vector3 point, float delta) {
    auto* cam = Cam();
    auto* sword = _parts.SwordCamera.Get();
    if (!canvas || !cam) return;
    // The sword's camera stands where the scene camera stands, and its picture lies above both bars.
    canvas->SetRenderMode(Platform::RenderMode::ScreenSpaceCamera);
    // Without a sword camera the scene camera takes over the canvas, as ShowSword then leaves the
    // sword to that camera too.
    canvas->SetWorldCamera(sword ? sword : cam);
    // With the point 20 units from the camera and a delta of 1.5 the plane lies at 18.5, so a
    // larger delta brings the widget nearer to the camera and a negative one puts it behind the
    // point.
    canvas->SetPlaneDistance((cam->GetTransform().Position() - point).Magnitude() - delta);
}

void PlaySwordController::ToOverlay(Platform::Canvas* canvas) {
    if (!canvas) return;
    canvas->SetRenderMode(Platform::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(canvas->SortingOrder());
}

// Finds the scene point under a screen point with a ray from the scene camera. With no camera or
// no hit it logs the failure and returns a default vector, and the attack goes on with that.
Platform::Vector3 PlaySwordController::WorldPoint(Platform::Vector3 screenPoint, const char* failure) {
    auto* cam = Cam();
    Platform::RaycastHit hit;
    if (cam && Platform::Physics::Raycast(cam->ScreenPointToRay(screenPoint), hit, Platform::Physics::MaxDistance,
                                          Platform::LayerMask::DefaultRaycastLayers))
        return hit.point;
    _log.Error(failure);
    return Platform::Vector3{};
}

void PlaySwordController::ShowSword() {
    auto* sword = _parts.SwordCamera.Get();
    auto* view = _parts.SwordView.Get();
    auto* cam = Cam();
    const int layer = Platform::LayerMask::NameToLayer(Core::Utils::Layers::HUD_SWORD);
    // If a piece is missing, the scene camera's mask stays untouched and no picture is shown. The
    // two cameras must differ, because FollowCamera narrows the sword camera to one layer and
    // points it at the texture, which would take the scene off the screen.
    if (!sword || !view || !cam || layer < 0 || sword == cam) return;
    // At least 1, so that a reported size of 0 does not lead to an empty texture.
    const int width = std::max(1, Platform::Screen::Width());
    const int height = std::max(1, Platform::Screen::Height());
    // Made again only when the screen changed size since the last attack.
    if (!_swordTexture || _swordTexture->Width() != width || _swordTexture->Height() != height) {
        // The view needs the new texture here; the camera is given it in FollowCamera.
        _swordTexture = Platform::RenderTexture::Create("PlaySwordView", width, height);
        view->SetTexture(_swordTexture);
    }
    // Takes the sword's layer out of the scene camera, or the sword would be drawn in the scene as
    // well as in the picture. For layer 8 this clears the bit worth 256.
    cam->CullingMask &= ~(1 << layer);
    _swordShown = true;
    // Called before the camera is enabled, so its first picture already has the right view and
    // target and does not depend on the next LateUpdate.
    FollowCamera();
    sword->SetEnabled(true);
    view->GetGameObject().SetActive(true);
}

// Keeps the texture, which the next attack uses again if the screen size is the same.
void PlaySwordController::HideSword() {
    _swordShown = false;
    if (auto* sword = _parts.SwordCamera.Get()) sword->SetEnabled(false);
    if (auto* view = _parts.SwordView.Get()) view->GetGameObject().SetActive(false);
}

void PlaySwordController::FollowCamera() {
    auto* sword = _parts.SwordCamera.Get();
    auto* cam = _parts.Camera.Get();
    const int layer = Platform::LayerMask::NameToLayer(Core::Utils::Layers::HUD_SWORD);
    if (!sword || !cam || layer < 0 || sword == cam) return;
    // The scene camera's view, so the sword lands on the pixels it would have there.
    Platform::CameraRendering::CopyFrom(*sword, *cam);
    // These settings come after the copy, and are repeated with each one, so that nothing taken
    // from the scene camera replaces them.
    sword->CullingMask = 1 << layer;
    sword->ClearFlags = Platform::CameraClearFlags::SolidColor;
    // Zero alpha leaves the picture transparent wherever no sword is drawn, so the HUD shows
    // through.
    sword->BackgroundColor = Platform::Color(0.0f, 0.0f, 0.0f, 0.0f);
    sword->TargetTexture = _swordTexture;
}

Platform::Task<> PlaySwordController::OpponentTravelAsync(Platform::Vector3 start, Platform::Vector3 end, Platform::CancellationToken token) {
    if (!_params) co_return;
    // A fixed length towards the end point, not the whole way: from (0, 0, 0) towards (10, 0, 0)
    // with a length of 2, the container stops at (2, 0, 0).
    const Platform::Vector3 target = start + (end - start).Normalized() * _params->OpponentTravelingLength;
    // The lambda captures this handle and two points but not the controller, and tests the handle
    // at each step.
    Platform::Handle<Platform::Transform> container = _parts.SwordsContainer;
    Core::Utils::Interpolation::Progress move = [container, start, target](float t) {
        if (auto* live = container.Get()) live->SetPosition(start + (target - start) * t);
    };
    auto travel = Core::Utils::Interpolation::Async(move, 0.0f, 1.0f, _params->OpponentTravelingDuration, _params->OpponentTravelingEasing,
                                                    token);
    co_await travel;
}

// Plays the phases in order. The level belongs to the attacking side's holder, and its objects are
// fetched again from their handles after waits, since they can be destroyed meanwhile.
Platform::Task<> PlaySwordController::SequenceAsync(bool fromPlayer, PlayAttackHolderLevel* level, Platform::Vector3 start,
                                                    Platform::Vector3 end, Platform::CancellationToken token) {
    // Frames.
    if (auto* footer = _parts.Footer.Get(); fromPlayer && footer) {
        auto frames = footer->ReadFramesSequenceAsync(token);
        co_await frames;
    } else if (auto* header = _parts.Header.Get(); !fromPlayer && header) {
        auto frames = header->ReadFramesSequenceAsync(token);
        co_await frames;
    }
    // Leaves before the container is turned or a canvas is moved, as a newer attack may already be
    // using them.
    if (token.IsCancellationRequested()) co_return;
    // Orientation in the horizontal plane.
    const float angle = std::atan2(end.z - start.z, end.x - start.x) * SWORD_RAD_TO_DEG;
    // The angle is counted from the x axis towards z, the yaw from the z axis towards x, hence 90
    // minus the angle. An end point straight along z gives an angle of 90 and a yaw of 0; one
    // along x gives 0 and a yaw of 90.
    if (auto* container = _parts.SwordsContainer.Get()) container->SetLocalRotation(Platform::Quaternion::Euler(0.0f, 90.0f - angle, 0.0f));
    const float footerDelta = _params ? _params->FooterPlaneDistanceDelta : 0.0f;
    const float headerDelta = _params ? _params->HeaderPlaneDistanceDelta : 0.0f;
    // Start and end lie on opposite bars, so a player's attack takes the footer's delta first and
    // the header's at the end.
    const float startDelta = fromPlayer ? footerDelta : headerDelta;
    const float endDelta = fromPlayer ? headerDelta : footerDelta;
    const auto& startCanvas = fromPlayer ? _parts.PlayerAttackCanvas : _parts.OpponentAttackCanvas;
    const auto& endCanvas = fromPlayer ? _parts.OpponentAvatarCanvas : _parts.PlayerAvatarCanvas;

    // The sword's own animation, its speed sampled on the fixed step.
    auto* anchor = level->Anchor.Get();
    if (!anchor) co_return;
    ToCameraSpace(startCanvas.Get(), start, startDelta);
    // The strike before may have shrunk this sword to zero in HideAsync.
    anchor->SetLocalScale({1.0f, 1.0f, 1.0f});
    anchor->GetGameObject().SetActive(true);
    auto* animator = level->Animator.Get();
    if (animator) {
        animator->SetEnabled(true);
        // From the clip's start, also for a sword that struck before; a sword shown for the first time
        // has no state yet and starts from its default one.
        if (const auto state = animator->GetCurrentAnimatorStateInfo(0).Name; !state.empty()) animator->Play(state, 0.0f);
        // Gives the animator a frame to take up the restarted state, so the loop below does not
        // read the finished time of an earlier strike.
        co_await Platform::NextFrame(token);
    } else {
        auto local = anchor->LocalPosition();
        local.y = SWORD_LIFT;
        anchor->SetLocalPosition(local);
    }
    level->SetTrailsEmitting(true);
    float baseSpeed = 1.0f;
    if (animator) {
        // At least 1: with 0 each sample would be dropped as soon as it was added and no speed
        // could be measured.
        const int frames = _params ? std::max(1, _params->FramesCount) : 1;
        std::deque<std::pair<float, float>> samples;
        Platform::Vector3 last = anchor->Position();
        // Ends when the clip has played through once. MAX_STEPS ends it when the animator's time
        // stands still.
        for (int step = 0; step < MAX_STEPS && !token.IsCancellationRequested(); ++step) {
            auto* live = level->Animator.Get();
            if (!live || live->GetCurrentAnimatorStateInfo(0).NormalizedTime >= 1.0f) break;
            if (auto* moving = level->Anchor.Get()) {
                const Platform::Vector3 now = moving->Position();
                // The square of 1e-5. Steps with less movement add no sample, so a pause late in
                // the clip does not drag the speed to zero; since last is not moved on either, a
                // slow creep adds up until it counts.
                if ((now - last).SqrMagnitude() >= 1e-10f) {
                    samples.emplace_back((now - last).Magnitude(), static_cast<float>(Platform::Time::FixedDeltaTime()));
                    // Drops the oldest sample, so the speed is that of the clip's last movements
                    // and not its average.
                    if (static_cast<int>(samples.size()) > frames) samples.pop_front();
                    last = now;
                }
            }
            co_await Platform::WaitForFixedUpdate(token);
        }
        // Switched off so that it does not write over the position and rotation the flight sets
        // below.
        if (auto* live = level->Animator.Get()) live->SetEnabled(false);
        float length = 0.0f;
        float duration = 0.0f;
        // Samples of 0.1 and 0.3 units at 0.02 seconds each give 0.4 / 0.04, a base speed of 10
        // units per second, with which the flight carries on.
        for (const auto& [stepLength, stepDuration] : samples) {
            length += stepLength;
            duration += stepDuration;
        }
        // No movement sampled, or none forward: the base speed of a sword without animation.
        baseSpeed = duration > 0.0f && length > 0.0f ? length / duration : 1.0f;
    }
    // A cancelled attack's canvases are put back by the Stop that cancelled it.
    if (token.IsCancellationRequested()) co_return;
    ToOverlay(startCanvas.Get());

    // Flight.
    anchor = level->Anchor.Get();
    if (!anchor) co_return;
    ToCameraSpace(endCanvas.Get(), end, endDelta);
    const Platform::Vector3 from = anchor->Position();
    const float distance = (end - from).Magnitude();
    // At SAME_POINT or less there is no usable direction. The division is avoided, the rotation
    // kept and the flight loop skipped.
    const Platform::Vector3 direction = distance > SAME_POINT ? (end - from) / distance : Platform::Vector3{};
    const Platform::Quaternion startRotation = anchor->Rotation();
    const Platform::Quaternion endRotation =
        distance > SAME_POINT ? Platform::Quaternion::LookRotation(direction) : startRotation;
    float travelled = 0.0f;
    // Travelled adds up the length of the steps, so the loop ends on the first step that goes past
    // the distance; the step limit covers a flight too slow to arrive.
    for (int step = 0; distance > SAME_POINT && distance >= travelled && step < MAX_STEPS && !token.IsCancellationRequested(); ++step) {
        auto* moving = level->Anchor.Get();
        if (!moving) break;
        const float t = travelled / distance;
        // With a base speed of 4, an acceleration of 10 and an easing value of 0.5 the speed is 9.
        // The test below is written as not greater than zero, so it also catches a NaN.
        float speed = baseSpeed + (_params ? _params->AccelerationEasing.Evaluate(t) * _params->Acceleration : 0.0f);
        // A sword that would stand still or go back flies at the base speed of one without animation.
        if (!(speed > 0.0f)) speed = 1.0f;
        const Platform::Vector3 move = direction * (speed * static_cast<float>(Platform::Time::FixedDeltaTime()));
        moving->SetPosition(moving->Position() + move);
        travelled += move.Magnitude();
        // Clamped because an easing curve can go below 0 or above 1.
        const float weight = std::clamp(_params ? _params->RotationEasing.Evaluate(t) : t, 0.0f, 1.0f);
        moving->SetRotation(Platform::Quaternion::Lerp(startRotation, endRotation, weight));
        co_await Platform::WaitForFixedUpdate(token);
    }
    level->SetTrailsEmitting(false);
    // The last step can go past the end point, so the sword is set exactly on it.
    if (auto* moving = level->Anchor.Get()) moving->SetPosition(end);
    if (token.IsCancellationRequested()) co_return;

    // Strike.
    const auto* holder = (fromPlayer ? _player : _opponent).get();
    const float disableDelay = holder ? holder->GetSkin().AttackDisableDelay : 0.0f;
    auto hide = HideAsync(level, disableDelay, token);
    auto impact = ImpactAsync(level, end, endDelta, token);
    // Runs before the two waits, so the health change does not wait for the sword to shrink or the
    // particles to finish.
    RunPendingImpact();
    co_await hide;
    co_await impact;
    if (token.IsCancellationRequested()) co_return;
    // The start canvas went back before the flight, so this is the only one left to restore.
    ToOverlay(endCanvas.Get());
    _isAttacking = false;
    HideSword();
}

Platform::Task<> PlaySwordController::HideAsync(PlayAttackHolderLevel* level, float disableDelay, Platform::CancellationToken token) {
    // A copy of the handle, so the level itself is not read again after this line.
    Platform::Handle<Platform::Transform> anchor = level->Anchor;
    Core::Utils::Interpolation::Progress shrink = [anchor](float scale) {
        if (auto* live = anchor.Get()) live->SetLocalScale({scale, scale, scale});
    };
    auto tween = Core::Utils::Interpolation::Async(shrink, 1.0f, 0.0f, HIDE_SECONDS, Core::Utils::Easing::EasingFunction::EaseOutCubic, token);
    co_await tween;
    // The sword is already at zero scale but stays active for the skin's delay. The sequence
    // awaits this task, so the delay also holds back the end of the attack.
    if (disableDelay > 0.0f) co_await Platform::Delay(disableDelay, token);
    if (auto* live = anchor.Get()) {
        live->GetGameObject().SetActive(false);
        // The flight moved the anchor away from its container; back at the origin, it starts the
        // next attack where the container is placed.
        live->SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
}

Platform::Task<> PlaySwordController::ImpactAsync(PlayAttackHolderLevel* level, Platform::Vector3 end, float endDelta,
                                                  Platform::CancellationToken token) {
    auto* impact = level->Impact.Get();
    auto* cam = Cam();
    if (!impact) co_return;
    if (cam) {
        const Platform::Vector3 eye = cam->GetTransform().Position();
        // Just in front of the defender's avatar, which stands the delta before the end point, on the
        // line of sight to it.
        const float depth = (end - eye).Magnitude() - endDelta;
        // With the end point 20 units from the eye and a delta of 2, the depth is 18 and the
        // impact stands at 17.82, one hundredth nearer than the avatar's plane.
        impact->GetTransform().SetPosition(eye + (end - eye).Normalized() * (depth * 0.99f));
        // Shakes the camera's parent and not the camera itself. Nobody awaits it, so a long shake
        // does not delay the end of the attack.
        if (auto* parent = cam->GetTransform().Parent(); parent && _params)
            Core::Utils::Extensions::TransformExtensions::RawShakeAsync(*parent, _params->CameraShakeDirection, _params->CameraShakeDuration,
                                                                       _params->CameraShakeMagnitude, token)
                .Forget();
    } else {
        impact->GetTransform().SetPosition(end);
    }
    // Activated after it has been placed, so effects that start on activation begin at the right
    // spot.
    impact->SetActive(true);
    const auto playing = [level] {
        for (const auto& particles : level->ImpactParticles)
            if (auto* live = particles.Get(); live && live->IsPlaying()) return true;
        return false;
    };
    // Counts frames here, not fixed steps. An impact without particles is hidden at once, and one
    // whose particles loop is hidden when the limit is reached.
    for (int step = 0; step < MAX_STEPS && playing(); ++step) co_await Platform::NextFrame(token);
    if (auto* live = level->Impact.Get()) live->SetActive(false);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Sword
