#include "overlays/overlay/OverlayUIController.h"

#include "platform/ui/CanvasGroup.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Context::Overlay {

using namespace Platform;

Task<> OverlayUIController::FadeAsync(bool isVisible, CancellationToken token) {
    auto* group = _canvasGroup.Get();
    if (!group) co_return;
    const float from = group->Alpha();
    const float to = isVisible ? 1.0f : 0.0f;
    // Input is caught from the first frame of the cover, and let through only once it is fully gone.
    if (isVisible && !token.IsCancellationRequested()) group->SetBlocksRaycasts(true);
    Handle<CanvasGroup> held = _canvasGroup;
    // Named, not temporaries of the co_await expression: the compiler may destroy those twice.
    Utils::Interpolation::Progress progress = [held, token](float alpha) {
        if (token.IsCancellationRequested()) return;
        if (auto* live = held.Get()) live->SetAlpha(alpha);
    };
    auto fade = Utils::Interpolation::Async(std::move(progress), from, to, FADE_DURATION,
                                            Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await fade;
    if (!isVisible && !token.IsCancellationRequested()) {
        if (auto* live = held.Get()) live->SetBlocksRaycasts(false);
    }
}

}  // namespace VMR::Core::Scenes::Context::Overlay
