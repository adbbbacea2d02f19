/*
 * Moves a card along two splines with timed interpolations and hands it to its board slot on
 * landing. Put aims a copy of the second spline at the cell and starts FlyAsync without waiting
 * for it. FlyAsync runs the first leg, starts HalfTurnAsync alongside the second leg, then
 * triggers the slot's impact and the glow. All flights share one token, cancelled when the
 * controller goes and not when another flight starts, so several cards can be in the air at once.
 */
#include "duel/board/world/board/cards/PlayBoardSplineController.h"

#include "duel/board/world/board/slots/PlayBoardSlotsController.h"
#include "duel/scene/helpers/PlayCardDisplayer3D.h"
#include "duel/scene/parameters/PlayBoardParameters.h"
#include "overlays/audio/AudioPlaySounds.h"
#include "overlays/audio/AudioService.h"
#include "overlays/settings/accessibility/PlayGlowParameters.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SplineContainer.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Renderer.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Cards::View {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
using Core::Utils::Easing;
}  // namespace

PlayBoardSplineController::~PlayBoardSplineController() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void PlayBoardSplineController::SetSpline(Platform::SplineContainer& spline) { _spline = spline; }

void PlayBoardSplineController::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

void PlayBoardSplineController::Put(Displayer& target, Platform::Vector3 position, const Coordinates& coordinates, bool isControlled) {
    // Splines 0 and 1 are the two legs, and the parameters hold their durations and easings. If
    // any of these is absent the card stays where it is, with no sound, impact or glow.
    if (!_spline || _spline->Count() < 2 || !_params) return;
    // This flight's own copy of the second leg: a flight starting meanwhile keeps its own end point.
    Platform::Spline secondLeg = _spline->GetSpline(1);
    // An empty leg has no last knot to move; the index would be -1.
    if (secondLeg.Count() > 0) {
        const int last = secondLeg.Count() - 1;
        Platform::BezierKnot knot = secondLeg.Knot(last);
        // Knots are stored in the container's local space, so the world position is converted here
        // and converted back while the last leg plays.
        knot.Position = _spline->GetTransform().InverseTransformPoint(position);
        secondLeg.SetKnot(last, knot);
    }
    // Made by the first flight and then reused. Renewing it here would cancel the cards already
    // flying.
    if (!_token) _token = std::make_unique<Platform::CancellationTokenSource>();
    FlyAsync(target, std::move(secondLeg), coordinates, isControlled, _token->Token()).Forget();
}

Platform::Task<> PlayBoardSplineController::FlyAsync(Platform::Handle<Displayer> target, Platform::Spline secondLeg, Coordinates coordinates,
                                                     bool isControlled, Platform::CancellationToken token) {
    if (_audio) _audio->PlaySound(Services::Audio::AudioPlaySounds::sfx_play_card_attack_enemy);
    const Platform::Handle<Platform::SplineContainer> spline = _spline;
    const Platform::AnimationCurve startEasing = _params->SplineStartEasing;
    // The step captures handles and a copy of the curve instead of this, so it does not depend on
    // the controller. The curve's value is clamped because it is a place on the spline: an
    // overshoot to 1.1 is read as 1, the end of the leg.
    Core::Utils::Interpolation::Progress firstLeg = [target, spline, startEasing](float p) {
        if (!target || !spline) return;
        target->GetTransform().SetPosition(spline->EvaluatePosition(0, Platform::Mathf::Clamp01(startEasing.Evaluate(p))));
    };
    co_await Core::Utils::Interpolation::Async(firstLeg, 0.0f, 1.0f, _params->SplineStartDuration, Easing::EasingFunction::Linear, token);
    // The token is tested before any member is read again. OnDestroy and the destructor cancel it,
    // so a flight that resumes after the controller is gone stops here.
    if (token.IsCancellationRequested() || !target || !spline) co_return;
    // Not awaited, so the turn plays during the second leg. It has a duration of its own and may
    // end before or after the landing.
    HalfTurnAsync(target, token).Forget();
    const Platform::AnimationCurve endEasing = _params->SplineEndEasing;
    Core::Utils::Interpolation::Progress lastLeg = [target, spline, secondLeg, endEasing](float p) {
        if (!target || !spline) return;
        const auto local = secondLeg.EvaluatePosition(Platform::Mathf::Clamp01(endEasing.Evaluate(p)));
        target->GetTransform().SetPosition(spline->GetTransform().TransformPoint(local));
    };
    co_await Core::Utils::Interpolation::Async(lastLeg, 0.0f, 1.0f, _params->SplineEndDuration, Easing::EasingFunction::Linear, token);
    if (token.IsCancellationRequested() || !target) co_return;
    // The last leg has to be over by now, because Impact takes the card's current local position
    // as the resting point for its own animation.
    if (_slots) _slots->Impact(coordinates, &target->GetTransform());
    if (_glow && _persistance) {
        const auto [baseColor, highlightColor] = _glow->GetColors(isControlled, *_persistance);
        target->SetGlowColors(baseColor, highlightColor);
    }
    target->SetGlowing(true);
}

Platform::Task<> PlayBoardSplineController::HalfTurnAsync(Platform::Handle<Displayer> target, Platform::CancellationToken token) {
    const Platform::Quaternion from = target->GetTransform().LocalRotation();
    // Multiplying on the right turns the card about its own up axis, whatever its starting
    // rotation. At an eased value of 0.5 it has turned 90 degrees.
    const Platform::Quaternion to = from * Platform::Quaternion::AngleAxis(180.0f, Platform::Vector3::Up());
    const Platform::AnimationCurve easing = _params->SplineMiddleEasing;
    Core::Utils::Interpolation::Progress turn = [target, from, to, easing](float p) {
        if (target) target->GetTransform().SetLocalRotation(Platform::Quaternion::Lerp(from, to, easing.Evaluate(p)));
    };
    co_await Core::Utils::Interpolation::Async(turn, 0.0f, 1.0f, _params->SplineMiddleDuration, Easing::EasingFunction::Linear, token);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Cards::View
