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
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Craft::Scene {

using namespace Platform;

void CraftAnimationParts::OwnMaterial(const Handle<Image>& image) {
    Image* target = image.Get();
    if (!target)
        return;
    const auto& shared = target->SharedMaterial();
    target->SetMaterial(shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>());
}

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

Task<> CraftAnimationParts::AnimationClipPlayed(Handle<Animator> animator, std::string clip, ClipWait mode,
                                                CancellationToken token, std::string_view logPrefix) {
    if (!animator)
        co_return;
    Handle<AnimatorClips> clips(animator->GetGameObject().GetComponent<AnimatorClips>());
    if (!clips || !clips->HasClip(clip)) {
        Utils::Logging::Log::Error("No state of the door animator plays \"" + clip + "\"", logPrefix);
        co_return;
    }
    const bool observes = mode == ClipWait::ObservesToken;
    while (true) {
        const AnimatorClips* table = clips.Get();
        if (!animator || !table)
            co_return;
        if (observes && token.IsCancellationRequested())
            break;
        const auto current = table->GetCurrentAnimatorClipInfo(0);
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
    if (token.IsCancellationRequested()) {
        if (Animator* doors = animator.Get())
            doors->SetTrigger("Cancel");
    }
}

}  // namespace VMR::Core::Scenes::Main::Craft::Scene
