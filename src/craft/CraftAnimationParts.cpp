/*
 * Holds the shared steps of the craft animations as static functions that work on handles and keep
 * no state. Material writes pass through SetFloat, which marks the image and its mask for
 * redrawing; the charge functions call it from interpolation steps. The door functions set a
 * trigger and then poll the animator once per frame. The coroutines take handles by value and look
 * them up again after waiting, since a scene can unload in between.
 */
#include "craft/CraftAnimationParts.h"

#include <memory>

#include "platform/render/Animator.h"
#include "platform/render/AnimatorClips.h"
#include "platform/render/Material.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Craft::Scene {

using namespace Platform;

// Copies the shared material, so its settings carry over while later writes stay with this image.
// An image without one gets a blank material.
void CraftAnimationParts::OwnMaterial(const Handle<Image>& image) {
    Image* target = image.Get();
    if (!target)
        return;
    const auto& shared = target->SharedMaterial();
    target->SetMaterial(shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>());
}

// A missing image or material also reads as 0, so the caller cannot tell it from a real 0.
float CraftAnimationParts::GetFloat(const Handle<Image>& image, std::string_view property) {
    const Image* target = image.Get();
    const Material* material = target ? target->GetMaterial() : nullptr;
    return material ? material->GetFloat(property) : 0.0f;
}

void CraftAnimationParts::SetFloat(const Handle<Image>& image, std::string_view property, float value,
                                   const Handle<Mask>& mask) {
    Image* target = image.Get();
    Material* material = target ? target->GetMaterial() : nullptr;
    if (!material)
        return;
    material->SetFloat(property, value);
    target->SetMaterialDirty();
    // The mask's own graphic carries the stencil: marking it redraws the masked batch with the new value.
    if (Mask* masking = mask.Get()) {
        if (Graphic* stencil = masking->MaskGraphic())
            stencil->SetMaterialDirty();
    }
}

void CraftAnimationParts::SetAlpha(const std::vector<Handle<CanvasGroup>>& groups, float alpha) {
    for (const auto& group : groups) {
        if (CanvasGroup* target = group.Get())
            target->SetAlpha(alpha);
    }
}

void CraftAnimationParts::ResetChargeLayers(const ChargeLayers& layers, const Handle<Mask>& mask) {
    for (const auto* layer : {&layers.Bottom, &layers.Middle, &layers.Top}) {
        SetFloat(*layer, "_Power", 0.0f, mask);
        SetFloat(*layer, "_Speed", 0.5f, mask);
        SetFloat(*layer, "_Speed_2", 0.5f, mask);
        SetFloat(*layer, "_Radius", 1.0f, mask);
    }
    // The border rests at 1, the value ChargeLayer starts from at t = 0, so a charge begins
    // without a jump.
    for (const auto* layer : {&layers.Bottom, &layers.Middle, &layers.Top}) SetFloat(*layer, "_BorderSlide", 1.0f, mask);
}

Task<> CraftAnimationParts::ChargeLayer(Handle<Image> layer, Handle<Mask> mask, float borderSlope, float seconds,
                                        CancellationToken token) {
    // With a slope of 0.8, halfway through gives power 1 and border 0.6, and the end gives power 2
    // and border 0.2. The step captures copies because it runs long after the caller's line has
    // finished.
    Utils::Interpolation::Progress charge = [layer, mask, borderSlope](float t) {
        SetFloat(layer, "_Power", 2.0f * t, mask);
        SetFloat(layer, "_BorderSlide", 1.0f - borderSlope * t, mask);
    };
    co_await Utils::Interpolation::Async(std::move(charge), 0.0f, 1.0f, seconds, Utils::Easing::EasingFunction::Linear,
                                         token);
}

// Each fade is awaited before the next starts, so an undisturbed run takes 0.6 + 0.8 + 0.6 = 2
// seconds. The middle layer ends at power 1.5, the others at 1.
Task<> CraftAnimationParts::ShowChargeLayers(ChargeLayers layers, Handle<Mask> mask, CancellationToken token) {
    using Ease = Utils::Easing::EasingFunction;
    Utils::Interpolation::Progress bottom = [layers, mask](float t) { SetFloat(layers.Bottom, "_Power", t, mask); };
    co_await Utils::Interpolation::Async(std::move(bottom), 0.0f, 1.0f, 0.6f, Ease::EaseInQuad, token);
    Utils::Interpolation::Progress middle = [layers, mask](float t) {
        SetFloat(layers.Middle, "_Power", 1.5f * t, mask);
    };
    co_await Utils::Interpolation::Async(std::move(middle), 0.0f, 1.0f, 0.8f, Ease::EaseInQuad, token);
    Utils::Interpolation::Progress top = [layers, mask](float t) { SetFloat(layers.Top, "_Power", t, mask); };
    co_await Utils::Interpolation::Async(std::move(top), 0.0f, 1.0f, 0.6f, Ease::EaseInQuad, token);
}

// The log prefix is only a view, so its characters must outlive the task.
Task<> CraftAnimationParts::DoorAnimation(Handle<Animator> doors, std::string trigger, std::string clip,
                                          ClipWait mode, CancellationToken token, std::string_view logPrefix) {
    if (Animator* animator = doors.Get())
        animator->SetTrigger(trigger);
    co_await AnimationClipPlayed(std::move(doors), std::move(clip), mode, std::move(token), logPrefix);
}

Task<> CraftAnimationParts::AnimationClipPlayed(Handle<Animator> animator, std::string clip, ClipWait mode,
                                                CancellationToken token, std::string_view logPrefix) {
    if (!animator)
        co_return;
    Handle<AnimatorClips> clips(animator->GetGameObject().GetComponent<AnimatorClips>());
    if (!clips || !clips->HasClip(clip)) {
        Utils::Logging::Log::Error("No state of the door animator plays \"" + clip + "\"", logPrefix);
        co_return;
    }
    // When the token is not observed, a cancelled run still waits for the clip to begin, and
    // "Cancel" is set only after that.
    const bool observes = mode == ClipWait::ObservesToken;
    while (true) {
        // Looked up again each frame, because the animator or its clip table may have been
        // destroyed during the wait.
        const AnimatorClips* table = clips.Get();
        if (!animator || !table)
            co_return;
        if (observes && token.IsCancellationRequested())
            break;
        const auto current = table->GetCurrentAnimatorClipInfo(0);
        // Another clip, or several at once, keeps the wait going, so the time read below belongs
        // to the wanted clip.
        if (current.size() == 1 && current.front().Clip == clip)
            break;
        co_await NextFrame();
    }
    while (!token.IsCancellationRequested()) {
        Animator* doors = animator.Get();
        if (!doors)
            co_return;
        if (doors->GetCurrentAnimatorStateInfo(0).NormalizedTime >= 1.0f)
            break;
        co_await NextFrame();
    }
    // Both loops leave through here on cancellation, so the trigger is set in one place.
    if (token.IsCancellationRequested()) {
        if (Animator* doors = animator.Get())
            doors->SetTrigger("Cancel");
    }
}

}  // namespace VMR::Core::Scenes::Main::Craft::Scene
