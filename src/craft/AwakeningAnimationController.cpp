/*
 * Plays the awakening show as one coroutine: the controls fade out, the doors open, the bottom and
 * middle layers charge in turn, then the top layer charges while the front layer grows and
 * whitens. After that the doors close and the controls fade in without being awaited. Writes to
 * the layers go through CraftAnimationParts, which also marks the mask. The object may be
 * destroyed during any wait, so the run checks itself before going on.
 */
#include "craft/AwakeningAnimationController.h"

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
using Utils::Interpolation;
using Ease = Utils::Easing::EasingFunction;
using P = CraftAnimationParts;
// Makes both door waits stop at cancellation even before the expected clip has begun.
constexpr auto AWAKENING_DOOR_WAIT = CraftAnimationParts::ClipWait::ObservesToken;

// Must come before any layer is written: on a shared material, a charge would show on other images
// too.
void AwakeningAnimationController::Awake() {
    for (const auto* image : {&_parts.BottomShaderRenderer, &_parts.MiddleShaderRenderer,
                              &_parts.TopShaderRenderer, &_parts.FrontShaderRenderer}) {
        P::OwnMaterial(*image);
    }
}

void AwakeningAnimationController::SetLayer(const Handle<Image>& layer, std::string_view property,
                                            float value) {
    P::SetFloat(layer, property, value, _parts.Mask);
}

// Puts the panel back to its idle look, including controls that an interrupted run left faded. The
// white background loses only its alpha and keeps its colour.
void AwakeningAnimationController::ClearAnimation() {
    SetUIElementsAlpha(1.0f);
    for (const auto* layer : {&_parts.BottomShaderRenderer, &_parts.MiddleShaderRenderer,
                              &_parts.TopShaderRenderer, &_parts.FrontShaderRenderer}) {
        SetLayer(*layer, "_Power", 0.0f);
    }
    if (Image* white = _parts.WhiteBg.Get()) {
        Color color = white->GetColor();
        color.a = 0.0f;
        white->SetColor(color);
    }
    if (GameObject* reward = _parts.RewardBg.Get())
        reward->SetActive(false);
}

void AwakeningAnimationController::ResetAnimation() {
    if (Text* power = _parts.CardPowerText.Get())
        power->GetTransform().SetLocalScale({1, 1, 1});
    P::ResetChargeLayers({_parts.BottomShaderRenderer, _parts.MiddleShaderRenderer, _parts.TopShaderRenderer},
                         _parts.Mask);
    SetLayer(_parts.FrontShaderRenderer, "_Power", 0.0f);
    // The front layer starts from radius 0 because the run grows it, while the charge layers rest
    // at radius 1.
    SetLayer(_parts.FrontShaderRenderer, "_Radius", 0.0f);
    SetLayer(_parts.FrontShaderRenderer, "_BorderSlide", 0.0f);
    SetLayer(_parts.FrontShaderRenderer, "_White", 0.0f);
}

void AwakeningAnimationController::SetUIElementsAlpha(float normalizedTime) {
    P::SetAlpha(_parts.HideableElements, normalizedTime);
}

Task<> AwakeningAnimationController::RunAnimation(int, int, CancellationToken token) {
    // The coroutine can resume after the controller is destroyed, when touching a member would be
    // invalid; this handle is therefore tested after each wait.
    const Handle<AwakeningAnimationController> alive(this);
    ResetAnimation();
    if (Text* gain = _parts.CardPowerGainText.Get())
        gain->SetText("");
    Utils::Interpolation::Progress step2 = P::Guarded(this, [this](float t) { SetUIElementsAlpha(1.0f - t); });
    co_await Interpolation::Async(std::move(step2), 0.0f, 1.0f, 0.3f, Ease::EaseOutQuad, token);
    if (!alive)
        co_return;
    co_await OpenDoorAnimation(token);
    // A cancelled door wait returns normally and does not throw, so the token has to be asked here
    // or the charge would still begin.
    if (!alive || token.IsCancellationRequested())
        co_return;
    co_await P::ChargeLayer(_parts.BottomShaderRenderer, _parts.Mask, 0.8f, 1.0f, token);
    if (!alive)
        co_return;
    co_await P::ChargeLayer(_parts.MiddleShaderRenderer, _parts.Mask, 0.8f, 1.0f, token);
    if (!alive)
        co_return;
    // The front layer reaches full size at t = 0.8 and starts to whiten at 0.25. At t = 0.5 the
    // top layer has power 1 and border -0.4, while the front has size 0.625 and white 0.33.
    Utils::Interpolation::Progress step3 = P::Guarded(this, [this](float t) {
        SetLayer(_parts.TopShaderRenderer, "_Power", 2.0f * t);
        SetLayer(_parts.TopShaderRenderer, "_BorderSlide", 1.0f - 2.8f * t);
        const float grow = Mathf::Clamp01(t / 0.8f);
        SetLayer(_parts.FrontShaderRenderer, "_Power", grow);
        SetLayer(_parts.FrontShaderRenderer, "_Radius", grow);
        SetLayer(_parts.FrontShaderRenderer, "_White", Mathf::Clamp01((t - 0.25f) / 0.75f));
    });
    co_await Interpolation::Async(std::move(step3), 0.0f, 1.0f, 1.0f, Ease::Linear, token);
    if (!alive)
        co_return;
    // Not awaited, so the layers, doors and controls move together and the run does not wait for
    // them to finish.
    HideShadersAnimation(token).Forget();
    CloseDoorAnimation(token).Forget();
    Interpolation::Async(P::Guarded(this, [this](float t) { SetUIElementsAlpha(t); }), 0.0f, 1.0f, 0.3f,
                         Ease::EaseOutQuad, token)
        .Forget();
    ResetAnimation();
}

Task<> AwakeningAnimationController::OpenDoorAnimation(CancellationToken token) {
    co_await P::DoorAnimation(_parts.DoorAnimator, "Open", _parts.DoorOpenAnimationClip, AWAKENING_DOOR_WAIT, token, LOG);
}

Task<> AwakeningAnimationController::CloseDoorAnimation(CancellationToken token) {
    co_await P::DoorAnimation(_parts.DoorAnimator, "Close", _parts.DoorCloseAnimationClip, AWAKENING_DOOR_WAIT, token, LOG);
}

Task<> AwakeningAnimationController::AnimationClipPlayed(std::string clip, CancellationToken token) {
    co_await P::AnimationClipPlayed(_parts.DoorAnimator, std::move(clip), AWAKENING_DOOR_WAIT, token, LOG);
}

// Drives the three charge layers with one shared value from 1 to 0 over half a second; the front
// layer is left alone.
Task<> AwakeningAnimationController::HideShadersAnimation(CancellationToken token) {
    Utils::Interpolation::Progress step4 = P::Guarded(this, [this](float t) {
        SetLayer(_parts.TopShaderRenderer, "_Power", 1.0f - t);
        SetLayer(_parts.MiddleShaderRenderer, "_Power", 1.0f - t);
        SetLayer(_parts.BottomShaderRenderer, "_Power", 1.0f - t);
    });
    co_await Interpolation::Async(std::move(step4), 0.0f, 1.0f, 0.5f, Ease::EaseOutQuint, token);
}

Task<> AwakeningAnimationController::ShowShadersAnimation(CancellationToken token) {
    co_await P::ShowChargeLayers({_parts.BottomShaderRenderer, _parts.MiddleShaderRenderer, _parts.TopShaderRenderer},
                                 _parts.Mask, token);
}

}  // namespace VMR::Core::Scenes::Main::Craft::Scene
