/*
 * Plays the power-up sequence by writing scales, colours and shader floats from interpolation
 * steps. RunAnimation is the conductor: it resets the view, awaits the bottom, middle and top
 * charge layers in turn, and starts the doors, gauge, counter and fade as forgotten tasks that
 * overlap them. The tasks share the widgets in _parts, so some take their start value from what
 * the step before left on screen. Awake has to run before the first reset, which restores a
 * position recorded there.
 */
#include "craft/PowerUpAnimationController.h"

#include <string>

#include "craft/CraftAnimationParts.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/Animator.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Main::Craft::Scene {

using namespace Platform;
using Utils::Easing;
using Utils::Interpolation;
using Ease = Utils::Easing::EasingFunction;
using P = CraftAnimationParts;
// The power-up's doors take their clip even when the run is cancelled.
constexpr auto POWER_UP_DOOR_WAIT = CraftAnimationParts::ClipWait::IgnoresTokenUntilClip;

// The gain text's resting position is recorded once, before a run can move it, since
// ResetAnimation returns the text to it.
void PowerUpAnimationController::Awake() {
    for (const auto* image : {&_parts.BottomShaderRenderer, &_parts.MiddleShaderRenderer,
                              &_parts.TopShaderRenderer, &_parts.ShockwaveRenderer}) {
        P::OwnMaterial(*image);
    }
    if (Text* gain = _parts.CardPowerGainText.Get())
        _cardPowerGainTextStartPosition = gain->GetTransform().LocalPosition();
}

void PowerUpAnimationController::SetLayer(const Handle<Image>& layer, std::string_view property,
                                          float value) {
    P::SetFloat(layer, property, value, _parts.Mask);
}

// Brings back the starting look, whatever point an earlier run stopped at. Missing widgets are
// skipped one by one. The gauge goes to 0.5, the same level RunAnimation lowers it to at the end,
// so a new run starts without a jump.
void PowerUpAnimationController::ResetAnimation() {
    if (Transform* card = _parts.CardDisplayerTransform.Get())
        card->SetLocalScale({1, 1, 1});
    if (Text* gain = _parts.CardPowerGainText.Get())
        gain->GetTransform().SetLocalPosition(_cardPowerGainTextStartPosition);
    if (Text* power = _parts.CardPowerText.Get())
        power->GetTransform().SetLocalScale({1, 1, 1});
    P::ResetChargeLayers({_parts.BottomShaderRenderer, _parts.MiddleShaderRenderer, _parts.TopShaderRenderer},
                         _parts.Mask);
    SetLayer(_parts.ShockwaveRenderer, "_Alpha", 0.0f);
    SetLayer(_parts.GoldFluidImage, "_Power", 0.5f);
    if (Text* power = _parts.CardPowerText.Get())
        power->SetColor({1, 1, 1, 1});
}

void PowerUpAnimationController::SetUIElementsAlpha(float normalizedTime) {
    P::SetAlpha(_parts.HideableElements, normalizedTime);
}

// Fades the hideable elements in 0.2 seconds. RunAnimation calls it with false at the start and
// true at the end; halfway through the eased progress both directions give 0.5.
Task<> PowerUpAnimationController::FadeControls(bool in, CancellationToken token) {
    Utils::Interpolation::Progress step1 =
        P::Guarded(this, [this, in](float t) { SetUIElementsAlpha(in ? t : 1.0f - t); });
    co_await Interpolation::Async(std::move(step1), 0.0f, 1.0f, 0.2f, Ease::EaseOutQuad, token);
}

Task<> PowerUpAnimationController::RunAnimation(int currentPower, int newPower, CancellationToken token) {
    ResetAnimation();
    if (Text* gain = _parts.CardPowerGainText.Get())
        gain->SetText("");
    FadeControls(false, token).Forget();
    OpenDoorAnimation(token).Forget();
    // The coroutine can outlive the component, so this handle is tested after waits before members
    // are touched again.
    const Handle<PowerUpAnimationController> alive(this);
    co_await Delay(0.6, token);
    co_await P::ChargeLayer(_parts.BottomShaderRenderer, _parts.Mask, 0.8f, 0.5f, token);
    if (!alive)
        co_return;
    GoldFluidSetPower(1.0f, token).Forget();
    co_await P::ChargeLayer(_parts.MiddleShaderRenderer, _parts.Mask, 0.8f, 0.5f, token);
    if (!alive)
        co_return;
    // Runs beside the top layer's charge: counting up takes 0.7 seconds, the overshoot 0.2 and the
    // return 0.6, so 1.5 seconds pass before the bounce and the reflection start.
    PowerGainAnimation(currentPower, newPower, token).Forget();
    co_await P::ChargeLayer(_parts.TopShaderRenderer, _parts.Mask, 2.8f, 0.5f, token);
    // Not cancellable: the doors close and the layers fade even when the run is cancelled here.
    co_await Delay(0.3);
    if (!alive)
        co_return;
    HideShadersAnimation(token).Forget();
    CloseDoorAnimation(token).Forget();
    GoldFluidSetPower(0.5f, token).Forget();
    co_await Delay(1.5, token);
    if (!alive)
        co_return;
    FadeControls(true, token).Forget();
}

Task<> PowerUpAnimationController::OpenDoorAnimation(CancellationToken token) {
    co_await P::DoorAnimation(_parts.DoorAnimator, "Open", _parts.DoorOpenAnimationClip, POWER_UP_DOOR_WAIT, token, LOG);
}

Task<> PowerUpAnimationController::CloseDoorAnimation(CancellationToken token) {
    co_await P::DoorAnimation(_parts.DoorAnimator, "Close", _parts.DoorCloseAnimationClip, POWER_UP_DOOR_WAIT, token, LOG);
}

Task<> PowerUpAnimationController::AnimationClipPlayed(std::string clip, CancellationToken token) {
    co_await P::AnimationClipPlayed(_parts.DoorAnimator, std::move(clip), POWER_UP_DOOR_WAIT, token, LOG);
}

// Fades only the top and bottom layers, because PowerGainIn has already brought the middle one's
// _Power down to 0 while counting.
Task<> PowerUpAnimationController::HideShadersAnimation(CancellationToken token) {
    Utils::Interpolation::Progress step3 = P::Guarded(this, [this](float t) {
        SetLayer(_parts.TopShaderRenderer, "_Power", 1.0f - t);
        SetLayer(_parts.BottomShaderRenderer, "_Power", 1.0f - t);
    });
    co_await Interpolation::Async(std::move(step3), 0.0f, 1.0f, 0.5f, Ease::EaseOutQuint, token);
}

Task<> PowerUpAnimationController::ShowShadersAnimation(CancellationToken token) {
    co_await P::ShowChargeLayers({_parts.BottomShaderRenderer, _parts.MiddleShaderRenderer, _parts.TopShaderRenderer},
                                 _parts.Mask, token);
}

Task<> PowerUpAnimationController::GoldFluidSetPower(float targetPower, CancellationToken token) {
    const Handle<PowerUpAnimationController> alive(this);
    // The start is read from the material, so the gauge moves on from its present level: from 0.5
    // to 1.0, an eased progress of 0.5 gives 0.75.
    const float start = P::GetFloat(_parts.GoldFluidImage, "_Power");
    Utils::Interpolation::Progress step7 = P::Guarded(this, [this, start, targetPower](float t) {
        SetLayer(_parts.GoldFluidImage, "_Power", start + (targetPower - start) * t);
    });
    co_await Interpolation::Async(std::move(step7), 0.0f, 1.0f, 1.0f, Ease::EaseInOutQuad, token);
    // The exact target is written only after an uncancelled run; a cancelled one must not jump the
    // gauge to its end.
    if (alive && !token.IsCancellationRequested())
        SetLayer(_parts.GoldFluidImage, "_Power", targetPower);
}

// In and out are awaited in order because PowerGainOut reads the scale PowerGainIn ended on. The
// bounce and the reflection then run side by side.
Task<> PowerUpAnimationController::PowerGainAnimation(int start, int end, CancellationToken token) {
    const Handle<PowerUpAnimationController> alive(this);
    co_await PowerGainIn(start, end, token);
    if (!alive)
        co_return;
    co_await PowerGainOut(token);
    if (!alive)
        co_return;
    CardBounce(token).Forget();
    CardReflect(token).Forget();
}

Task<> PowerUpAnimationController::PowerGainIn(int start, int end, CancellationToken token) {
    const Handle<PowerUpAnimationController> alive(this);
    Utils::Interpolation::Progress step8 = P::Guarded(this, [this, start, end](float t) {
        // The interpolation is linear and the curves are applied by hand, since one progress
        // drives several timings. The count waits for the first fifth: t = 0.2 gives u = 0, t =
        // 0.6 gives 0.5 and t = 1 gives 1.
        const float u = Mathf::Clamp01((t - 0.2f) / 0.8f);
        const int counted = CountedPower(start, end, Easing::EaseOutQuint(u));
        // Turns the text from white to green between t = 0.2 and t = 0.4; at t = 0.3, w is 0.5 and
        // red and blue are at half.
        const float w = Mathf::Clamp01((t - 0.2f) / 0.2f);
        if (Text* power = _parts.CardPowerText.Get()) {
            power->SetText(std::to_string(counted));
            const float scale = 1.0f + Easing::EaseInOutQuad(t);
            power->GetTransform().SetLocalScale({scale, scale, scale});
            power->SetColor({1.0f - w, 1.0f, 1.0f - w, 1.0f});
        }
        SetLayer(_parts.MiddleShaderRenderer, "_Power", 1.0f - t);
    });
    co_await Interpolation::Async(std::move(step8), 0.0f, 1.0f, 0.7f, Ease::Linear, token);
    if (!alive)
        co_return;
    const Text* power = _parts.CardPowerText.Get();
    // Read after the first phase, so the overshoot starts at the size reached: from a scale of 2
    // it grows to 2.3. The colour returns to white meanwhile.
    const float s0 = power ? power->GetTransform().LocalScale().x : 1.0f;
    Utils::Interpolation::Progress step9 = P::Guarded(this, [this, s0](float t) {
        const float e = Easing::EaseOutQuad(t);
        if (Text* label = _parts.CardPowerText.Get()) {
            const float scale = s0 + (1.15f * s0 - s0) * Mathf::Clamp01(e);
            label->GetTransform().SetLocalScale({scale, scale, scale});
            label->SetColor({t, 1.0f, t, 1.0f});
        }
        SetLayer(_parts.ShockwaveRenderer, "_Alpha", 0.75f * e);
    });
    co_await Interpolation::Async(std::move(step9), 0.0f, 1.0f, 0.2f, Ease::Linear, token);
}

// Works for falling values too, as the difference may be negative. From 100 to 105 at 0.5 the sum
// is 102.5, shown as 102. Clamping keeps an easing overshoot from showing a number outside the two
// ends.
int PowerUpAnimationController::CountedPower(int start, int end, float eased) {
    return Mathf::RoundToInt(static_cast<float>(start) +
                             static_cast<float>(end - start) * Mathf::Clamp01(eased));
}

Task<> PowerUpAnimationController::PowerGainOut(CancellationToken token) {
    const Text* power = _parts.CardPowerText.Get();
    // Shrinks from the size PowerGainIn left, about 2.3, back to 1. The shockwave starts at 0.75,
    // the alpha it had just reached, so neither of them jumps.
    const float s0 = power ? power->GetTransform().LocalScale().x : 1.0f;
    Utils::Interpolation::Progress step10 = P::Guarded(this, [this, s0](float t) {
        const float e = Easing::EaseInQuad(t);
        if (Text* label = _parts.CardPowerText.Get()) {
            const float scale = s0 + (1.0f - s0) * Mathf::Clamp01(e);
            label->GetTransform().SetLocalScale({scale, scale, scale});
        }
        SetLayer(_parts.ShockwaveRenderer, "_Alpha", 0.75f - 0.75f * e);
    });
    co_await Interpolation::Async(std::move(step10), 0.0f, 1.0f, 0.6f, Ease::Linear, token);
}

Task<> PowerUpAnimationController::CardBounce(CancellationToken token) {
    // Captures a copy of the card's handle instead of the component, so the steps and the last
    // write stay valid if the controller goes away during the bounce.
    auto scaleTo = [card = _parts.CardDisplayerTransform](float scale) {
        if (Transform* turned = card.Get())
            turned->SetLocalScale({scale, scale, scale});
    };
    Utils::Interpolation::Progress step11 = [scaleTo](float t) { scaleTo(1.0f + (0.95f - 1.0f) * t); };
    co_await Interpolation::Async(std::move(step11), 0.0f, 1.0f, 0.15f, Ease::EaseOutQuad, token);
    Utils::Interpolation::Progress step12 = [scaleTo](float t) { scaleTo(0.95f + (1.0f - 0.95f) * t); };
    co_await Interpolation::Async(std::move(step12), 0.0f, 1.0f, 0.2f, Ease::EaseOutQuad, token);
    // Ends on exactly 1, wherever the last interpolation step landed.
    scaleTo(1.0f);
}

Task<> PowerUpAnimationController::CardReflect(CancellationToken token) {
    Utils::Interpolation::Progress step13 = P::Guarded(this, [this](float t) {
        // Sweeps _Reflect from -1 to 1 on each artwork image, passing 0 at half time.
        for (const auto& art : _parts.ArtworkDisplayers) SetLayer(art, "_Reflect", -1.0f + 2.0f * t);
    });
    co_await Interpolation::Async(std::move(step13), 0.0f, 1.0f, 0.5f, Ease::Linear, token);
}

}  // namespace VMR::Core::Scenes::Main::Craft::Scene
