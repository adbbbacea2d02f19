/*
 * Turns pointer presses and releases into one stream of ClickEvents, which the public observables
 * filter or reshape. A press notes its position and, for the left button, starts a timer. If the
 * timer runs out with the pointer still near the start, a right-button release is emitted and the
 * real release is then swallowed; an earlier release stops the timer and counts as a plain click.
 * The start position, the triggered flag and the token source link these steps.
 */
#include "ui/Clickable.h"

#include "platform/task/Awaiters.h"
#include "platform/ui/EventData.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/extensions/TaskExtensions.h"

namespace VMR::Core::UI {

using Platform::InputButton;
using Utils::Extensions::CancellationTokenSourceExtensions;

namespace {
bool IsRelease(const UI::ClickEvent& event, InputButton button) {
    return event.Phase == ClickPhase::Release && event.Button == button;
}
}  // namespace

// Takes over the two switches only. Subscribers, timer and press state stay with the original, so
// a copy's clicks do not reach the original's listeners.
Clickable::Clickable(const Clickable& other)
    : Platform::Behaviour(other),
      Platform::IPointerDownHandler(other),
      Platform::IPointerUpHandler(other),
      IsInteractable(other.IsInteractable),
      DisableLongClick(other.DisableLongClick) {}

Clickable::~Clickable() { CancellationTokenSourceExtensions::CancelAndDispose(_longClickToken); }

Platform::Observable<UI::ClickEvent> Clickable::CompleteClickEvent() const { return _click->AsObservable(); }

Platform::Observable<UI::ClickEvent> Clickable::LeftClickEvent() const {
    return _click->AsObservable().Where([](const UI::ClickEvent& e) { return IsRelease(e, InputButton::Left); });
}

// Also fires for a long left press, which LongClickAsync reports as a right-button release.
Platform::Observable<UI::ClickEvent> Clickable::RightClickEvent() const {
    return _click->AsObservable().Where([](const UI::ClickEvent& e) { return IsRelease(e, InputButton::Right); });
}

Platform::Observable<UI::ClickEvent> Clickable::MiddleClickEvent() const {
    return _click->AsObservable().Where([](const UI::ClickEvent& e) { return IsRelease(e, InputButton::Middle); });
}

Platform::Observable<UI::ClickEvent> Clickable::LeftOrRightClickEvent() const {
    return _click->AsObservable().Where([](const UI::ClickEvent& e) {
        return e.Phase == ClickPhase::Release && e.Button != InputButton::Middle;
    });
}

Platform::Observable<Platform::Unit> Clickable::ObservableClickEvent() const { return LeftClickEvent().AsUnitObservable(); }

Platform::Observable<Platform::Vector2> Clickable::ObservablePositionedClickEvent() const {
    return LeftClickEvent().Select([](const UI::ClickEvent& e) { return e.Position; });
}

Platform::Observable<Platform::Unit> Clickable::ObservableRightClickEvent() const {
    return RightClickEvent().AsUnitObservable();
}

void Clickable::Emit(const UI::ClickEvent& event) {
    if (_click) _click->OnNext(event);
}

void Clickable::SimulateLeftClick() { Emit({ClickPhase::Release, InputButton::Left, Platform::Vector2(0.0f, 0.0f)}); }

// A move of exactly DISTANCE_THRESHOLD still counts as staying in place.
bool Clickable::TooFarFromStart(Platform::Vector2 position) const {
    return (position - _startPosition).Magnitude() > DISTANCE_THRESHOLD;
}

void Clickable::OnPointerDown(Platform::PointerEventData& eventData) {
    if (!IsInteractable) return;
    // Cleared on each accepted press; otherwise the release after an earlier long click would be
    // dropped too.
    _longClickTriggered = false;
    _startPosition = eventData.Position;
    Emit({ClickPhase::Press, eventData.Button, eventData.Position});
    // Checked after the Press has gone out, so other buttons still report theirs but start no
    // timer.
    if (DisableLongClick || eventData.Button != InputButton::Left) return;
    _longClickToken = CancellationTokenSourceExtensions::Renew(_longClickToken);
    // The record is the event system's own: it follows the pointer while it stays down.
    _longClickTask = LongClickAsync(eventData.Share(), _longClickToken->Token());
}

// The shared pointer keeps the record alive during the delay, and its position is read afterwards
// to see where the pointer is by then.
Platform::Task<> Clickable::LongClickAsync(std::shared_ptr<Platform::PointerEventData> pointer,
                                          Platform::CancellationToken token) {
    try {
        // Dividing by 1000.0 gives seconds with their fraction. Cancellation is the normal end of
        // a short click, so it is caught and emits nothing.
        co_await Platform::Delay(LONG_CLICK_DURATION_MS / 1000.0, false, token);
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    }
    const Platform::Vector2 position = pointer->Position;
    if (TooFarFromStart(position)) co_return;
    // Set before emitting, so the flag already holds when subscribers react and when the button
    // comes up.
    _longClickTriggered = true;
    Emit({ClickPhase::Release, InputButton::Right, position});
}

void Clickable::OnPointerUp(Platform::PointerEventData& eventData) {
    if (!IsInteractable) return;
    if (eventData.Button == InputButton::Left && Utils::Extensions::TaskExtensions::IsPending(_longClickTask)) {
        CancellationTokenSourceExtensions::CancelAndDispose(_longClickToken);
    }
    if (_longClickTriggered) return;
    // A release far from the start is taken as a drag and dropped, unless DisableLongClick is set:
    // then distance does not matter.
    if (!TooFarFromStart(eventData.Position) || DisableLongClick) {
        Emit({ClickPhase::Release, eventData.Button, eventData.Position});
    }
}

void Clickable::OnDestroy() {
    // Stops a running timer before the stream completes, so no long click follows the completion.
    CancellationTokenSourceExtensions::CancelAndDispose(_longClickToken);
    if (_click) _click->OnCompleted();
}

}  // namespace VMR::Core::UI
