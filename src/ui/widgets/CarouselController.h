#pragma once

#include <map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector2.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/ui/EventHandlers.h"

namespace VMR::Platform {
class Button;
class HorizontalLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Common::UI {

// A horizontal row of items browsed by dragging: the row glides on after a drag, slows down and snaps the
// item nearest the centre into the centre, which becomes the selected item. Items grow as they near the
// centre. When every item fits in the viewport the scroll view drags the row and the carousel only
// centres the selection; otherwise the row is endless, items moving from one end to the other as they
// leave the view.
class CarouselController : public Platform::Behaviour,
                           public Platform::IInitializePotentialDragHandler,
                           public Platform::IBeginDragHandler,
                           public Platform::IEndDragHandler,
                           public Platform::IDragHandler {
public:
    // Row units per frame handed from a drag to the inertia, at most.
    static constexpr float MAX_VELOCITY = 13.0f;
    static constexpr float MIN_VELOCITY = 0.8f;
    static constexpr float TIME_TO_CENTER = 0.5f;
    static constexpr float DECELERATION_TIME = 1.0f;

    struct Parts {
        Platform::Handle<Platform::ScrollRect> ScrollRect;
        Platform::Handle<Platform::RectTransform> Viewport;
        // The row: its children are the items, placed left to right with the group's spacing.
        Platform::Handle<Platform::HorizontalLayoutGroup> Layout;
        Platform::Handle<Platform::Button> PreviousButton;
        Platform::Handle<Platform::Button> NextButton;
    };
    struct Tuning {
        Platform::AnimationCurve CenteringCurve = Platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
        float BiggerScaleItem = 1.3f;
        float SmallerScaleItem = 1.0f;
    };

    // Lays out a carousel over `viewport` as the screens build it: a masked viewport taking the drags, a
    // row inside it that places its items left to right `gap` apart, a horizontal scroll view.
    static CarouselController& Build(Platform::RectTransform& viewport, float gap, Platform::Button& previous,
                                     Platform::Button& next);

    CarouselController() = default;
    CarouselController(const CarouselController&) = delete;
    ~CarouselController() override;
    void SetParts(Parts parts) { _parts = std::move(parts); }
    void SetTuning(Tuning tuning) { _tuning = std::move(tuning); }

    // The index of the item that becomes, or stays, selected; also a click on an added item.
    Platform::Observable<int> FocusItemEvent() const { return _focusItemEvent.AsObservable(); }

    // Items are added in the order of the row; those added after the start are taken in at the next
    // frame, or at once by a selection.
    void AddItem(Platform::RectTransform& item, int index);
    // Destroys the added items.
    void Clear();
    // Below 0 selects the last item, past the last the first.
    void Select(int index);
    void ScrollToSelected() { SelectAndCenter(_selectedIndex); }
    // At once, without smoothing: the selected item big, its two neighbours halfway.
    void ScaleItem(int selectedIndex);

    void OnInitializePotentialDrag(Platform::PointerEventData& eventData) override;
    void OnBeginDrag(Platform::PointerEventData& eventData) override;
    void OnEndDrag(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;

    int SelectedIndex() const { return _selectedIndex; }
    // The row the items are placed in.
    Platform::RectTransform* Row() const;
    bool IsFitMode() const { return _scrollControlsDragging; }
    bool IsCentering() const { return _isCentering; }
    bool IsDragging() const { return _isDragging; }
    float CurrentPosition() const { return _currentPosition; }
    float TargetPosition() const { return _targetPosition; }
    float DragVelocity() const { return _dragVelocity; }
    int ItemCount() const { return static_cast<int>(_items.size()); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override {
        _subscriptions.Dispose();
        _itemSubscriptions.Dispose();
    }

private:
    // Gathers the row's shown items and places the row for them.
    void CollectItems();
    void CollectIfPending();
    void SelectAndCenter(int index);
    void SnapToNearest();
    void MoveRightMostToLeft();
    void MoveLeftMostToRight();
    void ScaleItems(float deltaTime);
    float RowWidth() const;
    float RowX() const;

    Parts _parts;
    Tuning _tuning;
    Platform::RectTransform* _layoutRect = nullptr;
    std::vector<Platform::Handle<Platform::RectTransform>> _items;
    std::vector<Platform::Handle<Platform::RectTransform>> _listItem;
    int _selectedIndex = 0;
    Platform::Handle<Platform::RectTransform> _selectedItem;
    int _leftMostIndex = 0;
    int _rightMostIndex = 0;
    float _currentPosition = 0;
    float _initialPosition = 0;
    float _targetPosition = 0;
    float _moveTimer = 0;
    float _dragVelocity = 0;
    float _previousPosition = 0;
    Platform::Vector2 _lastDragPosition;
    float _thumbnailWidth = 0;
    float _gap = 0;
    bool _scrollControlsDragging = false;
    bool _isDragging = false;
    bool _isCentering = false;
    bool _started = false;
    bool _collectPending = false;
    std::map<const Platform::RectTransform*, float> _scaleVelocities;
    Platform::Subject<int> _focusItemEvent;
    Platform::CompositeDisposable _subscriptions;
    Platform::CompositeDisposable _itemSubscriptions;
};

}  // namespace VMR::Core::Scenes::Common::UI
