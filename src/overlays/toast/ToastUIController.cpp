/*
 * Shows toasts through a pool of widgets cloned from a template. DisplayToast picks or clones a
 * widget and fills it; ShowWidgetAsync then sends the others away, slides this one in and starts
 * the wait that ends in its slide-out. Each widget has one cancellation source, so a click or a
 * newer toast takes a new token and thereby stops the run in progress. The coroutines hold handles
 * and look the widget up again after waiting, since it may have been destroyed.
 */
#include "overlays/toast/ToastUIController.h"

#include <algorithm>
#include <cmath>

#include "overlays/toast/ToastWidget.h"
#include "platform/ui/RectTransform.h"
#include "platform/di/InstantiationService.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/ScreenMotion.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Context::Toast {

using namespace Platform;
using Utils::Extensions::CancellationTokenSourceExtensions;

ToastUIController::~ToastUIController() { CancelAll(); }

void ToastUIController::SetParts(ToastWidget& widgetTemplate, RectTransform& widgetContainer) {
    _widgetTemplate = widgetTemplate;
    _widgetContainer = widgetContainer;
}

void ToastUIController::Awake() {
    // The template is only cloned, so it stays hidden; a clone is switched on by its slide-in.
    if (auto* original = _widgetTemplate.Get()) original->SetActive(false);
}

void ToastUIController::OnDestroy() {
    // Buttons are disconnected first, so a click cannot add a new source after the map is cleared.
    _buttonSubs.Dispose();
    CancelAll();
}

// Runs from both OnDestroy and the destructor; the cleared map leaves the second call nothing to
// do.
void ToastUIController::CancelAll() {
    for (auto& [object, source] : _widgetsCancellation) CancellationTokenSourceExtensions::CancelAndDispose(source);
    _widgetsCancellation.clear();
}

// The pointer leads into the vector and holds only until the next push_back, so use it at once and
// do not keep it across a co_await.
WidgetData* ToastUIController::EntryOf(const ToastWidget& widget) {
    for (WidgetData& entry : _widgetList) {
        if (entry.Widget.Get() == &widget) return &entry;
    }
    return nullptr;
}

void ToastUIController::DisplayToast(const std::string& text, int canvasOrder) {
    auto* original = _widgetTemplate.Get();
    auto* container = _widgetContainer.Get();
    // Without a template, a container or the injected service the toast is dropped silently.
    if (!original || !container || !_instantiation) return;
    ToastWidget* widget = nullptr;
    for (WidgetData& entry : _widgetList) {
        // A widget still waiting for others to leave is not active yet, so a newer toast can take
        // it over: with A leaving and B waiting, a third toast replaces B's text and B's earlier
        // run is cancelled.
        if (!entry.Active && entry.Widget) {
            widget = entry.Widget.Get();
            break;
        }
    }
    if (!widget) {
        widget = &_instantiation->Instantiate(*original, &container->GetGameObject().GetTransform());
        _widgetList.push_back(WidgetData{false, *widget});
        // Subscribed once, when the clone is made; doing it on reuse as well would start several
        // slides for one click.
        Handle<ToastWidget> held(widget);
        _buttonSubs.Add(widget->Button().Subscribe([this, held](const Unit&) {
            if (auto* clicked = held.Get()) {
                SlideWidgetAsync(held, ToastSlide::SlideOut, GetWidgetCancellationToken(*clicked)).Forget();
            }
        }));
    }
    widget->SetSortingOrder(canvasOrder);
    widget->SetText(text);
    ShowWidget(*widget);
}

CancellationToken ToastUIController::GetWidgetCancellationToken(ToastWidget& widget) {
    // The first request for a widget creates an empty entry, which Renew then fills.
    auto& source = _widgetsCancellation[&widget.GetGameObject()];
    // Taking a token stops whatever ran on the widget before.
    source = CancellationTokenSourceExtensions::Renew(source);
    return source->Token();
}

void ToastUIController::ShowWidget(ToastWidget& widget) {
    ShowWidgetAsync(Handle<ToastWidget>(&widget), GetWidgetCancellationToken(widget)).Forget();
}

Task<> ToastUIController::ShowWidgetAsync(Handle<ToastWidget> widget, CancellationToken token) {
    std::vector<Task<>> leaving;
    // Walks a copy, so that a change to the pool set off by taking tokens or starting slides
    // cannot invalidate the loop.
    for (const WidgetData& entry : std::vector<WidgetData>(_widgetList)) {
        auto* other = entry.Widget.Get();
        if (!entry.Active || !other || entry.Widget == widget) continue;
        leaving.push_back(SlideWidgetAsync(entry.Widget, ToastSlide::SlideOut, GetWidgetCancellationToken(*other)));
    }
    if (!leaving.empty()) {
        auto allGone = WhenAll(std::move(leaving), token);
        co_await allGone;
    }
    // The widget may have been given to a newer toast during the wait, and this run must then not
    // slide it in.
    token.ThrowIfCancellationRequested();
    auto slideIn = SlideWidgetAsync(widget, ToastSlide::SlideIn, token);
    co_await slideIn;
    // Passes on the same token, so whatever takes the widget next also cancels the wait.
    WaitBeforeSlideOutAsync(widget, token).Forget();
}

Task<> ToastUIController::SlideWidgetAsync(Handle<ToastWidget> widget, ToastSlide direction,
                                           std::optional<CancellationToken> given) {
    auto* target = widget.Get();
    if (!target) co_return;
    const CancellationToken token = given ? *given : GetWidgetCancellationToken(*target);
    RectTransform& rect = target->Rect();
    float startY = 0;
    float endY = OffscreenYPosition;
    float startAlpha = 1;
    float endAlpha = 0;
    float duration = SlideOutDuration;
    const AnimationCurve* curve = &SlideOutCurve;
    if (direction == ToastSlide::SlideIn) {
        startY = OffscreenYPosition;
        endY = TargetYPosition;
        startAlpha = 0;
        endAlpha = 1;
        duration = SlideInDuration;
        curve = &SlideInCurve;
        // Marked before the first step, so DisplayToast no longer offers this widget and a newer
        // toast knows to send it away.
        if (WidgetData* entry = EntryOf(*target)) entry->Active = true;
        target->SetActive(true);
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, startY});
    } else {
        // Leaves from where it stands, so a slide-in stopped at -100 goes down from -100 without
        // first jumping to its target.
        startY = rect.AnchoredPosition().y;
    }
    // The toast comes in from past the screen's edge and leaves through it.
    const Utils::ScreenMotion::Scope moving;
    // Named, not temporaries of the co_await expression: the compiler may destroy those twice.
    Utils::Interpolation::Progress step = [widget, startY, endY, startAlpha, endAlpha, curve](float progress) {
        auto* live = widget.Get();
        if (!live) return;
        // The clamp keeps an overshooting curve between the two ends. At 0.5 a default slide-in is
        // at -300 + 400 * 0.5 = -100 with alpha 0.5.
        const float value = std::clamp(curve->Evaluate(progress), 0.0f, 1.0f);
        RectTransform& moving = live->Rect();
        moving.SetAnchoredPosition({moving.AnchoredPosition().x, startY + (endY - startY) * value});
        live->SetAlpha(startAlpha + (endAlpha - startAlpha) * value);
    };
    auto slide = Utils::Interpolation::Async(std::move(step), 0.0f, 1.0f, duration,
                                             Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await slide;
    if (direction == ToastSlide::SlideOut) {
        if (auto* live = widget.Get()) {
            if (WidgetData* entry = EntryOf(*live)) entry->Active = false;
            live->SetActive(false);
        }
    }
}

Task<> ToastUIController::WaitBeforeSlideOutAsync(Handle<ToastWidget> widget, CancellationToken token) {
    // Rounds up to whole milliseconds: 3.0 stays 3.0, while 0.0004 becomes 0.001.
    co_await Delay(std::ceil(ToastDuration * 1000.0) / 1000.0, token);
    auto* live = widget.Get();
    if (!live) co_return;
    if (WidgetData* entry = EntryOf(*live); entry && entry->Active) {
        SlideWidgetAsync(widget, ToastSlide::SlideOut, token).Forget();
    }
}

}  // namespace VMR::Core::Scenes::Context::Toast
