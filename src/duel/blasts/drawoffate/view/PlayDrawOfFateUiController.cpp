/*
 * Slides two button panels in and out by animating the Y of their pivots, and exposes the buttons'
 * clicks as streams. Both show methods go through ShowAsync, which switches objects on before a
 * slide in and off after a slide out. The container and the background are shared by the two
 * panels, so their state follows whichever slide last changed it. Hide skips the animation and
 * puts both panels at the hidden end.
 */
#include "duel/blasts/drawoffate/view/PlayDrawOfFateUiController.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View {

namespace {

Platform::Observable<Platform::Unit> DrawOfFateClicksOf(const Platform::Handle<Platform::Button>& button) {
    if (auto* target = button.Get()) return target->OnClickAsObservable();
    // A missing button gives a stream that never emits, so callers subscribe without a check.
    return Platform::Observable<Platform::Unit>([](Platform::Observer<Platform::Unit>) { return Platform::Disposable(); });
}

void DrawOfFateSetActive(Platform::Component* component, bool isActive) {
    if (component) component->GetGameObject().SetActive(isActive);
}

}  // namespace

void PlayDrawOfFateUiController::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.Container, _parts.Background, _parts.Level2Rect, _parts.Level3Rect, _parts.ValidateButton, _parts.FreePlayButton,
                 _parts.BurnAndRetryButton);
}

Platform::Observable<Platform::Unit> PlayDrawOfFateUiController::ValidateEvent() const { return DrawOfFateClicksOf(_parts.ValidateButton); }
Platform::Observable<Platform::Unit> PlayDrawOfFateUiController::FreePlayEvent() const { return DrawOfFateClicksOf(_parts.FreePlayButton); }
Platform::Observable<Platform::Unit> PlayDrawOfFateUiController::BurnAndRetryEvent() const {
    return DrawOfFateClicksOf(_parts.BurnAndRetryButton);
}

Platform::Task<> PlayDrawOfFateUiController::ShowValidateAsync(bool isVisible, Platform::CancellationToken token) {
    // The validate button's slide moves Level2Rect; Level3Rect belongs to the burn and retry
    // slide.
    return ShowAsync(isVisible, _parts.Level2Rect, token);
}

Platform::Task<> PlayDrawOfFateUiController::ShowBurnAndRetryAsync(bool isVisible, Platform::CancellationToken token) {
    return ShowAsync(isVisible, _parts.Level3Rect, token);
}

Platform::Task<> PlayDrawOfFateUiController::ShowAsync(bool isVisible, Platform::Handle<Platform::RectTransform> rect,
                                                       Platform::CancellationToken token) {
    auto* panel = rect.Get();
    // With no panel the container and background are left as they are.
    if (!panel) co_return;
    // Starting from the present pivot lets a slide that was cut short turn round without a jump.
    // It still takes the full DURATION, however little way is left.
    const float start = panel->Pivot().y;
    const float end = isVisible ? 0.0f : 1.0f;
    // Switched on first, or the slide in would run unseen.
    if (isVisible) {
        DrawOfFateSetActive(_parts.Container.Get(), true);
        DrawOfFateSetActive(panel, true);
        DrawOfFateSetActive(_parts.Background.Get(), true);
    }
    Core::Utils::Interpolation::Progress step = [rect, start, end](float p) {
        // Showing from 1 to 0, p 0.25 puts the pivot at 0.75; X is kept. The handle is resolved at
        // each step, as the panel may be destroyed while the slide runs.
        if (auto* target = rect.Get()) target->SetPivot({target->Pivot().x, start + std::clamp(p, 0.0f, 1.0f) * (end - start)});
    };
    auto tween = Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, DURATION, Core::Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await tween;
    // A cancelled slide out leaves the objects on, so it cannot switch off what a newer slide in
    // has just shown.
    if (!isVisible && !token.IsCancellationRequested()) {
        DrawOfFateSetActive(_parts.Container.Get(), false);
        DrawOfFateSetActive(rect.Get(), false);
        DrawOfFateSetActive(_parts.Background.Get(), false);
    }
}

void PlayDrawOfFateUiController::Hide() {
    for (auto* panel : {_parts.Level2Rect.Get(), _parts.Level3Rect.Get()}) {
        if (!panel) continue;
        // Leaves the pivot where a finished slide out would, so the next show slides the whole
        // way.
        panel->SetPivot({panel->Pivot().x, 1.0f});
        panel->GetGameObject().SetActive(false);
    }
    DrawOfFateSetActive(_parts.Container.Get(), false);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View
