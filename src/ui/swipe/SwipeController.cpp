/*
 * Turns pointer events on the touch handle and button clicks into a page index and a row offset.
 * Drag handlers change the offset directly and move the index as pages are passed; buttons and
 * flicks change only the index. Update then closes the gap between offset and target and places
 * the panels, so most changes become visible there. Start must validate the panels first, because
 * index changes and placement do nothing without a valid setup. A change of page while gliding is
 * refused by the buttons, OffsetIndex and the start of a drag.
 */
#include "ui/swipe/SwipeController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/PlatformLog.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ObservableTriggers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "ui/pointer/ClickPassThrough.h"

namespace VMR::Core::Scenes::Common::Swipe {

using Platform::PointerEventData;
using Platform::RectTransform;
using Platform::Vector2;

namespace {

template <class T>
T& GetOrAdd(Platform::GameObject& object) {
    if (T* found = object.GetComponent<T>()) return *found;
    return object.AddComponent<T>();
}

}  // namespace

// Copies the editor-set fields only. The index, offset, locks and subscriptions start afresh, and
// the copy gets its own subjects, so observers of the source do not hear it.
SwipeController::SwipeController(const SwipeController& other)
    : Platform::Behaviour(other),
      TransmitClick(other.TransmitClick),
      Panels(other.Panels),
      NormalizedSpacing(other.NormalizedSpacing),
      TouchHandle(other.TouchHandle),
      StartIndex(other.StartIndex),
      NextButton(other.NextButton),
      PrevButton(other.PrevButton) {}

// The subscriptions capture this, so they must not outlive the object.
SwipeController::~SwipeController() { _disposables.Dispose(); }

void SwipeController::RemapReferences(const Platform::ReferenceMap& map) {
    map.Remap(Panels);
    map.RemapAll(TouchHandle, NextButton, PrevButton);
}

// The first panel stands for all of them. The width is read on each call, so a resized layout is
// picked up without a new setup.
float SwipeController::PanelWidth() const {
    if (Panels.empty()) return 0.0f;
    const RectTransform* first = Panels.front().Get();
    return first ? first->GetRect().width : 0.0f;
}

void SwipeController::Start() {
    Platform::Graphic* handle = TouchHandle.Get();
    if (!handle) {
        Platform::PlatformLog::Error("[SwipeController] Le champ _handle n'est pas assigné sur " +
                                     GetGameObject().Name() + ".");
        SetEnabled(false);
        return;
    }
    // Must come before JumpToIndex below, which has no effect on the index until the setup is
    // valid.
    CheckSetup();
    Platform::GameObject& area = handle->GetGameObject();
    _disposables.Add(GetOrAdd<Platform::ObservableBeginDragTrigger>(area).AsObservable().Subscribe(
        [this](const std::shared_ptr<PointerEventData>& data) { OnBeginDrag(*data); }));
    _disposables.Add(GetOrAdd<Platform::ObservableEndDragTrigger>(area).AsObservable().Subscribe(
        [this](const std::shared_ptr<PointerEventData>& data) { OnEndDrag(*data); }));
    _disposables.Add(GetOrAdd<Platform::ObservableDragTrigger>(area).AsObservable().Subscribe(
        [this](const std::shared_ptr<PointerEventData>& data) { OnDrag(*data); }));
    _disposables.Add(GetOrAdd<Platform::ObservablePointerDownTrigger>(area).AsObservable().Subscribe(
        [this](const std::shared_ptr<PointerEventData>& data) { OnPress(*data); }));
    _disposables.Add(GetOrAdd<Platform::ObservablePointerUpTrigger>(area).AsObservable().Subscribe(
        [this](const std::shared_ptr<PointerEventData>& data) { OnRelease(*data); }));
    if (Platform::Button* next = NextButton.Get()) {
        _nextListener = next->OnClick().AddListener([this] { OnNextButtonClick(); });
    }
    if (Platform::Button* prev = PrevButton.Get()) {
        _prevListener = prev->OnClick().AddListener([this] { OnPrevButtonClick(); });
    }
    JumpToIndex(StartIndex);
}

// An empty list or an empty first slot leaves the pager inert without a log entry; a wrong parent
// or a later empty slot is logged. The shared parent matters because drag positions are measured
// in its space.
void SwipeController::CheckSetup() {
    _hasValidSetup = false;
    if (Panels.empty() || !Panels.front()) return;
    Platform::Transform* parent = Panels.front()->Parent();
    auto* parentRect = RectTransform::Of(parent);
    if (!parentRect) {
        Platform::PlatformLog::Error("[SwipeController] Le parent des panels doit être un rectangle d'interface (" +
                                     GetGameObject().Name() + ").");
        return;
    }
    for (size_t i = 1; i < Panels.size(); ++i) {
        if (!Panels[i] || Panels[i]->Parent() != parent) {
            Platform::PlatformLog::Error("[SwipeController] Tous les panels doivent partager le même parent.");
            return;
        }
    }
    _panelsParentRect = parentRect;
    _hasValidSetup = true;
}

void SwipeController::OnDestroy() {
    _disposables.Dispose();
    if (Platform::Button* next = NextButton.Get()) next->OnClick().RemoveListener(_nextListener);
    if (Platform::Button* prev = PrevButton.Get()) prev->OnClick().RemoveListener(_prevListener);
}

void SwipeController::PlacePanels() {
    if (!_hasValidSetup) return;
    const float step = PageStep();
    for (size_t i = 0; i < Panels.size(); ++i) {
        if (RectTransform* panel = Panels[i].Get()) {
            // With a step of 800 and page 2 shown, the offset is -1600, so panel 2 lands at 0 and
            // panel 3 at 800. An empty slot still keeps its place in the row.
            panel->SetAnchoredPosition(Vector2(_currentOffset + step * static_cast<float>(i), 0.0f));
        }
    }
}

void SwipeController::JumpToIndex(int index) {
    SetIndex(index);
    MoveToTargetOffset();
}

void SwipeController::SetIndex(int index) {
    if (!_hasValidSetup) return;
    const int last = std::max(PanelCount() - 1, 0);
    // Takes a plain page number and stores it negated. With 4 panels, page 7 becomes -7 and is
    // clamped to -3, the last page.
    _currentIndex = std::clamp(-index, -last, 0);
}

void SwipeController::OffsetIndex(int offset) {
    if (_transitioning) return;
    // Remembered so that Arrive can report how many pages the glide covered.
    _pointerDownIndex = _currentIndex;
    SetIndex(-_currentIndex + offset);
}

void SwipeController::MoveToTargetOffset() {
    _currentOffset = TargetOffset();
    PlacePanels();
}

void SwipeController::LockSwipeToLeft(bool leftLock) {
    _leftLocked = leftLock;
    if (Platform::Button* prev = PrevButton.Get()) prev->GetGameObject().SetActive(!leftLock);
}

void SwipeController::LockSwipeToRight(bool rightLock) {
    _rightLocked = rightLock;
    if (Platform::Button* next = NextButton.Get()) next->GetGameObject().SetActive(!rightLock);
}

// Each turn moves the first panel to the end: [A, B, C] becomes [B, C, A]. The index is left
// alone, so page 1 now shows C instead of B, and the caller must shift the index to keep B in
// view.
void SwipeController::TransferPanelFromLeftToRight(int count) {
    if (!_hasValidSetup) return;
    for (int i = 0; i < count; ++i) std::rotate(Panels.begin(), Panels.begin() + 1, Panels.end());
}

void SwipeController::TransferPanelFromRightToLeft(int count) {
    if (!_hasValidSetup) return;
    for (int i = 0; i < count; ++i) std::rotate(Panels.rbegin(), Panels.rbegin() + 1, Panels.rend());
}

int SwipeController::GetIndexOfPanel(const RectTransform* panel) const {
    for (size_t i = 0; i < Panels.size(); ++i) {
        // The null test keeps a null argument from matching an empty slot.
        if (panel && Panels[i].Get() == panel) return static_cast<int>(i);
    }
    return -1;
}

void SwipeController::OnNextButtonClick() {
    if (_transitioning) return;
    _pointerDownIndex = _currentIndex;
    SetIndex(-_currentIndex + 1);
}

void SwipeController::OnPrevButtonClick() {
    if (_transitioning) return;
    _pointerDownIndex = _currentIndex;
    SetIndex(-_currentIndex - 1);
}

// Snaps away the last fraction and reports the pages turned since the press or click, positive
// towards later pages: from page 1 to page 2 is -1 - (-2) = 1.
void SwipeController::Arrive() {
    _currentOffset = TargetOffset();
    _swipeEndEvent->OnNext(_pointerDownIndex - _currentIndex);
}

void SwipeController::Update() {
    if (!_hasValidSetup) return;
    const float target = TargetOffset();
    // Measured before the offset moves, so the test below is true only in the frame that crosses
    // the threshold and the end event fires once per glide.
    _transitioning = std::abs(target - _currentOffset) >= TRANSITION_DISTANCE_THRESHOLD;
    if (!_isDragging) {
        const float deltaTime = static_cast<float>(GetGameObject().GetEngine().Loop().GetTime().DeltaTime);
        // Covers a share of the remaining gap: a delta of 0.02 at speed 15 closes 0.3 of it. The
        // clamp stops a long frame from overshooting the target.
        _currentOffset += (target - _currentOffset) * std::clamp(deltaTime * SWIPE_SPEED, 0.0f, 1.0f);
        if (std::abs(target - _currentOffset) < TRANSITION_DISTANCE_THRESHOLD && _transitioning) Arrive();
    }
    PlacePanels();
}

void SwipeController::OnPress(const PointerEventData&) {
    if (SwipeLocked || _transitioning) return;
    _pointerDownIndex = _currentIndex;
}

void SwipeController::OnRelease(const PointerEventData& data) {
    // A release that ends a drag is not a click. This relies on the pointer-up event coming before
    // the end-drag event, which clears the flag.
    if (_isDragging) {
        _upDuringSwipeEvent->OnNext(Platform::Unit{});
        return;
    }
    if (_transitioning) return;
    if (TransmitClick) {
        UI::ClickPassThrough::PassClickToLayerBelow(GetGameObject(), data);
        return;
    }
    _clickEvent->OnNext(Platform::Unit{});
}

bool SwipeController::ToParentLocal(const PointerEventData& data, Vector2& local) const {
    const RectTransform* parent = _panelsParentRect.Get();
    if (!parent) return false;
    return Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, data.Position,
                                                                              data.PressEventCamera(), local);
}

void SwipeController::OnBeginDrag(const PointerEventData& data) {
    if (_transitioning || SwipeLocked || !_hasValidSetup) return;
    _isDragging = true;
    _startDragIndex = _currentIndex;
    _startDragX = data.Position.x;
    _startDragTime = GetGameObject().GetEngine().Loop().GetTime().Time;
    _dragStartEvent->OnNext(Platform::Unit{});
    // Gives the first OnDrag a point to measure its movement from.
    ToParentLocal(data, _dragLocalPrev);
}

void SwipeController::OnDrag(const PointerEventData& data) {
    if (!_isDragging || !_hasValidSetup) return;
    Vector2 local;
    if (!ToParentLocal(data, local)) return;
    _currentOffset += local.x - _dragLocalPrev.x;
    _dragLocalPrev = local;
    const float step = PageStep();
    // The row cannot be pulled past the first or the last page.
    _currentOffset = std::clamp(_currentOffset, -step * static_cast<float>(std::max(PanelCount() - 1, 0)), 0.0f);
    const float target = TargetOffset();
    // An allowance of exactly 0 pins the row at the current page on that side. An unset allowance,
    // or one with pages left, sets no bound here.
    const float upper = MaxLeftIndexOffset && *MaxLeftIndexOffset == 0.0f ? target : std::numeric_limits<float>::infinity();
    const float lower =
        MaxRightIndexOffset && *MaxRightIndexOffset == 0.0f ? target : -std::numeric_limits<float>::infinity();
    if (_currentOffset > upper || _currentOffset < lower) {
        _currentOffset = _currentOffset > upper ? upper : lower;
        PlacePanels();
        return;
    }
    // Halves go to the even page (the default rounding mode), as the engine's rounding does.
    const int rounded = step <= 0.0f ? 0 : static_cast<int>(std::nearbyint(_currentOffset / step));
    if (rounded != _currentIndex) {
        // Going from page 0 to page 1 gives 0 - (-1) = 1, which adds one page to the left
        // allowance and takes one from the right.
        const int change = _currentIndex - rounded;
        if (MaxLeftIndexOffset) *MaxLeftIndexOffset += static_cast<float>(change);
        if (MaxRightIndexOffset) *MaxRightIndexOffset -= static_cast<float>(change);
        // Subscribers run before the new index is stored, so CurrentPage() still returns the old
        // page inside them.
        _indexOffset->OnNext(change);
    }
    _currentIndex = rounded;
}

void SwipeController::OnEndDrag(const PointerEventData& data) {
    const bool wasDragging = _isDragging;
    // A row already resting on its page would never cross the threshold in Update, so the end
    // event is sent from here.
    if (wasDragging && std::abs(TargetOffset() - _currentOffset) < TRANSITION_DISTANCE_THRESHOLD) Arrive();
    _isDragging = false;
    // A drag that was refused at its start (locked, gliding, inert pager) turns no page either.
    if (!wasDragging) return;
    const double now = GetGameObject().GetEngine().Loop().GetTime().Time;
    // Only a short drag that ended on its starting page counts as a flick. Otherwise the page
    // reached by dragging stands.
    if (now - _startDragTime >= FAST_DRAG_TIME_THRESHOLD || _currentIndex != _startDragIndex) return;
    // Positive when the pointer moved left, which leads to the next page. From x 500 to 420 the
    // travel is 80, and stored index -1 becomes -2.
    const float travel = _startDragX - data.Position.x;
    if ((travel < 0.0f && _leftLocked) || (travel >= 0.0f && _rightLocked)) return;
    const int last = std::max(PanelCount() - 1, 0);
    _currentIndex = std::clamp(_currentIndex + (travel >= 0.0f ? -1 : 1), -last, 0);
}

}  // namespace VMR::Core::Scenes::Common::Swipe
