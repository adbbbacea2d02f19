/*
 * Runs a horizontal row of items that centres the selected one and scales the others down with
 * distance. Build creates the objects, Start connects the buttons, and CollectItems gathers the
 * shown children and picks a mode: a row narrower than the viewport is left to the ScrollRect, a
 * wider one is moved here through _currentPosition and loops by carrying end items across.
 * Buttons, clicks and drags change the position or begin a centring move, which Update carries out
 * before scaling. AddItem and Clear mark the row as changed, to be gathered again later.
 */
#include "ui/widgets/CarouselController.h"

#include <cmath>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventData.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/ScrollRect.h"
#include "ui/Clickable.h"

namespace VMR::Core::Scenes::Common::UI {

using namespace Platform;

CarouselController::~CarouselController() { _subscriptions.Dispose(); }

CarouselController& CarouselController::Build(RectTransform& viewport, float gap, Button& previous, Button& next) {
    viewport.GetGameObject().AddComponent<RectMask2D>();
    RectTransform& row = RectTransform::Create("Row", viewport);
    // Stretched over the viewport with no extra size, so RowWidth gives the width of the view
    // rather than of the items, and half of it is the centre they are measured against.
    row.SetAnchors({0, 0}, {1, 1});
    row.SetSizeDelta({0, 0});
    row.SetPivot({0, 0.5f});
    auto& layout = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    layout.SetSpacing(gap);
    layout.SetChildAlignment(TextAnchor::MiddleLeft);
    // The layout places the items but leaves their sizes alone; CollectItems reads the width back
    // from the first one.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    auto& scroll = viewport.GetGameObject().AddComponent<ScrollRect>();
    scroll.SetViewport(&viewport);
    scroll.SetContent(&row);
    scroll.SetVertical(false);
    auto& carousel = viewport.GetGameObject().AddComponent<CarouselController>();
    carousel.SetParts({&scroll, &viewport, &layout, &previous, &next});
    return carousel;
}

RectTransform* CarouselController::Row() const {
    auto* layout = _parts.Layout.Get();
    return layout ? layout->GetRectTransform() : nullptr;
}

// Both readings are 0 until Start has found the row.
float CarouselController::RowWidth() const { return _layoutRect ? _layoutRect->GetRect().width : 0.0f; }
float CarouselController::RowX() const { return _layoutRect ? _layoutRect->AnchoredPosition().x : 0.0f; }

void CarouselController::Start() {
    // A second start must not subscribe again, or one click would move two steps. The layout check
    // comes before the subscriptions, so a retry from Update cannot double them either.
    if (std::exchange(_started, true)) return;
    auto* layout = _parts.Layout.Get();
    if (!layout) return;
    _layoutRect = &static_cast<RectTransform&>(layout->GetGameObject().GetTransform());
    if (auto* previous = _parts.PreviousButton.Get())
        _subscriptions.Add(previous->OnClickAsObservable().Subscribe([this](const Unit&) { Select(_selectedIndex - 1); }));
    if (auto* next = _parts.NextButton.Get())
        _subscriptions.Add(next->OnClickAsObservable().Subscribe([this](const Unit&) { Select(_selectedIndex + 1); }));
    CollectItems();
}

void CarouselController::CollectItems() {
    _collectPending = false;
    // Cleared together with the list, since each handler has captured an index into it.
    _itemSubscriptions.Clear();
    _items.clear();
    _selectedItem = {};
    if (!_layoutRect) return;
    auto* layout = _parts.Layout.Get();
    // Items added while the row was hidden have not been placed yet; the first frame measures them.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*_layoutRect);
    const Transform& row = *_layoutRect;
    for (int child = 0; child < row.ChildCount(); ++child) {
        auto& item = static_cast<RectTransform&>(row.GetChild(child));
        // Items cleared this frame are still children until the frame ends.
        if (!item.GetGameObject().ActiveInHierarchy() || item.GetGameObject().IsDestroyPending()) continue;
        // Counts the gathered items, not the children: if the first child is hidden, the second
        // gets index 0.
        const int index = static_cast<int>(_items.size());
        if (auto* clickable = item.GetGameObject().GetComponent<Core::UI::Clickable>())
            _itemSubscriptions.Add(clickable->LeftClickEvent().Subscribe([this, index](const Core::UI::ClickEvent&) { SelectAndCenter(index); }));
        _items.emplace_back(&item);
    }
    if (_items.empty() || !layout) return;
    const int count = static_cast<int>(_items.size());
    // The selection survives a new gathering where it can: index 4 with three items left becomes
    // 2.
    _selectedIndex = Mathf::Clamp(_selectedIndex, 0, count - 1);
    // The first item's width stands for all of them in the wrapping step and the scaling, so items
    // are taken to be equally wide.
    _thumbnailWidth = _items.front()->GetRect().width;
    _gap = layout->Spacing();
    // The two ends are indices into _items, whose order stays fixed while the siblings in the row
    // rotate.
    _leftMostIndex = 0;
    _rightMostIndex = count - 1;
    _isCentering = false;
    // An even row has no middle item: it starts half an item off so one of the two middle ones centres.
    _currentPosition = _targetPosition = count % 2 == 0 ? _thumbnailWidth * 0.5f : 0.0f;
    const float viewportWidth = _parts.Viewport ? _parts.Viewport->GetRect().width : 0.0f;
    // Counts one gap per item: three items of 100 with a gap of 10 make 330 and scroll in a view
    // of 400, while five make 550 and are moved by this class.
    _scrollControlsDragging = (_thumbnailWidth + _gap) * static_cast<float>(count) < viewportWidth;
    // Switched off in the other mode, so that two movers do not compete for the row's position.
    if (auto* scroll = _parts.ScrollRect.Get()) scroll->SetEnabled(_scrollControlsDragging);
}

void CarouselController::CollectIfPending() {
    // A hidden row has no shown items to gather: it waits until it shows.
    if (_collectPending && _started && _layoutRect && GetGameObject().ActiveInHierarchy()) CollectItems();
}

// Keeps the item in _listItem, which scaling and snapping walk. It is not parented here:
// CollectItems finds it only if it is a child of the row.
void CarouselController::AddItem(RectTransform& item, int index) {
    if (auto* clickable = item.GetGameObject().GetComponent<Core::UI::Clickable>())
        _subscriptions.Add(clickable->LeftClickEvent().Subscribe([this, index](const Core::UI::ClickEvent&) { _focusItemEvent.OnNext(index); }));
    _listItem.emplace_back(&item);
    // Added after the start: taken in at the next frame or selection.
    _collectPending = true;
}

void CarouselController::Clear() {
    for (auto& item : _listItem)
        if (auto* rect = item.Get()) Destroy(rect->GetGameObject());
    _listItem.clear();
    // Keyed by item, so the entries must go with the items they belong to.
    _scaleVelocities.clear();
    _collectPending = true;
}

void CarouselController::Select(int index) {
    CollectIfPending();
    if (_items.empty()) return;
    const int count = static_cast<int>(_items.size());
    // Steps past an end wrap round: with five items, -1 becomes 4 and 5 becomes 0. An index
    // further out lands on the same ends, so 7 also becomes 0.
    if (index < 0) index = count - 1;
    else if (index >= count) index = 0;
    SelectAndCenter(index);
}

void CarouselController::SelectAndCenter(int index) {
    const int count = static_cast<int>(_items.size());
    if (count == 0) return;
    index = Mathf::Clamp(index, 0, count - 1);
    RectTransform* item = _items[static_cast<size_t>(index)].Get();
    if (item && item == _selectedItem.Get() && _currentPosition - _targetPosition < 5.0f) {
        _focusItemEvent.OnNext(_selectedIndex);
        return;
    }
    _selectedIndex = index;
    // Observers run here, after the index has changed and before the start and target of the move
    // are set.
    _focusItemEvent.OnNext(index);
    _selectedItem = Handle<RectTransform>(item);
    _moveTimer = 0;
    _isCentering = true;
    // The two modes use different scales: a normalized scroll position from 0 to 1 here, the row's
    // own units below. With five items, index 2 gives a target of 0.5.
    if (_scrollControlsDragging) {
        auto* scroll = _parts.ScrollRect.Get();
        _initialPosition = scroll ? scroll->HorizontalNormalizedPosition() : 0.0f;
        // A single item has nowhere to go but the start.
        _targetPosition = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
        // Off during the move, so the ScrollRect does not act on the position at the same time;
        // Update turns it on again at the end.
        if (scroll) scroll->SetEnabled(false);
    } else {
        _initialPosition = _currentPosition;
        // Solves row position plus item position equals the centre: in a view of 400, an item at
        // 350 gives -150, and -150 + 350 is 200.
        _targetPosition = RowWidth() * 0.5f - (item ? item->AnchoredPosition().x : 0.0f);
    }
}

void CarouselController::Update() {
    // The first frame the carousel runs, whatever became of a start made while its panel was hidden.
    if (!_started || (_items.empty() && !_layoutRect)) {
        // Reset so that Start passes its own guard; it repeats each frame until a layout is found.
        _started = false;
        Start();
    }
    if (!_layoutRect) return;
    CollectIfPending();
    const float deltaTime = static_cast<float>(Time::DeltaTime());
    if (_isDragging) LayoutRebuilder::MarkLayoutForRebuild(*_layoutRect);
    if (!_scrollControlsDragging && !_items.empty()) {
        // Shows the position left by the last frame's input and motion. Centring and slowing
        // further down change the value for the next frame.
        _layoutRect->SetAnchoredPosition({_currentPosition, 0});
        const float rowWidth = RowWidth();
        // An edge is the sum of row position, item position and rect edge: -50, 480 and -50 give
        // 380, not yet past the 390 of a 400 wide view with a gap of 10, so that item stays where
        // it is.
        auto* right = _items[static_cast<size_t>(_rightMostIndex)].Get();
        auto* left = _items[static_cast<size_t>(_leftMostIndex)].Get();
        // An end item moves across only when it has left the view and the other end has room for it: a
        // row much wider than the view keeps both ends out of it, and would otherwise swap them back and
        // forth every frame.
        if (right && left && _currentPosition + right->AnchoredPosition().x + right->GetRect().XMin() > rowWidth - _gap &&
            _currentPosition + left->AnchoredPosition().x + left->GetRect().XMin() > _gap)
            MoveRightMostToLeft();
        else if (right && left && _currentPosition + left->AnchoredPosition().x + left->GetRect().XMax() < _gap &&
                 _currentPosition + right->AnchoredPosition().x + right->GetRect().XMax() < rowWidth - _gap)
            MoveLeftMostToRight();
    }
    if (_isCentering) {
        _moveTimer += deltaTime;
        // Clamped after the curve, so a curve that overshoots cannot carry the row past its
        // target.
        const float t = Mathf::Clamp01(_tuning.CenteringCurve.Evaluate(_moveTimer / TIME_TO_CENTER));
        if (_scrollControlsDragging) {
            auto* scroll = _parts.ScrollRect.Get();
            if (scroll) scroll->SetHorizontalNormalizedPosition(_initialPosition + (_targetPosition - _initialPosition) * t);
            if (_moveTimer > TIME_TO_CENTER) {
                _isCentering = false;
                if (scroll) scroll->SetEnabled(true);
            }
        } else if (_moveTimer < TIME_TO_CENTER) {
            _currentPosition = _initialPosition + (_targetPosition - _initialPosition) * t;
        } else {
            _isCentering = false;
        }
    } else if (!_scrollControlsDragging) {
        if (_isDragging) {
            // Measured in units per second from what OnDrag moved since the last frame. A frame of
            // zero length keeps the earlier value instead of dividing by zero.
            if (deltaTime > 0) _dragVelocity = (_currentPosition - _previousPosition) / deltaTime;
            _previousPosition = _currentPosition;
        } else {
            _moveTimer += deltaTime;
            if (_moveTimer < DECELERATION_TIME) {
                // The carry shrinks evenly to nothing over the slowdown: a velocity of 20 moves
                // the row by 10 in a frame halfway through.
                const float step = _dragVelocity * (1.0f - Mathf::Clamp01(_moveTimer / DECELERATION_TIME));
                _currentPosition += step;
                if (std::fabs(step) < MIN_VELOCITY) {
                    // Set before the snap, which restarts the timer if it begins a centring move;
                    // if it begins none, the slowdown stays ended.
                    _moveTimer = DECELERATION_TIME;
                    SnapToNearest();
                }
            }
        }
    }
    // Runs last, when the end items have been moved across and the row has its position for this
    // frame.
    ScaleItems(deltaTime);
}

// Picks the item nearest to the centre of the view and centres it. With the centre at 200 and
// items showing at 90, 210 and 330, the distances are 110, 10 and 130, so the second wins.
void CarouselController::SnapToNearest() {
    if (_listItem.empty()) return;
    const float centre = RowWidth() * 0.5f;
    int winner = -1;
    float best = 0;
    for (size_t i = 0; i < _listItem.size(); ++i) {
        const auto* item = _listItem[i].Get();
        if (!item) continue;
        const float distance = std::fabs(item->AnchoredPosition().x + RowX() - centre);
        // Strictly nearer only: of two at the same distance the one added first wins.
        if (winner < 0 || distance < best) {
            winner = static_cast<int>(i);
            best = distance;
        }
    }
    // The winner's place in _listItem is used as an index into _items, so this relies on both
    // lists having the same order.
    if (winner >= 0) SelectAndCenter(winner);
    if (auto* scroll = _parts.ScrollRect.Get()) scroll->StopMovement();
    _dragVelocity = 0;
}

// Carries the last item to the front and shifts the row back by one item and gap, the distance by
// which the new first sibling pushes the others along.
void CarouselController::MoveRightMostToLeft() {
    const float step = _thumbnailWidth + _gap;
    const int count = static_cast<int>(_items.size());
    _items[static_cast<size_t>(_rightMostIndex)]->SetAsFirstSibling();
    _currentPosition -= step;
    // Start and target shift too, so a running centring move goes on unbroken: halfway from 0 to
    // -100 is -50, and after a step of 110, halfway from -110 to -210 is -160.
    _initialPosition -= step;
    _targetPosition -= step;
    // The jump keeps the row where it is on screen, so it is no motion of the drag.
    _previousPosition -= step;
    _layoutRect->SetAnchoredPosition({_currentPosition, 0});
    // With five items in their first order, item 4 becomes the left end and item 3 the right end.
    _leftMostIndex = _rightMostIndex;
    _rightMostIndex = _rightMostIndex == 0 ? count - 1 : _rightMostIndex - 1;
}

// Mirror of MoveRightMostToLeft: the first item goes to the back and every stored position grows
// by one step. From the first order, item 0 becomes the right end and item 1 the left end.
void CarouselController::MoveLeftMostToRight() {
    const float step = _thumbnailWidth + _gap;
    const int count = static_cast<int>(_items.size());
    _items[static_cast<size_t>(_leftMostIndex)]->SetAsLastSibling();
    _currentPosition += step;
    _initialPosition += step;
    _targetPosition += step;
    _previousPosition += step;
    _layoutRect->SetAnchoredPosition({_currentPosition, 0});
    _rightMostIndex = _leftMostIndex;
    _leftMostIndex = _leftMostIndex == count - 1 ? 0 : _leftMostIndex + 1;
}

void CarouselController::ScaleItems(float deltaTime) {
    // The width check also guards the division below.
    if (_listItem.empty() || _thumbnailWidth <= 0) return;
    const float centre = RowWidth() * 0.5f;
    for (auto& handle : _listItem) {
        auto* item = handle.Get();
        if (!item) continue;
        const float distance = std::fabs(RowX() + item->AnchoredPosition().x - centre);
        // Falls from 1 at the centre to 0 at one and a half item widths: for items 100 wide, a
        // distance of 75 gives 0.5, midway between the two scales.
        const float t = Mathf::Clamp01(1.0f - distance / (1.5f * _thumbnailWidth));
        const float target = _tuning.SmallerScaleItem + (_tuning.BiggerScaleItem - _tuning.SmallerScaleItem) * t;
        // A reference into the map, as SmoothDamp needs its velocity from one frame to the next;
        // an item's first lookup creates it at 0.
        float& velocity = _scaleVelocities[item];
        const float scale = Mathf::SmoothDamp(item->LocalScale().x, target, velocity, 0.1f, deltaTime);
        item->SetLocalScale({scale, scale, scale});
    }
}

// Sets the scales at once, without the smoothing of ScaleItems: full size for the selected item,
// the midpoint for its neighbours and the small size for the rest.
void CarouselController::ScaleItem(int selectedIndex) {
    const int count = static_cast<int>(_listItem.size());
    if (count == 0) return;
    const float halfway = (_tuning.BiggerScaleItem + _tuning.SmallerScaleItem) * 0.5f;
    const auto set = [this](int index, float scale) {
        if (auto* item = _listItem[static_cast<size_t>(index)].Get()) item->SetLocalScale({scale, scale, scale});
    };
    // All items are made small first, so the larger scales set afterwards are not overwritten.
    for (int i = 0; i < count; ++i) set(i, _tuning.SmallerScaleItem);
    if (selectedIndex >= 0 && selectedIndex < count) set(selectedIndex, _tuning.BiggerScaleItem);
    // Adding the count before the second remainder keeps the result from going negative: with five
    // items and index 0, -1 becomes 4. A single item is its own neighbour and is skipped below.
    const int previous = ((selectedIndex - 1) % count + count) % count;
    const int next = ((selectedIndex + 1) % count + count) % count;
    if (previous != selectedIndex) set(previous, halfway);
    if (next != selectedIndex) set(next, halfway);
    if (_layoutRect) LayoutRebuilder::ForceRebuildLayoutImmediate(*_layoutRect);
}

// Pressing stops a glide, and the position is noted so that earlier motion does not count towards
// the new drag's velocity.
void CarouselController::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (!eventData.IsLeftButton()) return;
    _dragVelocity = 0;
    _previousPosition = _currentPosition;
}

void CarouselController::OnBeginDrag(PointerEventData& eventData) {
    // A drag refused here stays refused, because OnDrag and OnEndDrag both require _isDragging.
    if (!eventData.IsLeftButton() || _scrollControlsDragging || _isCentering) return;
    _isDragging = true;
    if (auto* viewport = _parts.Viewport.Get())
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewport, eventData.Position, eventData.PressEventCamera(), _lastDragPosition);
}

void CarouselController::OnDrag(PointerEventData& eventData) {
    if (!eventData.IsLeftButton() || _scrollControlsDragging || !_isDragging) return;
    auto* viewport = _parts.Viewport.Get();
    Vector2 local;
    // Measured in the viewport's local units rather than in screen pixels, so the row follows the
    // pointer at any canvas scale. If the conversion fails, the row and the last point stay as
    // they were.
    if (!viewport || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewport, eventData.Position, eventData.PressEventCamera(), local)) return;
    _currentPosition += local.x - _lastDragPosition.x;
    _lastDragPosition = local;
}

void CarouselController::OnEndDrag(PointerEventData& eventData) {
    if (!eventData.IsLeftButton() || _scrollControlsDragging || !_isDragging) return;
    // Restarts the timer from which Update measures the slowdown.
    _moveTimer = 0;
    _isDragging = false;
    // The last frame's displacement carries the row on.
    _dragVelocity = Mathf::Clamp(_dragVelocity * static_cast<float>(Time::DeltaTime()), -MAX_VELOCITY, MAX_VELOCITY);
}

}  // namespace VMR::Core::Scenes::Common::UI
