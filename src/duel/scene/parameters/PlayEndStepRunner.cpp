/*
 * Plays single steps of the end sequences: wait a delay, then feed a changing value to a callback
 * until the duration is over. The tween methods know nothing about images; Opacity, Scale and
 * ScaleAndOpacity build the callbacks that do, each holding a handle it tests before every write.
 * A step keeps no state outside its own coroutine, so several can run side by side.
 */
#include "duel/scene/parameters/PlayEndStepRunner.h"

#include <utility>

#include "contracts/helpers/ColorUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/Image.h"
#include "ui/pointer/Flipbook.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/TransformExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

namespace {

using Platform::CancellationToken;
using Platform::Task;

// A delay of 0 waits no frame, so a step with no delay and no duration shows its end value in the call.
Task<> WaitStepDelay(float delay, CancellationToken token) {
    // A negative delay is treated like 0.
    if (delay > 0.0f) co_await Platform::Delay(delay, token);
}

}  // namespace

Task<> PlayEndStepRunner::CurveAsync(float delay, float duration, const Platform::AnimationCurve& curve,
                                     std::function<void(float)> apply, CancellationToken token) {
    co_await WaitStepDelay(delay, token);
    // The tween stays linear and the curve is sampled in the callback, so an overshoot survives: a
    // curve worth 1.2 at progress 0.8 gives apply 1.2. The callback lives in this coroutine, but
    // the curve belongs to the caller and must last until the step ends.
    co_await Core::Utils::Interpolation::Async([&curve, &apply](float progress) { apply(curve.Evaluate(progress)); }, 0.0f,
                                         1.0f, duration, Core::Utils::Easing::EasingFunction::Linear, token);
}

Task<> PlayEndStepRunner::LinearAsync(float delay, float duration, std::function<void(float)> apply,
                                      CancellationToken token) {
    co_await WaitStepDelay(delay, token);
    co_await Core::Utils::Interpolation::Async([&apply](float progress) { apply(progress); }, 0.0f, 1.0f, duration,
                                         Core::Utils::Easing::EasingFunction::Linear, token);
}

Task<> PlayEndStepRunner::ClampedCurveAsync(float delay, float duration, const Platform::AnimationCurve& curve,
                                            std::function<void(float)> apply, CancellationToken token) {
    co_await WaitStepDelay(delay, token);
    // Here the curve goes into the tween itself, which limits the result: the same 1.2 reaches
    // apply as 1.
    co_await Core::Utils::Interpolation::Async([&apply](float value) { apply(value); }, 0.0f, 1.0f, duration, curve, token);
}

Task<> PlayEndStepRunner::ShakeAsync(float delay, Platform::Vector3 direction, float duration, float magnitude,
                                     Platform::Transform& target, Platform::GameObject& hidder,
                                     CancellationToken token) {
    // Handles are taken before the wait because either object may be destroyed during it, when a
    // plain reference would dangle.
    const Platform::Handle<Platform::Transform> shaken(&target);
    const Platform::Handle<Platform::GameObject> cover(&hidder);
    co_await WaitStepDelay(delay, token);
    if (cover) cover->SetActive(true);
    // With the target gone there is nothing to wait for, and the cover is switched on and off
    // again at once.
    if (shaken) co_await Core::Utils::Extensions::TransformExtensions::RawShakeAsync(*shaken, direction, duration, magnitude, token);
    // Tested again, since the cover may have been destroyed during the shake.
    if (cover) cover->SetActive(false);
}

Task<> PlayEndStepRunner::ImpactFramesAsync(float delay, float duration, UI::Flipbook& flipbook,
                                            CancellationToken token) {
    // The flipbook counts the delay itself, so WaitStepDelay is not used.
    co_await flipbook.PlayWithDelay(delay, duration, token);
}

std::function<void(float)> PlayEndStepRunner::Opacity(Platform::Image& image) {
    return [piece = Platform::Handle<Platform::Image>(&image)](float alpha) {
        // The colour is read afresh on each call, so a tint changed during the fade is kept.
        if (piece) piece->SetColor(Core::Utils::ColorUtils::WithAlpha(piece->GetColor(), alpha));
    };
}

std::function<void(float)> PlayEndStepRunner::Scale(Platform::Image& image) {
    return [piece = Platform::Handle<Platform::Image>(&image)](float scale) {
        if (piece) piece->GetTransform().SetLocalScale({scale, scale, scale});
    };
}

std::function<void(float)> PlayEndStepRunner::ScaleAndOpacity(Platform::Image& image) {
    return [opacity = Opacity(image), scale = Scale(image)](float value) {
        scale(value);
        opacity(value);
    };
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
