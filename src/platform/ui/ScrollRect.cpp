/*
 * Moves a content rectangle within a view by drag, wheel, scrollbar or code. Input handlers set
 * the content's anchored position at once; LateUpdate then adds glide and spring-back, measures
 * the drag's velocity, and refreshes the scrollbars and raises the value-changed event when
 * something differs from the data it last stored. Both bounds are kept in the view's local space
 * and go stale when the content moves, so UpdateBounds has to run before CalculateOffset. A drag
 * needs its begin callback first, because that records the points OnDrag measures from.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/EventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Scrollbar.h"

namespace VMR::Platform {

namespace {
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far content pulled past its bounds follows the pointer: less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    // A view without size would be divided by below.
    if (viewSize <= 0.0f) return 0.0f;
    // Rises ever more slowly towards viewSize without reaching it, and carries the sign of the
    // pull: 100 past the edge of a view of 200 gives 200 * (1 - 1 / 1.275), about 43.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}
}  // namespace

// Takes settings and references only. The listener ids stand for the original's registrations on
// the scrollbars, and velocity and drag state belong to its current gesture, so none of them is
// copied.
ScrollRect::ScrollRect(const ScrollRect& other)
    : UIBehaviour(other),
      _content(other._content),
      _viewport(other._viewport),
      _horizontal(other._horizontal),
      _vertical(other._vertical),
      _movementType(other._movementType),
      _elasticity(other._elasticity),
      _inertia(other._inertia),
      _decelerationRate(other._decelerationRate),
      _scrollSensitivity(other._scrollSensitivity),
      _horizontalScrollbar(other._horizontalScrollbar),
      _verticalScrollbar(other._verticalScrollbar) {}

// A scrollbar can outlive this object, so its listeners are taken off here; a bar that is already
// gone yields null.
ScrollRect::~ScrollRect() {
    if (Scrollbar* bar = _horizontalScrollbar.Get()) bar->OnValueChanged().RemoveListener(_horizontalListener);
    if (Scrollbar* bar = _verticalScrollbar.Get()) bar->OnValueChanged().RemoveListener(_verticalListener);
}

// Covers the four handles the copy constructor takes over, which in a copy start out naming the
// original's objects.
void ScrollRect::RemapReferences(const ReferenceMap& map) {
    map.Remap(_content);
    map.Remap(_viewport);
    map.Remap(_horizontalScrollbar);
    map.Remap(_verticalScrollbar);
}

RectTransform& ScrollRect::ViewRect() const {
    if (RectTransform* viewport = _viewport.Get()) return *viewport;
    // Without a viewport, or once it has been destroyed, the object's own rectangle serves as the
    // view.
    return RectRef();
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    // The old bar's listener goes before the handle is replaced, as the id means something only to
    // that bar.
    if (Scrollbar* bar = _horizontalScrollbar.Get()) bar->OnValueChanged().RemoveListener(_horizontalListener);
    _horizontalScrollbar = Handle<Scrollbar>(scrollbar);
    // Zero marks that no listener is registered, which lets ListenToScrollbars add one to the new
    // bar. While disabled, that waits for OnEnable.
    _horizontalListener = 0;
    if (IsActiveAndEnabled()) ListenToScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    if (Scrollbar* bar = _verticalScrollbar.Get()) bar->OnValueChanged().RemoveListener(_verticalListener);
    _verticalScrollbar = Handle<Scrollbar>(scrollbar);
    _verticalListener = 0;
    if (IsActiveAndEnabled()) ListenToScrollbars();
}

void ScrollRect::ListenToScrollbars() {
    // The listeners hold a handle instead of this, so a call that comes after the object's end
    // does nothing.
    Handle<ScrollRect> self(this);
    // The check for zero lets this run repeatedly without registering twice; setting one bar
    // passes through here for both.
    if (Scrollbar* bar = _horizontalScrollbar.Get(); bar && _horizontalListener == 0) {
        _horizontalListener = bar->OnValueChanged().AddListener([self](float value) {
            if (ScrollRect* alive = self.Get()) alive->SetNormalizedPosition(value, 0);
        });
    }
    if (Scrollbar* bar = _verticalScrollbar.Get(); bar && _verticalListener == 0) {
        _verticalListener = bar->OnValueChanged().AddListener([self](float value) {
            if (ScrollRect* alive = self.Get()) alive->SetNormalizedPosition(value, 1);
        });
    }
}

void ScrollRect::OnEnable() { ListenToScrollbars(); }

void ScrollRect::OnDisable() {
    if (Scrollbar* bar = _horizontalScrollbar.Get()) bar->OnValueChanged().RemoveListener(_horizontalListener);
    if (Scrollbar* bar = _verticalScrollbar.Get()) bar->OnValueChanged().RemoveListener(_verticalListener);
    // Cleared so that the next OnEnable registers again; the lines below end any gesture and
    // glide, so neither resumes then.
    _horizontalListener = 0;
    _verticalListener = 0;
    _dragging = false;
    _scrolling = false;
    _velocity = Vector2::Zero();
}

ScrollRect::Bounds2 ScrollRect::ContentBoundsInView() const {
    const RectTransform* content = _content.Get();
    if (!content) return {};
    const RectTransform& view = ViewRect();
    // Starting from inverted infinities makes the first corner replace both limits.
    Vector2 min(Mathf::Infinity, Mathf::Infinity);
    Vector2 max(-Mathf::Infinity, -Mathf::Infinity);
    for (const Vector3& corner : content->GetWorldCorners()) {
        // Going through world space brings the content's own scale and rotation into its bounds.
        const Vector3 local = view.InverseTransformPoint(corner);
        min = {std::min(min.x, local.x), std::min(min.y, local.y)};
        max = {std::max(max.x, local.x), std::max(max.y, local.y)};
    }
    return {(min + max) * 0.5f, max - min};
}

void ScrollRect::UpdateBounds() {
    const Rect view = ViewRect().GetRect();
    _viewBounds = {view.Center(), view.Size()};
    _contentBounds = ContentBoundsInView();
    const RectTransform* content = _content.Get();
    if (!content) return;

    // Content smaller than the view counts as the view's size, grown around its pivot.
    auto adjust = [&](Vector2& size, Vector2& centre) {
        const Vector2 pivot = content->Pivot();
        const Vector2 excess = _viewBounds.Size - size;
        if (excess.x > 0.0f) {
            // Shifts the centre so that the growth spreads by the pivot. For a view 300 high,
            // content 100 high and pivot y 1, the excess is 200: the centre drops by 100, the
            // height becomes 300 and the top edge stays put.
            centre.x -= excess.x * (pivot.x - 0.5f);
            size.x = _viewBounds.Size.x;
        }
        if (excess.y > 0.0f) {
            centre.y -= excess.y * (pivot.y - 0.5f);
            size.y = _viewBounds.Size.y;
        }
    };
    Vector2 size = _contentBounds.Size;
    Vector2 centre = _contentBounds.Center;
    adjust(size, centre);
    _contentBounds = {centre, size};
}

// The correction that would bring the content back over the view after a further move by delta;
// zero on an axis that is not scrolled or when movement is unrestricted. Reads the stored bounds,
// which must be current.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted) return offset;
    Vector2 min = _contentBounds.Min();
    Vector2 max = _contentBounds.Max();
    if (_horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        const float maxOffset = _viewBounds.Max().x - max.x;
        const float minOffset = _viewBounds.Min().x - min.x;
        // A gap at the left edge: with the view from 0 to 100 and content from 20 to 220, the
        // offset is -20. The small tolerance keeps rounding errors from counting as a gap.
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (_vertical) {
        min.y += delta.y;
        max.y += delta.y;
        const float maxOffset = _viewBounds.Max().y - max.y;
        const float minOffset = _viewBounds.Min().y - min.y;
        // Vertically the top edge is tested first, so a gap there takes precedence over one at the
        // bottom.
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = _content.Get();
    if (!content) return;
    const Vector2 current = content->AnchoredPosition();
    // An axis that is not scrolled keeps its position, whatever the caller worked out for it.
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    if (position != current) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.Button != InputButton::Left) return;
    // Halts a glide before any drag has begun.
    _velocity = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.Button != InputButton::Left || !IsActiveAndEnabled() || !_content) return;
    UpdateBounds();
    // Set first, because the conversion leaves its output alone when the ray misses the plane.
    _pointerStartLocalCursor = Vector2::Zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.Position,
                                                             eventData.PressEventCamera(), _pointerStartLocalCursor);
    _contentStartPosition = _content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.Button != InputButton::Left || !IsActiveAndEnabled() || !_content) return;
    Vector2 localCursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.Position,
                                                                  eventData.PressEventCamera(), localCursor)) {
        return;
    }
    UpdateBounds();
    // Measured from the start of the drag and not added up step by step, so rounding and the
    // rubber band leave no drift behind.
    Vector2 position = _contentStartPosition + (localCursor - _pointerStartLocalCursor);
    // The bounds describe the content where it stands now, so the move handed over is relative to
    // its current position.
    const Vector2 offset = CalculateOffset(position - _content->AnchoredPosition());
    position += offset;
    if (_movementType == MovementType::Elastic) {
        // Adding the offset put the content exactly at its edge; this gives back a damped part of
        // the overshoot. Pulled 100 too far over a view of 200, the offset is -100 and the content
        // ends about 43 past the edge.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, _viewBounds.Size.x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, _viewBounds.Size.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.Button != InputButton::Left) return;
    // The velocity is kept, and LateUpdate turns it into the glide.
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !_content) return;
    UpdateBounds();
    Vector2 delta = eventData.ScrollDelta;
    // Wheel up scrolls the content down.
    delta.y *= -1.0f;
    if (_vertical && !_horizontal) {
        // With one axis scrolled, the stronger wheel component drives it: a delta of 5 sideways
        // and 2 vertically moves a vertical list by 5.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (_horizontal && !_vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    // Makes LateUpdate spring back more gently this frame, after which it clears the flag.
    if (eventData.IsScrolling()) _scrolling = true;
    Vector2 position = _content->AnchoredPosition() + delta * _scrollSensitivity;
    // Clamped content is held at its edge right away; elastic content may overshoot here and is
    // drawn back by LateUpdate.
    if (_movementType == MovementType::Clamped) position += CalculateOffset(position - _content->AnchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.Get();
    if (!content) return;
    UpdateBounds();
    // Unscaled time, so scrolling does not slow down or stop with the game's time scale.
    const float deltaTime = static_cast<float>(GetGameObject().GetEngine().Loop().GetTime().UnscaledDeltaTime);
    Vector2 offset = CalculateOffset(Vector2::Zero());
    if (deltaTime > 0.0f) {
        // During a drag the pointer alone decides the position, and content at rest within its
        // bounds needs no work.
        if (!_dragging && (offset != Vector2::Zero() || _velocity != Vector2::Zero())) {
            Vector2 position = content->AnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (_movementType == MovementType::Elastic && At(offset, axis) != 0.0f) {
                    float speed = At(_velocity, axis);
                    const float smoothTime = _scrolling ? _elasticity * 3.0f : _elasticity;
                    const float current = At(content->AnchoredPosition(), axis);
                    // Springs towards the edge, with SmoothDamp carrying the speed over from frame
                    // to frame.
                    At(position, axis) =
                        Mathf::SmoothDamp(current, current + At(offset, axis), speed, smoothTime, deltaTime);
                    // A speed below one unit per second is dropped to zero, or the motion would
                    // creep on almost unseen.
                    if (std::abs(speed) < 1.0f) speed = 0.0f;
                    At(_velocity, axis) = speed;
                } else if (_inertia) {
                    // Raising the rate to the elapsed time makes the decay independent of the
                    // frame rate: at a rate of 0.5, a velocity of 200 is 100 after a second, be it
                    // 30 frames or 60.
                    At(_velocity, axis) *= std::pow(_decelerationRate, deltaTime);
                    if (std::abs(At(_velocity, axis)) < 1.0f) At(_velocity, axis) = 0.0f;
                    At(position, axis) += At(_velocity, axis) * deltaTime;
                } else {
                    At(_velocity, axis) = 0.0f;
                }
            }
            if (_movementType == MovementType::Clamped) {
                // The glide has moved the position since the first offset was taken, so the
                // overshoot is worked out again; the new offset also goes to the scrollbars below.
                offset = CalculateOffset(position - content->AnchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (_dragging && _inertia) {
            // Compares with the position last stored, so it must run before UpdatePrevData
            // overwrites that.
            const Vector2 newVelocity = (content->AnchoredPosition() - _prevPosition) / deltaTime;
            // Blends the measured velocity in to even out jerky input: a frame of 0.02 seconds
            // takes over 20 percent, and from 0.1 seconds on the new value replaces the old.
            _velocity = Vector2::LerpUnclamped(_velocity, newVelocity, std::min(deltaTime * 10.0f, 1.0f));
        }
    }
    if (!_hasPrevData || _viewBounds != _prevViewBounds || _contentBounds != _prevContentBounds ||
        content->AnchoredPosition() != _prevPosition) {
        const bool first = !_hasPrevData;
        UpdateScrollbars(offset);
        UpdatePrevData();
        // The first pass only sets the baseline and raises no event. The previous data is stored
        // beforehand, so content moved by a listener shows up as a change in the next frame.
        if (!first) _onValueChanged.Invoke(NormalizedPosition());
    }
    _scrolling = false;
}

void ScrollRect::UpdatePrevData() {
    if (RectTransform* content = _content.Get()) _prevPosition = content->AnchoredPosition();
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
    _hasPrevData = true;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    if (Scrollbar* bar = _horizontalScrollbar.Get()) {
        // The handle shows the visible share, less any overshoot: a view of 200 over content of
        // 800 gives 0.25, and pulled 40 past the edge it shrinks to 0.2. Content without size gets
        // a full handle.
        bar->SetSize(_contentBounds.Size.x > 0.0f
                         ? Mathf::Clamp01((_viewBounds.Size.x - std::abs(offset.x)) / _contentBounds.Size.x)
                         : 1.0f);
        // Set without notifying, as the bar's listener would call SetNormalizedPosition, which can
        // move the content and stop its glide.
        bar->SetValueWithoutNotify(NormalizedPosition(0));
    }
    if (Scrollbar* bar = _verticalScrollbar.Get()) {
        bar->SetSize(_contentBounds.Size.y > 0.0f
                         ? Mathf::Clamp01((_viewBounds.Size.y - std::abs(offset.y)) / _contentBounds.Size.y)
                         : 1.0f);
        bar->SetValueWithoutNotify(NormalizedPosition(1));
    }
}

float ScrollRect::NormalizedPosition(int axis) {
    UpdateBounds();
    const float contentSize = At(_contentBounds.Size, axis);
    const float viewSize = At(_viewBounds.Size, axis);
    const float viewMin = At(_viewBounds.Min(), axis);
    const float contentMin = At(_contentBounds.Min(), axis);
    // Content that fits has nothing to scroll, and the division below would be by zero or less, so
    // the answer is one end or the other.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize)) return viewMin > contentMin ? 1.0f : 0.0f;
    // With content of 800 starting 150 before a view of 200, this is 150 / 600 = 0.25. It is not
    // clamped: overshoot gives values below 0 or above 1.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

Vector2 ScrollRect::NormalizedPosition() { return {NormalizedPosition(0), NormalizedPosition(1)}; }

float ScrollRect::HorizontalNormalizedPosition() { return NormalizedPosition(0); }

float ScrollRect::VerticalNormalizedPosition() { return NormalizedPosition(1); }

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = _content.Get();
    if (!content) return;
    UpdateBounds();
    const float hidden = At(_contentBounds.Size, axis) - At(_viewBounds.Size, axis);
    // The reverse of NormalizedPosition: with 600 hidden, a value of 0.25 places the content's
    // lower edge 150 before the view's.
    const float contentMin = At(_viewBounds.Min(), axis) - value * hidden;
    Vector2 anchored = content->AnchoredPosition();
    // The bounds are in the view's space and the anchored position is not, so only the distance
    // between wanted and current edge is carried over.
    const float wanted = At(anchored, axis) + contentMin - At(_contentBounds.Min(), axis);
    // Tiny differences are ignored, so setting the present value again does not end a glide. A
    // real move does, or the old velocity would carry the content on from its new place.
    if (std::abs(At(anchored, axis) - wanted) > 0.01f) {
        At(anchored, axis) = wanted;
        content->SetAnchoredPosition(anchored);
        At(_velocity, axis) = 0.0f;
        UpdateBounds();
    }
}

}  // namespace VMR::Platform
