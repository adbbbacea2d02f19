/*
 * Fades one screen's group towards shown or hidden, with the container active for the length of
 * either fade.
 */
#include "account/auth/ui/AuthStepView.h"

#include "platform/ui/CanvasGroup.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Main::Auth::UI {

Platform::Task<> AuthStepView::ShowAsync(bool visible, Platform::CancellationToken token) {
    if (visible) Prepare();
    // Handles, not this: the scene may unload while the fade runs.
    const Platform::Handle<Platform::GameObject> container = _mainContainer;
    const Platform::Handle<Platform::CanvasGroup> group = _mainCgroup;
    if (visible && container) container->SetActive(true);
    if (!group) co_return;
    try {
        // The fade starts from the current alpha, so a show that interrupts a hide at 0.4 goes on
        // from 0.4 without a jump.
        auto fading = Utils::Interpolation::Async(
            [group](float alpha) {
                if (auto* target = group.Get()) target->SetAlpha(alpha);
            },
            group->Alpha(), visible ? 1.0f : 0.0f, FADE_SECONDS, Utils::Easing::EasingFunction::EaseInOutCubic, token);
        co_await fading;
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    }
    // A cancelled hide must leave the container on, since the show that replaced it may already
    // have activated it.
    if (!visible && !token.IsCancellationRequested() && container) container->SetActive(false);
}

}  // namespace VMR::Core::Scenes::Main::Auth::UI
