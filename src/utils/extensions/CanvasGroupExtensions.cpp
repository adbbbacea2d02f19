/*
 * Switches canvas groups between shown and hidden, in one step or through an alpha fade run as a
 * coroutine. The list forms skip null entries and pass each group to the single-group form, so
 * both follow the same rules. A fade reaches its group through a handle, and checks that handle
 * and the token again before it sets the final state.
 */
#include "utils/extensions/CanvasGroupExtensions.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Utils::Extensions {

void CanvasGroupExtensions::Show(Platform::CanvasGroup& group) {
    group.SetInteractable(true);
    group.SetBlocksRaycasts(true);
    group.SetAlpha(1.0f);
    group.GetGameObject().SetActive(true);
}

void CanvasGroupExtensions::Hide(Platform::CanvasGroup& group) {
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    group.SetAlpha(0.0f);
    group.GetGameObject().SetActive(false);
}

void CanvasGroupExtensions::Show(const std::vector<Platform::CanvasGroup*>& groups, bool areVisibles) {
    for (auto* group : groups)
        if (group) Show(*group, areVisibles);
}

Platform::Task<> CanvasGroupExtensions::ShowAsync(Platform::CanvasGroup& group, bool isVisible, Platform::CancellationToken token) {
    // The group may be destroyed while the fade runs.
    Platform::Handle<Platform::CanvasGroup> held(group);
    // Starting from the current alpha lets a fade that reverses a half-done one go on from, say,
    // 0.4 without a jump.
    const float from = group.Alpha();
    const float to = isVisible ? 1.0f : 0.0f;
    if (isVisible) {
        // Activated before the fade, since an inactive object would not be drawn while its alpha
        // rises.
        group.GetGameObject().SetActive(true);
    } else {
        group.SetInteractable(false);
        group.SetBlocksRaycasts(false);
    }
    // A group already at the target alpha skips the wait but still gets the final state below.
    if (from != to) {
        // Named, not a temporary of the co_await expression: the compiler may destroy those twice.
        Interpolation::Progress progress = [held](float alpha) {
            if (auto* target = held.Get()) target->SetAlpha(alpha);
        };
        auto fade = Interpolation::Async(std::move(progress), from, to, FADE_DURATION, Easing::EasingFunction::EaseInOutCubic, token);
        co_await fade;
    }
    // After the wait the reference may dangle, so only the handle is used. Leaving on cancellation
    // keeps an ended run from overwriting the state set by a newer one.
    auto* target = held.Get();
    if (!target || token.IsCancellationRequested()) co_return;
    if (isVisible) {
        target->SetInteractable(true);
        target->SetBlocksRaycasts(true);
    } else {
        target->GetGameObject().SetActive(false);
    }
}

Platform::Task<> CanvasGroupExtensions::ShowAsync(std::vector<Platform::CanvasGroup*> groups, bool areVisibles,
                                                  Platform::CancellationToken token) {
    if (groups.empty()) co_return;
    std::vector<Platform::Task<>> fades;
    fades.reserve(groups.size());
    // The fades are gathered first and awaited together, under one shared token.
    for (auto* group : groups)
        if (group) fades.push_back(ShowAsync(*group, areVisibles, token));
    auto all = Platform::WhenAll(std::move(fades));
    co_await all;
}

}  // namespace VMR::Core::Utils::Extensions
