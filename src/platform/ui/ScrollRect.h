#pragma once

#include "platform/engine/Handle.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/rx/Observable.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/UiEvent.h"

namespace VMR::Platform {

class RectTransform;
class Scrollbar;

// Moves a content rectangle inside a viewport by drags and wheel scrolls. Released content keeps its
// velocity and decelerates (inertia); content pulled past its bounds springs back (elastic) or stops at
// them (clamped). The motion is stepped in late update on the unscaled frame time, so a test that
// steps frames of a fixed length sees the same positions every run.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);
    ~ScrollRect() override;

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = Handle<RectTransform>(content); }
    RectTransform* Viewport() const { return _viewport.Get(); }
    void SetViewport(RectTransform* viewport) { _viewport = Handle<RectTransform>(viewport); }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float value) { _elasticity = value; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    // Fraction of the velocity left after one second.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float value) { _decelerationRate = value; }
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float value) { _scrollSensitivity = value; }
    Scrollbar* HorizontalScrollbar() const { return _horizontalScrollbar.Get(); }
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    Scrollbar* VerticalScrollbar() const { return _verticalScrollbar.Get(); }
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = Vector2::Zero(); }
    bool IsDragging() const { return _dragging; }

    // 0 is the left / bottom end, 1 the right / top end.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    UiEvent<Vector2>& OnValueChanged() { return _onValueChanged; }
    Observable<Vector2> OnValueChangedAsObservable() { return _onValueChanged.AsObservable(); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    RectTransform& ViewRect() const;

protected:
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const ReferenceMap& map) override;

    // Moves the content, on the enabled axes only.
    virtual void SetContentAnchoredPosition(Vector2 position);
    // Where the content stood when the running drag began; a drag continues from it.
    Vector2 ContentStartPosition() const { return _contentStartPosition; }
    void SetContentStartPosition(Vector2 position) { _contentStartPosition = position; }
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;

private:
    struct Bounds2 {
        Vector2 Center;
        Vector2 Size;
        Vector2 Min() const { return Center - Size * 0.5f; }
        Vector2 Max() const { return Center + Size * 0.5f; }
        bool operator==(const Bounds2&) const = default;
    };
    Bounds2 ContentBoundsInView() const;
    void SetNormalizedPosition(float value, int axis);
    float NormalizedPosition(int axis);
    void UpdateScrollbars(Vector2 offset);
    void UpdatePrevData();
    void ListenToScrollbars();

    Handle<RectTransform> _content;
    Handle<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 1.0f;
    Handle<Scrollbar> _horizontalScrollbar;
    Handle<Scrollbar> _verticalScrollbar;
    UiEvent<Vector2> _onValueChanged;

    Vector2 _velocity;
    bool _dragging = false;
    bool _scrolling = false;
    Vector2 _pointerStartLocalCursor;
    Vector2 _contentStartPosition;
    Bounds2 _viewBounds;
    Bounds2 _contentBounds;
    Bounds2 _prevViewBounds;
    Bounds2 _prevContentBounds;
    Vector2 _prevPosition;
    bool _hasPrevData = false;
    uint64_t _horizontalListener = 0;
    uint64_t _verticalListener = 0;
};

}  // namespace VMR::Platform
