/*
 * Declares the pager component and the observables through which other code follows it. Callers
 * choose pages with plain, non-negated numbers, while the private state holds the negated index
 * and the offset that Update moves towards it. SetIndex changes the target and lets the row glide,
 * whereas JumpToIndex also moves the row at once and sends no end event.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class Camera;
class Graphic;
class PointerEventData;
class RectTransform;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Common::Swipe {

// A horizontal pager over equally wide sibling panels. The row follows the pointer while dragging and
// the page changes as soon as it passes half a page; on release it glides to the page, and a quick
// flick that did not change the page turns one. Pages are stored negated (page p is -p), so the target
// offset of the current page is width x stored index x spacing.
class SwipeController : public Platform::Behaviour {
public:
    static constexpr std::string_view LOG = "SwipeController";
    // A drag must last less than this, on the engine loop's clock, to count as a flick.
    static constexpr float FAST_DRAG_TIME_THRESHOLD = 0.3f;
    static constexpr float SWIPE_SPEED = 15.0f;
    // In the same units as the offset. It decides both when a glide is over and when input is
    // accepted again.
    static constexpr float TRANSITION_DISTANCE_THRESHOLD = 0.25f;

    SwipeController() = default;
    SwipeController(const SwipeController& other);
    ~SwipeController() override;

    // Editor-set.
    bool TransmitClick = false;
    // The order is the page order, and the panels must share one parent.
    std::vector<Platform::Handle<Platform::RectTransform>> Panels;
    // A factor on the panel width: with a width of 800, 1.25 puts the panels 1000 apart and leaves
    // a gap of 200.
    float NormalizedSpacing = 1.0f;
    Platform::Handle<Platform::Graphic> TouchHandle;
    int StartIndex = 0;
    Platform::Handle<Platform::Button> NextButton;
    Platform::Handle<Platform::Button> PrevButton;

    // Refuses new presses and drags, but a drag already under way goes on.
    bool SwipeLocked = false;
    // Pages that may still be dragged to on each side, or unset for no limit. OnDrag updates both
    // as pages pass, so a drag to a later page lowers the right one and raises the left one.
    std::optional<float> MaxLeftIndexOffset;
    std::optional<float> MaxRightIndexOffset;

    bool IsDragging() const { return _isDragging; }
    bool HasValidSetup() const { return _hasValidSetup; }
    // The page shown (not negated).
    int CurrentPage() const { return -_currentIndex; }
    float CurrentOffset() const { return _currentOffset; }

    void JumpToIndex(int index);
    void SetIndex(int index);
    void OffsetIndex(int offset);
    void MoveToTargetOffset();
    // Hides the previous button and blocks flicks to the previous page. Dragging is limited by
    // MaxLeftIndexOffset instead.
    void LockSwipeToLeft(bool leftLock);
    void LockSwipeToRight(bool rightLock);
    void TransferPanelFromLeftToRight(int count);
    void TransferPanelFromRightToLeft(int count);
    int GetIndexOfPanel(const Platform::RectTransform* panel) const;
    void OnNextButtonClick();
    void OnPrevButtonClick();

    Platform::Observable<Platform::Unit> ClickEvent() const { return _clickEvent->AsObservable(); }
    Platform::Observable<Platform::Unit> DragStartEvent() const { return _dragStartEvent->AsObservable(); }
    Platform::Observable<int> SwipeEndEvent() const { return _swipeEndEvent->AsObservable(); }
    Platform::Observable<Platform::Unit> UpDuringSwipeEvent() const { return _upDuringSwipeEvent->AsObservable(); }
    // Sent during a drag each time the nearest page changes, unlike SwipeEndEvent, which waits
    // until the row has come to rest.
    Platform::Observable<int> IndexOffset() const { return _indexOffset->AsObservable(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    float PanelWidth() const;
    float PageStep() const { return PanelWidth() * NormalizedSpacing; }
    // The position at which the current page is in view; it shifts at once when the index or the
    // panel width changes.
    float TargetOffset() const { return PageStep() * static_cast<float>(_currentIndex); }
    int PanelCount() const { return static_cast<int>(Panels.size()); }
    void CheckSetup();
    void PlacePanels();
    void Arrive();
    void OnPress(const Platform::PointerEventData& data);
    void OnRelease(const Platform::PointerEventData& data);
    void OnBeginDrag(const Platform::PointerEventData& data);
    void OnDrag(const Platform::PointerEventData& data);
    void OnEndDrag(const Platform::PointerEventData& data);
    bool ToParentLocal(const Platform::PointerEventData& data, Platform::Vector2& local) const;

    float _currentOffset = 0.0f;
    // Zero or negative: between -(panel count - 1) and 0.
    int _currentIndex = 0;
    int _startDragIndex = 0;
    // A screen position, unlike _dragLocalPrev, which is in the parent's space.
    float _startDragX = 0.0f;
    double _startDragTime = 0.0;
    bool _leftLocked = false;
    bool _rightLocked = false;
    // The stored index at the last accepted press or button click, used as the base for the end
    // event's page count.
    int _pointerDownIndex = 0;
    // Refreshed by Update, so handlers see the state of the latest frame.
    bool _transitioning = false;
    bool _isDragging = false;
    Platform::Handle<Platform::RectTransform> _panelsParentRect;
    Platform::Vector2 _dragLocalPrev;
    bool _hasValidSetup = false;
    Platform::CompositeDisposable _disposables;
    uint64_t _nextListener = 0;
    uint64_t _prevListener = 0;

    std::unique_ptr<Platform::Subject<Platform::Unit>> _clickEvent = std::make_unique<Platform::Subject<Platform::Unit>>();
    std::unique_ptr<Platform::Subject<Platform::Unit>> _dragStartEvent =
        std::make_unique<Platform::Subject<Platform::Unit>>();
    std::unique_ptr<Platform::Subject<int>> _swipeEndEvent = std::make_unique<Platform::Subject<int>>();
    std::unique_ptr<Platform::Subject<Platform::Unit>> _upDuringSwipeEvent =
        std::make_unique<Platform::Subject<Platform::Unit>>();
    std::unique_ptr<Platform::Subject<int>> _indexOffset = std::make_unique<Platform::Subject<int>>();
};

}  // namespace VMR::Core::Scenes::Common::Swipe
