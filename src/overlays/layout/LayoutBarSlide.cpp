/*
 * Slides a bar by moving its body's pivot through an eased interpolation, activating the body
 * before a show and deactivating it after a completed hide. The body is looked up through its
 * handle again at each later use, since it may be gone by the time the tween gets there.
 */
#include "overlays/layout/LayoutBarSlide.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Context::Layout {

using namespace Platform;

Task<> LayoutBarSlide::RunAsync(Handle<RectTransform> body, bool isVisible, float shownPivotY, float hiddenPivotY,
                                CancellationToken token) {
    RectTransform* rect = body.Get();
    if (!rect) co_return;
    const float start = rect->Pivot().y;
    const float end = isVisible ? shownPivotY : hiddenPivotY;
    if (isVisible) rect->GetGameObject().SetActive(true);
    // Progress maps linearly onto the way from start to end: with start 1 and end 0, 0.25 gives
    // 0.75. The horizontal pivot is kept.
    auto step = [body, start, end](float progress) {
        if (RectTransform* live = body.Get()) {
            const Vector2 pivot = live->Pivot();
            live->SetPivot({pivot.x, start + std::clamp(progress, 0.0f, 1.0f) * (end - start)});
        }
    };
    Task<> tween = Utils::Interpolation::Async(step, 0.0f, 1.0f, DURATION, Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await tween;
    // A cancelled hide must not deactivate the body, as the slide that replaced it may be showing
    // it.
    if (token.IsCancellationRequested() || isVisible) co_return;
    if (RectTransform* live = body.Get()) live->GetGameObject().SetActive(false);
}

}  // namespace VMR::Core::Scenes::Context::Layout
