/*
 * Opens and closes a drawer by swipe or tap. OnSwipeReceive lets the panel follow the finger, then
 * hands the end of the swipe to EndOfSwipeAsync, which glides to one of the two layouts and, for a
 * completed swipe, calls ToggleState. Between swipes the panel's StartState is the layout it rests
 * in and EndState the one the next swipe leads to, so a change of state swaps them. A tap takes
 * the same path as a finished swipe.
 */
#include "ui/swipe/SwipeAnchor.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/swipe/SwipeAnimation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Common::Swipe {

using Models::SwipeDirection;
using Models::SwipePanelState;
using Models::SwipePhase;
using Models::SwipeResult;
using Utils::Extensions::CancellationTokenSourceExtensions;

// The panel, token source, running task and swipe flags are not copied; a copy gets its own panel
// in Start.
SwipeAnchor::SwipeAnchor(const SwipeAnchor& other)
    : SwipeDetector(other),
      InteractableDirection(other.InteractableDirection),
      CurrentState(other.CurrentState),
      DurationToComplete(other.DurationToComplete),
      BtnPanel(other.BtnPanel),
      EndState(other.EndState) {}

SwipeAnchor::~SwipeAnchor() { CancellationTokenSourceExtensions::CancelAndDispose(_tokenLife); }

void SwipeAnchor::RemapReferences(const Platform::ReferenceMap& map) {
    SwipeDetector::RemapReferences(map);
    map.Remap(BtnPanel);
}

void SwipeAnchor::Start() {
    SwipeDetector::Start();
    _tokenLife = CancellationTokenSourceExtensions::Renew(_tokenLife);
    if (auto* rect = GetComponentInChildren<Platform::RectTransform>(true)) {
        _panel = std::make_unique<Panel::PanelAnchor>(*rect, EndState, InteractableDirection);
    }
    _disposables.Add(SimpleClick().Subscribe([this](const Platform::Unit&) { OnTap(); }));
    FocusOnPanel(CurrentState);
}

void SwipeAnchor::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_tokenLife);
    if (Platform::Button* button = BtnPanel.Get()) button->OnClick().RemoveAllListeners();
    SwipeDetector::OnDestroy();
}

// Sets the layout at once, without a glide. In Start the scene layout has just been captured as
// StartState, so Open applies EndState, then turns the direction and swaps the states, and the
// next swipe closes the drawer. CurrentState is not changed here.
void SwipeAnchor::FocusOnPanel(SwipePanelState state) {
    if (!_panel) return;
    if (state == SwipePanelState::Open) {
        _panel->Set(_panel->EndState);
        ToggleInteractableDirection(InteractableDirection);
        TogglePanelState();
    } else if (state == SwipePanelState::Close) {
        _panel->Set(_panel->StartState);
    }
}

// None, or a direction that is its own opposite, leaves InteractableDirection as it is. The return
// value is None in every case.
SwipeDirection SwipeAnchor::ToggleInteractableDirection(SwipeDirection direction) {
    if (direction != SwipeDirection::None && Models::Opposite(direction) != direction) {
        InteractableDirection = Models::Opposite(direction);
    }
    return SwipeDirection::None;
}

void SwipeAnchor::TogglePanelState() {
    if (_panel) std::swap(_panel->StartState, _panel->EndState);
}

void SwipeAnchor::ToggleState() {
    if (CurrentState == SwipePanelState::Open) {
        CurrentState = SwipePanelState::Close;
    } else if (CurrentState == SwipePanelState::Close) {
        CurrentState = SwipePanelState::Open;
    }
    ToggleInteractableDirection(InteractableDirection);
    TogglePanelState();
}

void SwipeAnchor::OnSwipeReceive(const SwipeResult& evt) {
    // Input is dropped while a glide is still running; _endTask is kept for this check.
    if (EndPending() || !_panel) return;
    switch (evt.Phase) {
        case SwipePhase::Start:
            if (_isSwipe || _isEndSwiping) return;
            _isSwipe = true;
            _isEndSwiping = false;
            _swipeBegeningEvent->OnNext(Platform::Unit{});
            break;
        case SwipePhase::Swipping:
            if (!_isSwipe || _isEndSwiping || evt.SwipeDirection != InteractableDirection) return;
            SwipeAnimation::SwipeMovementFollowAsync(evt, *_panel, _tokenLife->Token()).Forget();
            _swipeEvent->OnNext(evt.ThresholdPercentNormalized);
            break;
        case SwipePhase::End:
            _tokenLife = CancellationTokenSourceExtensions::Renew(_tokenLife);
            _endTask = EndOfSwipeAsync(evt, _tokenLife->Token());
            break;
        default:
            break;
    }
}

Platform::Task<> SwipeAnchor::EndOfSwipeAsync(SwipeResult evt, Platform::CancellationToken token) {
    if (!_isSwipe || _isEndSwiping) co_return;
    _isSwipe = true;
    _isEndSwiping = true;
    const bool complete = evt.IsThresholdReach && evt.SwipeDirection == InteractableDirection;
    // A swipe taken back glides to the resting layout.
    if (!complete) TogglePanelState();
    co_await SwipeAnimation::SwipeMovementAsync(evt, *_panel, DurationToComplete, complete, token);
    if (!complete) TogglePanelState();
    if (token.IsCancellationRequested()) co_return;
    if (complete) ToggleState();
    _isClickable = true;
    _isSwipe = false;
    _isEndSwiping = false;
    _swipeEndEvent->OnNext({IsOpen(), evt.ThresholdPercentNormalized});
}

void SwipeAnchor::OnTap() {
    if (EndPending()) return;
    // Clears a swipe that the same press may have begun, which would make ClickableSwipe return
    // early.
    _isSwipe = false;
    ClickableSwipe();
}

void SwipeAnchor::ClickableSwipe() {
    if (EndPending()) return;
    if (_isSwipe || _isEndSwiping || !_isClickable) {
        _isClickable = true;
        return;
    }
    // EndOfSwipeAsync does nothing unless a swipe is under way, so the tap marks one before
    // sending its End result.
    _isSwipe = true;
    _isEndSwiping = false;
    OnSwipeReceive(SwipeResult(SwipePhase::End, SwipeMethod, true, Platform::Vector2(0.0f, 0.0f), 0.0f,
                               InteractableDirection, true));
}

}  // namespace VMR::Core::Scenes::Common::Swipe
