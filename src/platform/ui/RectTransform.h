#pragma once

#include <array>
#include <memory>

#include "platform/engine/Transform.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {

class GameObject;

// A transform with a rectangle laid out against its parent's rectangle: anchors (fractions of the parent
// rectangle), a pivot (fraction of its own), a size delta and an anchored position (pivot relative to
// the anchor reference point). The local position is always derived from these; moving the local
// position moves the anchored position with it.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() : Transform(RectKind{}) {}
    RectTransform(const RectTransform& other);
    ~RectTransform() override;

    // A new object with a rect transform, under parent when given.
    static RectTransform& Create(std::string name, Transform* parent = nullptr);
    static RectTransform& Create(std::string name, Transform& parent) { return Create(std::move(name), &parent); }
    // A new child already at this size and anchored position: placed once, as setting both after would.
    static RectTransform& Create(std::string name, Transform& parent, Vector2 anchoredPosition, Vector2 sizeDelta);
    // The object's rect transform, replacing a plain transform when it has none.
    static RectTransform& Ensure(GameObject& object);
    // The transform as a rect transform, or null when it is a plain one (or null).
    static RectTransform* Of(Transform* transform) {
        return transform && transform->IsRect() ? static_cast<RectTransform*>(transform) : nullptr;
    }
    static const RectTransform* Of(const Transform* transform) {
        return transform && transform->IsRect() ? static_cast<const RectTransform*>(transform) : nullptr;
    }

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 value);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value);
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 value);
    Vector2 OffsetMin() const { return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot); }
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const { return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot); }
    void SetOffsetMax(Vector2 value);

    // The rectangle in local space, relative to the pivot.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    // Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Publishes whenever the rectangle's size changes (its own values or its parent's size).
    Observable<Unit> DimensionsChangedAsObservable() const {
        if (!_dimensionsChanged) _dimensionsChanged = std::make_unique<Subject<Unit>>();
        return _dimensionsChanged->AsObservable();
    }

    // The parent's rectangle size (zero when the parent has no rectangle).
    Vector2 ParentSize() const;

protected:
    void Awake() override;
    void OnLocalChanged() override;
    void OnTransformParentChanged() override;

private:
    Vector2 AnchorReference() const;
    // Writes the derived local position and passes a changed rectangle on to the children.
    void Apply();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _anchoredPosition;
    Rect _appliedRect;
    Vector3 _appliedLocalPosition;
    bool _hasApplied = false;
    bool _applying = false;
    // Made when first asked for: most rectangles are never watched.
    mutable std::unique_ptr<Subject<Unit>> _dimensionsChanged;
};

}  // namespace VMR::Platform
