/*
 * Decides when the two arrows of a scroll view are shown. `Start` hooks scrolling and content
 * resizes; both end in `Evaluate`, which measures the overflow and asks the variant's `MayShow`,
 * `FirstActive` and `SecondActive`. Resizes may take a detour through a cancellable delay.
 */
#include "ui/pointer/ScrollArrowsBase.h"

#include "platform/rx/Unit.h"
#include "platform/task/Awaiters.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/extensions/TransformExtensions.h"

namespace VMR::Core::UI {

using Utils::Extensions::CancellationTokenSourceExtensions;

ScrollArrowsBase::ScrollArrowsBase(Axis axis, float defaultThreshold, bool settleResizes)
    : _axis(axis), _settleResizes(settleResizes), _treshold(defaultThreshold) {}

// The listener id, subscriptions and pending wait stay with the original, so the copy hooks the
// scroll view in its own `Start`.
ScrollArrowsBase::ScrollArrowsBase(const ScrollArrowsBase& other)
    : Platform::Behaviour(other),
      _first(other._first),
      _second(other._second),
      _axis(other._axis),
      _settleResizes(other._settleResizes),
      _scroll(other._scroll),
      _treshold(other._treshold) {}

ScrollArrowsBase::~ScrollArrowsBase() {
    CancellationTokenSourceExtensions::CancelAndDispose(_settleToken);
    // The listener captures `this`, so it must go before the object does; `OnDestroy` leaves it in
    // place.
    if (Platform::ScrollRect* scroll = _scroll.Get(); scroll && _valueListener) {
        scroll->OnValueChanged().RemoveListener(_valueListener);
    }
}

void ScrollArrowsBase::Start() {
    Platform::ScrollRect* scroll = _scroll.Get();
    if (RequiresEveryPart() && (!scroll || !_first || !_second)) {
        _log.Error("A scroll view and both arrows are needed: " +
                   Utils::Extensions::TransformExtensions::GetHierarchyPath(GetTransform(), false));
        return;
    }
    if (!scroll) return;
    if (Platform::RectTransform* content = scroll->Content()) {
        _disposables.Add(content->DimensionsChangedAsObservable().Subscribe([this](const Platform::Unit&) { OnContentResized(); }));
    }
    _valueListener = scroll->OnValueChanged().AddListener([this](Platform::Vector2) { Evaluate(); });
    // Sets the arrows once now, without waiting for a first scroll or resize.
    Evaluate();
}

void ScrollArrowsBase::OnContentResized() {
    if (!_settleResizes) {
        Evaluate();
        return;
    }
    _settleToken = CancellationTokenSourceExtensions::Renew(_settleToken);
    SettleAsync(_settleToken->Token()).Forget();
}

Platform::Task<> ScrollArrowsBase::SettleAsync(Platform::CancellationToken token) {
    try {
        // 500 / 1000.0 waits 0.5 s; dividing by the integer 1000 would give 0.
        co_await Platform::Delay(RESIZE_SETTLE_MS / 1000.0, false, token);
    } catch (const Platform::OperationCanceledException&) {
        // After a cancel the object may be on its way out, so nothing is evaluated.
        co_return;
    }
    Evaluate();
}

void ScrollArrowsBase::Evaluate() {
    Platform::ScrollRect* scroll = _scroll.Get();
    if (!scroll || !scroll->Content()) return;
    const Platform::Vector2 content = scroll->Content()->GetRect().Size();
    const Platform::Vector2 view = scroll->ViewRect().GetRect().Size();
    const bool vertical = _axis == Axis::Vertical;
    // Content 800 high in a view 500 high overflows by 300; content that fits gives zero or less.
    const float overflow = vertical ? content.y - view.y : content.x - view.x;
    const bool mayShow = MayShow(overflow);
    // The 0 is never judged: without `mayShow` both arrows are switched off before the position is
    // asked.
    const float position = mayShow ? (vertical ? scroll->VerticalNormalizedPosition() : scroll->HorizontalNormalizedPosition()) : 0.0f;
    if (Platform::RectTransform* first = _first.Get()) first->GetGameObject().SetActive(mayShow && FirstActive(position));
    if (Platform::RectTransform* second = _second.Get()) second->GetGameObject().SetActive(mayShow && SecondActive(position));
}

void ScrollArrowsBase::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_settleToken);
    _disposables.Dispose();
}

}  // namespace VMR::Core::UI
