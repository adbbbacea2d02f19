/*
 * Plays short scale and rotation animations on a transform by handing progress callbacks to the
 * interpolation helper. The starting values are read from the target before the first wait. After
 * that the target is reached only through a handle, since the object may be destroyed while the
 * animation is still waiting.
 */
#include "duel/scene/utils/PlayFeedbackUtils.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Main::Play::Utils {

namespace {

using Core::Utils::Easing;
using Core::Utils::Interpolation;

constexpr float BUMP_STEP_SECONDS = 0.1f;
constexpr float ROLL_SECONDS = 0.5f;

}  // namespace

Platform::Task<> PlayFeedbackUtils::BumpAsync(Platform::Transform& target, float finalScale, Platform::CancellationToken token) {
    const Platform::Handle<Platform::Transform> bumped(&target);
    const float start = target.LocalScale().x;
    // A scale of 1.0 peaks at 1.1 and 1.4 stops at 1.5 instead of 1.54. A scale already above 1.5
    // shrinks to 1.5 in this step.
    const float peak = std::min(start * 1.1f, BUMP_MAX);
    const auto scaleTo = [bumped](float from, float to) {
        return [bumped, from, to](float progress) {
            if (!bumped) return;
            const float s = from + std::clamp(progress, 0.0f, 1.0f) * (to - from);
            bumped->SetLocalScale({s, s, s});
        };
    };
    Interpolation::Progress rise = scaleTo(start, peak);
    Interpolation::Progress settle = scaleTo(peak, finalScale);
    co_await Interpolation::Async(rise, 0.0f, 1.0f, BUMP_STEP_SECONDS, Easing::EasingFunction::EaseOutQuad, token);
    // Once the token is cancelled the second step is skipped, so finalScale is not applied.
    if (token.IsCancellationRequested()) co_return;
    co_await Interpolation::Async(settle, 0.0f, 1.0f, BUMP_STEP_SECONDS, Easing::EasingFunction::EaseOutQuad, token);
}

Platform::Task<> PlayFeedbackUtils::RollAndDestroyAsync(Platform::Transform& target, Platform::CancellationToken token) {
    const Platform::Handle<Platform::Transform> rolled(&target);
    const auto scale = target.LocalScale();
    const auto rotation = target.LocalRotation();
    // Named, not built inside the awaited call: the compiler destroys such a temporary twice.
    Interpolation::Progress roll = [rolled, scale, rotation](float progress) {
        if (!rolled) return;
        const float p = std::clamp(progress, 0.0f, 1.0f);
        // The turn is multiplied onto the right of the starting rotation, which makes it run about
        // the object's own Z axis. Halfway, the object is turned by 180 degrees at half its scale.
        rolled->SetLocalRotation(rotation * Platform::Quaternion::AngleAxis(p * 360.0f, {0, 0, 1}));
        rolled->SetLocalScale(scale * (1.0f - p));
    };
    co_await Interpolation::Async(roll, 0.0f, 1.0f, ROLL_SECONDS, Easing::EasingFunction::EaseInOutCubic, token);
    // The handle is tested again because the object may have gone during the wait, and the next
    // line goes through it.
    if (token.IsCancellationRequested() || !rolled) co_return;
    Platform::Destroy(rolled->GetGameObject());
}

}  // namespace VMR::Core::Scenes::Main::Play::Utils
