/*
 * Shows the pages one at a time and reports when the player is finished. Pages are first created
 * while the panel is hidden, then laid out and revealed by ShowStats, after which the continue
 * button drives the slides. The current index and the animating flag are shared by the buttons and
 * the slide: the index moves when a slide begins, the flag falls only after the slide and its
 * pause.
 */
#include "inventory/result/CollectionProgressUIController.h"

#include <algorithm>
#include <cmath>

#include "cards/chests/CardChestOpeningStatsModel.h"
#include "inventory/result/CollectionProgressWidget.h"
#include "platform/app/Screen.h"
#include "platform/di/InstantiationService.h"
#include "platform/loop/Time.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::CollectionProgress {

using namespace Platform;

void CollectionProgressUIController::Start() {
    if (auto* widget = _parts.WidgetTemplate.Get()) widget->GetGameObject().SetActive(false);
    if (auto* button = _parts.ContinueBtn.Get()) button->OnClick().AddListener([this] { OnContinue(); });
    if (auto* button = _parts.SkipBtn.Get()) button->OnClick().AddListener([this] { OnSkip(); });
}

void CollectionProgressUIController::OnDestroy() {
    Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_slideToken);
}

void CollectionProgressUIController::OnContinue() {
    // Presses during a slide or the pause after it are dropped, not queued.
    if (_isAnimating) return;
    // With no pages the limit is -1, so the first press ends the overlay.
    if (_currentIndex >= PageCount() - 1) {
        _endReached.OnNext(Unit{});
        return;
    }
    SlideAsync(1).Forget();
}

// Not held back by the animating flag, so a skip also works in the middle of a slide.
void CollectionProgressUIController::OnSkip() { _endReached.OnNext(Unit{}); }

void CollectionProgressUIController::CreateWidget(std::shared_ptr<Sprite> box, const Main::Loot::Models::CardChestOpeningStatsModel& model) {
    auto* templ = _parts.WidgetTemplate.Get();
    auto* container = _parts.StatsWidgetsContainer.Get();
    if (!templ || !container) return;
    // The injected service makes the copy when there is one; otherwise the engine's plain copy is
    // used.
    CollectionProgressWidget& widget = _instantiation ? _instantiation->Instantiate(*templ, container)
                                                      : Platform::Instantiate<CollectionProgressWidget>(*templ, container, nullptr);
    widget.Show(true);
    widget.Set(std::move(box), model);
    _widgets.emplace_back(&widget);
}

void CollectionProgressUIController::UpdateSkip() {
    // Off on the last page, where continue already ends the overlay; with a single page it is off
    // from the start.
    if (auto* skip = _parts.SkipBtn.Get()) skip->SetInteractable(_currentIndex < PageCount() - 1);
}

void CollectionProgressUIController::ShowStats() {
    auto* container = _parts.StatsWidgetsContainer.Get();
    const float width = static_cast<float>(Screen::Width());
    for (int i = 0; i < PageCount(); ++i) {
        auto* widget = _widgets[static_cast<size_t>(i)].Get();
        RectTransform* rect = widget ? widget->Rect() : nullptr;
        if (!rect) continue;
        if (container) rect->SetParent(*container, false);
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        // The current page fills the container; the others wait one screen width to the right.
        rect->SetAnchoredPosition(i == _currentIndex ? Vector2{0, 0} : Vector2{width, 0});
    }
    if (auto* panel = _parts.Panel.Get()) panel->SetActive(true);
    UpdateSkip();
}

Task<> CollectionProgressUIController::SlideAsync(int direction) {
    const int next = _currentIndex + direction;
    if (next < 0 || next >= PageCount()) co_return;
    _isAnimating = true;
    auto* current = _widgets[static_cast<size_t>(_currentIndex)].Get();
    auto* incoming = _widgets[static_cast<size_t>(next)].Get();
    // Moved before the animation, so the skip button is already off while the last page slides in.
    _currentIndex = next;
    UpdateSkip();
    RectTransform* currentRect = current ? current->Rect() : nullptr;
    RectTransform* nextRect = incoming ? incoming->Rect() : nullptr;
    const float width = static_cast<float>(Screen::Width());
    const Vector2 currentFrom = currentRect ? currentRect->AnchoredPosition() : Vector2{0, 0};
    // For direction 1 and a width of 1920, the current page goes from 0 to -1920 while the next
    // goes from 1920 to 0.
    const Vector2 currentTo{-static_cast<float>(direction) * width, 0};
    const Vector2 nextFrom{static_cast<float>(direction) * width, 0};
    const Vector2 nextTo{0, 0};
    const CancellationToken token = _slideToken->Token();
    // The floor keeps a duration of zero from dividing by zero; the slide then finishes in the
    // first frame with a nonzero delta.
    const float duration = std::max(_parts.AnimationDuration, 1e-6f);
    auto place = [&](float e) {
        if (currentRect) currentRect->SetAnchoredPosition(currentFrom + (currentTo - currentFrom) * e);
        if (nextRect) nextRect->SetAnchoredPosition(nextFrom + (nextTo - nextFrom) * e);
    };
    float t = 0.0f;
    while (t < 1.0f) {
        t += static_cast<float>(Time::DeltaTime()) / duration;
        const float rest = 1.0f - t;
        // Cubic ease-out: at t = 0.5 the pages have covered 1 - 0.125 = 0.875 of the way. A long
        // frame can push t past 1, to 1.2 for instance, giving 1.008, which the clamp brings back
        // to 1.
        place(std::clamp(1.0f - rest * rest * rest, 0.0f, 1.0f));
        co_await NextFrame(token);
    }
    place(1.0f);
    // The pause is rounded to whole milliseconds.
    const int pauseMs = static_cast<int>(std::lround(_parts.DelayBetweenAnimations * 1000.0f));
    co_await Delay(pauseMs / 1000.0, token);
    _isAnimating = false;
}

void CollectionProgressUIController::RemapReferences(const ReferenceMap& map) {
    // Every handle in the parts is listed here; one added there must be added here too.
    map.RemapAll(_parts.Panel, _parts.ContinueBtn, _parts.SkipBtn, _parts.StatsWidgetsContainer, _parts.WidgetTemplate);
    map.Remap(_widgets);
}

}  // namespace VMR::Core::Scenes::Transition::CollectionProgress
