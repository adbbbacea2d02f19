/*
 * Merges the tabs' clicks into one stream, highlights the selected tab, moves the selector and
 * slides the bar. SetParts has to run before Awake, which subscribes to the widgets it finds then.
 * A click is only reported; the highlight changes when Select is called. Slide and selector have
 * separate cancellation sources, so choosing a tab does not stop a bar that is still sliding.
 */
#include "overlays/layout/footer/LayoutTabFooterController.h"

#include "overlays/layout/LayoutBarSlide.h"
#include "overlays/layout/footer/LayoutTabFooterWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Context::Layout {

using namespace Platform;
using Services::Layout::LayoutFooterTab;
using Utils::Extensions::CancellationTokenSourceExtensions;

LayoutTabFooterController::~LayoutTabFooterController() {
    CancellationTokenSourceExtensions::CancelAndDispose(_visibleToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_selectorToken);
}

void LayoutTabFooterController::SetParts(RectTransform& body, RectTransform& selector, std::vector<TabBinding> tabs) {
    _body = body;
    _selector = selector;
    _tabs = std::move(tabs);
}

void LayoutTabFooterController::Awake() {
    for (const TabBinding& binding : _tabs) {
        auto* widget = binding.Widget.Get();
        if (!widget) continue;
        const LayoutFooterTab tab = binding.Tab;
        // The tab is captured by value, because the subscription outlives this loop.
        _disposables.Add(widget->ClickEvent().Subscribe([this, tab](const Unit&) { _clickEvent->OnNext(tab); }));
    }
}

void LayoutTabFooterController::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_visibleToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_selectorToken);
    // The widget subscriptions go before the subject they feed, so no click is pushed into a
    // disposed subject.
    _disposables.Dispose();
    _clickEvent->Dispose();
}

void LayoutTabFooterController::Select(LayoutFooterTab selection) {
    int position = -1;
    for (size_t index = 0; index < _tabs.size(); ++index) {
        const bool selected = _tabs[index].Tab == selection;
        if (auto* widget = _tabs[index].Widget.Get()) widget->SetSelected(selected);
        if (selected && position < 0) position = static_cast<int>(index);
    }
    // Stops the selector's previous journey, so that only the latest selection moves it.
    _selectorToken = CancellationTokenSourceExtensions::Renew(_selectorToken);
    MoveSelectorAsync(position < 0 ? 0 : position, _selectorToken->Token()).Forget();
}

Task<> LayoutTabFooterController::MoveSelectorAsync(int position, CancellationToken token) {
    co_await Delay(SELECTOR_DELAY_SECONDS, token);
    // Looked up after the wait, since the objects may be destroyed during it.
    RectTransform* selector = _selector.Get();
    RectTransform* body = _body.Get();
    // The index check also covers an empty bar, where the fallback position 0 is already out of
    // range.
    if (!selector || !body || position >= static_cast<int>(_tabs.size())) co_return;
    LayoutTabFooterWidget* widget = _tabs[static_cast<size_t>(position)].Widget.Get();
    if (!widget) co_return;
    // Under the body while it travels, so it can pass over the other tabs.
    selector->SetParent(*body, true);
    selector->SetSiblingIndex(SELECTOR_SIBLING_INDEX);
    Handle<RectTransform> target(&RectTransform::Ensure(widget->GetGameObject()));
    // Read once the selector is under the body, so both values count from the body's left edge:
    // Collection to Arena runs from 100 to 700.
    const float from = selector->AnchoredPosition().x;
    const float to = target->AnchoredPosition().x;
    // Holds a handle, not a pointer, so a step after the selector's destruction does nothing.
    auto step = [held = _selector](float x) {
        if (RectTransform* live = held.Get()) live->SetAnchoredPosition({x, live->AnchoredPosition().y});
    };
    Task<> tween = Utils::Interpolation::Async(step, from, to, SELECTOR_DURATION, Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await tween;
    // A cancelled journey must not land, or the selector would end up inside a tab no longer
    // selected.
    if (token.IsCancellationRequested()) co_return;
    selector = _selector.Get();
    RectTransform* landing = target.Get();
    if (!selector || !landing) co_return;
    // Behind the tab's own content once it has arrived.
    selector->SetParent(*landing, true);
    selector->SetAsFirstSibling();
    // The tab's middle counted from its left edge, 200 x 0.5 = 100.
    selector->SetAnchoredPosition({landing->Size().x * 0.5f, selector->AnchoredPosition().y});
}

void LayoutTabFooterController::SetNotification(LayoutFooterTab selection, bool state) {
    for (const TabBinding& binding : _tabs) {
        // Every binding of this tab is updated, whereas Select takes its position from the first
        // match.
        if (binding.Tab != selection) continue;
        if (auto* widget = binding.Widget.Get()) widget->EnableNotification(state);
    }
}

void LayoutTabFooterController::SetVisible(bool isVisible) {
    // Without a body the request is dropped and _isVisible stays as it was, so the same request
    // works once the parts are set.
    if (isVisible == _isVisible || !_body) return;
    _isVisible = isVisible;
    _visibleToken = CancellationTokenSourceExtensions::Renew(_visibleToken);
    LayoutBarSlide::RunAsync(_body, isVisible, SHOWN_PIVOT_Y, HIDDEN_PIVOT_Y, _visibleToken->Token()).Forget();
}

}  // namespace VMR::Core::Scenes::Context::Layout
