/*
 * Runs a row of panels that move together, one step per swipe or button press. Follow keeps the
 * panels under the finger, EndOfSwipeAsync glides them to the next place or back, and FocusOnPanel
 * jumps without a glide. A panel's StartState is its resting place and EndState the goal of the
 * current swipe; after a completed step the end becomes the new start and _focus moves by one.
 * _tokenOnSwipe serves the follow movements and _tokenLife the glide.
 */
#include "ui/swipe/SwipeAnchoredPosition.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/swipe/PanelAnchoredPosition.h"
#include "ui/swipe/SwipeAnimation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Common::Swipe {

using Models::SwipeDirection;
using Models::SwipePanelFocus;
using Models::SwipePhase;
using Models::SwipeResult;
using Platform::Vector2;
using Utils::Extensions::CancellationTokenSourceExtensions;

// Panels, focus, tokens and button listeners are left out; Start sets them up for the copy.
SwipeAnchoredPosition::SwipeAnchoredPosition(const SwipeAnchoredPosition& other)
    : SwipeDetector(other),
      StartFocusType(other.StartFocusType),
      StartFocusIndex(other.StartFocusIndex),
      DurationToComplete(other.DurationToComplete),
      BtnLeft(other.BtnLeft),
      BtnRight(other.BtnRight) {}

SwipeAnchoredPosition::~SwipeAnchoredPosition() {
    CancellationTokenSourceExtensions::CancelAndDispose(_tokenLife);
    CancellationTokenSourceExtensions::CancelAndDispose(_tokenOnSwipe);
}

void SwipeAnchoredPosition::RemapReferences(const Platform::ReferenceMap& map) {
    SwipeDetector::RemapReferences(map);
    map.RemapAll(BtnLeft, BtnRight);
}

int SwipeAnchoredPosition::FocusIndex() const { return _focus; }

void SwipeAnchoredPosition::Start() {
    SwipeDetector::Start();
    _tokenLife = std::make_unique<Platform::CancellationTokenSource>();
    _tokenOnSwipe = std::make_unique<Platform::CancellationTokenSource>();
    _panels.clear();
    const Platform::Transform& own = GetTransform();
    for (Platform::RectTransform* rect : GetComponentsInChildren<Platform::RectTransform>(true)) {
        // Nested rectangles belong to the panels and move with them, so only direct children
        // count. The index given is the position in _panels, not among all the rectangles found.
        if (rect->Parent() != &own) continue;
        _panels.push_back(std::make_unique<Panel::PanelAnchoredPosition>(*rect, static_cast<int>(_panels.size())));
    }
    if (Platform::Button* left = BtnLeft.Get()) {
        // The left button asks for the previous panel, which comes in when the row moves to the
        // right.
        _leftListener = left->OnClick().AddListener([this] { ClickableSwipe(SwipeDirection::Right); });
    }
    if (Platform::Button* right = BtnRight.Get()) {
        _rightListener = right->OnClick().AddListener([this] { ClickableSwipe(SwipeDirection::Left); });
    }
    _disposables.Add(SimpleClick().Subscribe([this](const Platform::Unit&) { _isSwipe = false; }));
    if (StartFocusType == SwipePanelFocus::ByIndex) {
        FocusOnPanel(StartFocusIndex);
    } else {
        FocusOnPanel(StartFocusType);
    }
}

void SwipeAnchoredPosition::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_tokenLife);
    CancellationTokenSourceExtensions::CancelAndDispose(_tokenOnSwipe);
    if (Platform::Button* left = BtnLeft.Get()) left->OnClick().RemoveListener(_leftListener);
    if (Platform::Button* right = BtnRight.Get()) right->OnClick().RemoveListener(_rightListener);
    SwipeDetector::OnDestroy();
}

// With 4 or 5 panels, Middle is index 2. For an empty row Last works out as -1, but the overload
// below returns before using it.
void SwipeAnchoredPosition::FocusOnPanel(SwipePanelFocus focusType) {
    const int count = PanelCount();
    switch (focusType) {
        case SwipePanelFocus::Middle: FocusOnPanel(count / 2); break;
        case SwipePanelFocus::Last: FocusOnPanel(count - 1); break;
        default: FocusOnPanel(0); break;
    }
}

void SwipeAnchoredPosition::FocusOnPanel(int indexFocus) {
    if (_panels.empty()) return;
    if (indexFocus < 0 || indexFocus >= PanelCount()) {
        Utils::Logging::Log::Error("No panel at index " + std::to_string(indexFocus) + " of " +
                                       std::to_string(PanelCount()) + " on " + GetGameObject().Name(),
                                   LOG);
        return;
    }
    // Before the first focus, panel 0 counts as the current one, so the scene has to be laid out
    // with panel 0 in the focused place.
    const int current = _focus < 0 ? 0 : _focus;
    _focus = indexFocus;
    if (indexFocus == current) return;
    const int delta = indexFocus - current;
    SwipeDirection direction = SwipeDirection::None;
    if (SwipeMethod == Models::SwipeMethod::Vertical) {
        direction = delta > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    } else if (SwipeMethod == Models::SwipeMethod::Horizontal) {
        direction = delta > 0 ? SwipeDirection::Left : SwipeDirection::Right;
    }
    // Goes one step at a time, since the gap to the neighbour can differ from step to step. From 0
    // to 2 in a horizontal row this makes two Left steps, the second measured from the start
    // values that the first one wrote.
    for (int step = 0; step < std::abs(delta); ++step) {
        const std::vector<Vector2> destinations = Destinations(direction);
        for (size_t i = 0; i < _panels.size(); ++i) _panels[i]->StartState = destinations[i];
        for (const auto& panel : _panels) panel->Set(panel->StartState);
    }
}

std::vector<Vector2> SwipeAnchoredPosition::Destinations(SwipeDirection direction) const {
    // All from the same start values before any is applied.
    std::vector<Vector2> destinations;
    destinations.reserve(_panels.size());
    for (const auto& panel : _panels) destinations.push_back(panel->GetDestination(direction, _panels));
    return destinations;
}

void SwipeAnchoredPosition::SetEndStatesTowards(SwipeDirection direction) {
    const std::vector<Vector2> destinations = Destinations(direction);
    for (size_t i = 0; i < _panels.size(); ++i) _panels[i]->EndState = destinations[i];
}

// The Start phase is ignored here: Follow begins the swipe at its first movement.
void SwipeAnchoredPosition::OnSwipeReceive(const SwipeResult& evt) {
    if (_panels.empty()) return;
    if (evt.Phase == SwipePhase::End) {
        EndOfSwipeAsync(evt, _tokenLife->Token()).Forget();
    } else if (evt.Phase == SwipePhase::Swipping) {
        Follow(evt);
    }
}

void SwipeAnchoredPosition::Follow(const SwipeResult& evt) {
    if ((evt.SwipeDirection == SwipeDirection::Right && _rightLocked) ||
        (evt.SwipeDirection == SwipeDirection::Left && _leftLocked)) {
        return;
    }
    if (!_isSwipe) {
        _isSwipe = true;
        _swipeBegeningEvent->OnNext(Platform::Unit{});
        // A listener may call the swipe off.
        if (!_isSwipe) return;
    }
    if (_isEndSwiping) return;
    // The start values stay the same during a swipe, so the goals are worked out again only when
    // the direction changes.
    if (evt.SwipeDirection != _lastSwipeDirection) {
        SetEndStatesTowards(evt.SwipeDirection);
        _lastSwipeDirection = evt.SwipeDirection;
    }
    SwipeAnimation::SwipeMovementFollowAsync<Vector2>(evt, _panels, _tokenOnSwipe->Token()).Forget();
    _swipeEvent->OnNext(evt.ThresholdPercentNormalized);
}

Platform::Task<> SwipeAnchoredPosition::EndOfSwipeAsync(SwipeResult evt, Platform::CancellationToken token) {
    if ((evt.SwipeDirection == SwipeDirection::Left && _leftLocked) ||
        (evt.SwipeDirection == SwipeDirection::Right && _rightLocked) || !_isSwipe || _isEndSwiping) {
        co_return;
    }
    _tokenOnSwipe = CancellationTokenSourceExtensions::Renew(_tokenOnSwipe);
    _isEndSwiping = true;
    _lastSwipeDirection = evt.SwipeDirection;
    _lastSwipeIndexOffset =
        evt.SwipeDirection == SwipeDirection::Up || evt.SwipeDirection == SwipeDirection::Left ? 1 : -1;
    // With 3 panels and focus 1, Left gives target 2 and can complete. From focus 2 it gives 3,
    // which is out of range, so the end values are set to the start values and the row glides
    // back.
    const int target = (_focus < 0 ? 0 : _panels[static_cast<size_t>(_focus)]->Index) + _lastSwipeIndexOffset;
    // A row of one has no neighbour: its destination is where it rests, so the swipe glides back.
    const bool complete = target >= 0 && evt.IsThresholdReach && target < PanelCount();
    if (!complete) {
        for (const auto& panel : _panels) panel->EndState = panel->StartState;
    }
    co_await SwipeAnimation::SwipeMovementAsync<Vector2>(evt, _panels, DurationToComplete, complete, token);
    // OnDestroy and the destructor cancel this token, so after either of them no member is touched
    // here.
    if (token.IsCancellationRequested()) co_return;
    if (complete) {
        for (const auto& panel : _panels) panel->StartState = panel->EndState;
        _focus = target;
    }
    // Makes Follow work out new goals for the next swipe even when it goes the same way as this
    // one.
    _lastSwipeDirection = SwipeDirection::None;
    _isClickable = true;
    _isSwipe = false;
    _isEndSwiping = false;
    // Sent after the flags are cleared, so a listener can start the next swipe from here.
    _swipeEndEvent->OnNext({complete, evt.ThresholdPercentNormalized});
}

void SwipeAnchoredPosition::ClickableSwipe(SwipeDirection direction) {
    if (_panels.empty()) return;
    if (_isSwipe || _isEndSwiping || !_isClickable) {
        _isClickable = true;
        return;
    }
    // Follow has not run for a button press, so the end values are set here. _isSwipe is set as
    // well, because EndOfSwipeAsync returns at once without it.
    SetEndStatesTowards(direction);
    _isSwipe = true;
    _isEndSwiping = false;
    OnSwipeReceive(SwipeResult(SwipePhase::End, SwipeMethod, true, Vector2(0.0f, 0.0f), 0.0f, direction, true));
}

}  // namespace VMR::Core::Scenes::Common::Swipe
