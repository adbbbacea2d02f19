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

namespace {
// A progress step that does nothing once the controller is gone: a scene may unload mid-run.
template <class F>
auto Guarded(AwakeningAnimationController* self, F step) {
    return [alive = Handle<AwakeningAnimationController>(self), step](float t) {
        if (alive)
            step(t);
    };
}
}  // namespace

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
    for (const auto* layer :
         {&_parts.BottomShaderRenderer, &_parts.MiddleShaderRenderer, &_parts.TopShaderRenderer}) {
        SetLayer(*layer, "_Power", 0.0f);
        SetLayer(*layer, "_Speed", 0.5f);
        SetLayer(*layer, "_Speed_2", 0.5f);
        SetLayer(*layer, "_Radius", 1.0f);
    }
    for (const auto* layer :
         {&_parts.BottomShaderRenderer, &_parts.MiddleShaderRenderer, &_parts.TopShaderRenderer}) {
        SetLayer(*layer, "_BorderSlide", 1.0f);
    }
    SetLayer(_parts.FrontShaderRenderer, "_Power", 0.0f);
    SetLayer(_parts.FrontShaderRenderer, "_Radius", 0.0f);
    SetLayer(_parts.FrontShaderRenderer, "_BorderSlide", 0.0f);
    SetLayer(_parts.FrontShaderRenderer, "_White", 0.0f);
}

void AwakeningAnimationController::SetUIElementsAlpha(float normalizedTime) {
    P::SetAlpha(_parts.HideableElements, normalizedTime);
}

Task<> AwakeningAnimationController::ChargeLayer(Handle<Image> layer, CancellationToken token) {
    Utils::Interpolation::Progress step1 = Guarded(this, [this, layer](float t) {
        SetLayer(layer, "_Power", 2.0f * t);
        SetLayer(layer, "_BorderSlide", 1.0f - 0.8f * t);
    });
    co_await Interpolation::Async(std::move(step1), 0.0f, 1.0f, 1.0f, Ease::Linear, token);
}

Task<> AwakeningAnimationController::RunAnimation(int, int, CancellationToken token) {
    const Handle<AwakeningAnimationController> alive(this);
    ResetAnimation();
    if (Text* gain = _parts.CardPowerGainText.Get())
        gain->SetText("");
    Utils::Interpolation::Progress step2 = Guarded(this, [this](float t) { SetUIElementsAlpha(1.0f - t); });
    co_await Interpolation::Async(std::move(step2), 0.0f, 1.0f, 0.3f, Ease::EaseOutQuad, token);
    if (!alive)
        co_return;
    co_await OpenDoorAnimation(token);
    if (!alive || token.IsCancellationRequested())
        co_return;
    co_await ChargeLayer(_parts.BottomShaderRenderer, token);
    if (!alive)
        co_return;
    co_await ChargeLayer(_parts.MiddleShaderRenderer, token);
    if (!alive)
        co_return;
    Utils::Interpolation::Progress step3 = Guarded(this, [this](float t) {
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
    HideShadersAnimation(token).Forget();
    CloseDoorAnimation(token).Forget();
    Interpolation::Async(Guarded(this, [this](float t) { SetUIElementsAlpha(t); }), 0.0f, 1.0f, 0.3f,
                         Ease::EaseOutQuad, token)
        .Forget();
    ResetAnimation();
}

Task<> AwakeningAnimationController::OpenDoorAnimation(CancellationToken token) {
    if (Animator* doors = _parts.DoorAnimator.Get())
        doors->SetTrigger("Open");
    co_await AnimationClipPlayed(_parts.DoorOpenAnimationClip, token);
}

Task<> AwakeningAnimationController::CloseDoorAnimation(CancellationToken token) {
    if (Animator* doors = _parts.DoorAnimator.Get())
        doors->SetTrigger("Close");
    co_await AnimationClipPlayed(_parts.DoorCloseAnimationClip, token);
}

Task<> AwakeningAnimationController::AnimationClipPlayed(std::string clip, CancellationToken token) {
    co_await P::AnimationClipPlayed(_parts.DoorAnimator, std::move(clip), P::ClipWait::ObservesToken, token,
                                    LOG);
}

Task<> AwakeningAnimationController::HideShadersAnimation(CancellationToken token) {
    Utils::Interpolation::Progress step4 = Guarded(this, [this](float t) {
        SetLayer(_parts.TopShaderRenderer, "_Power", 1.0f - t);
        SetLayer(_parts.MiddleShaderRenderer, "_Power", 1.0f - t);
        SetLayer(_parts.BottomShaderRenderer, "_Power", 1.0f - t);
    });
    co_await Interpolation::Async(std::move(step4), 0.0f, 1.0f, 0.5f, Ease::EaseOutQuint, token);
}

Task<> AwakeningAnimationController::ShowShadersAnimation(CancellationToken token) {
    Utils::Interpolation::Progress step5 =
        Guarded(this, [this](float t) { SetLayer(_parts.BottomShaderRenderer, "_Power", t); });
    co_await Interpolation::Async(std::move(step5), 0.0f, 1.0f, 0.6f, Ease::EaseInQuad, token);
    Utils::Interpolation::Progress step6 =
        Guarded(this, [this](float t) { SetLayer(_parts.MiddleShaderRenderer, "_Power", 1.5f * t); });
    co_await Interpolation::Async(std::move(step6), 0.0f, 1.0f, 0.8f, Ease::EaseInQuad, token);
    Utils::Interpolation::Progress step7 =
        Guarded(this, [this](float t) { SetLayer(_parts.TopShaderRenderer, "_Power", t); });
    co_await Interpolation::Async(std::move(step7), 0.0f, 1.0f, 0.6f, Ease::EaseInQuad, token);
}

}  // namespace VMR::Core::Scenes::Main::Craft::Scene
