/*
 * Lays a rectangle out against its parent's and keeps the local position in step with it. The
 * setters store a value and call Apply, which derives the local position and, when the rectangle
 * itself changed, applies the rect children and then tells the object's UI behaviours and the
 * dimension stream. OnLocalChanged works the other way, turning a directly set local position into
 * an anchored one. The last applied rectangle is also what children read as their parent's, so a
 * change to a layout value must be followed by Apply.
 */
#include "platform/ui/RectTransform.h"

#include <vector>

#include "platform/core/RaycastChanges.h"
#include "platform/engine/ComponentCast.h"
#include "platform/engine/DisplayDamage.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIBehaviour.h"

namespace VMR::Platform {

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

// Copies the layout values only. The applied state and the stream start afresh, so the copy's
// first Apply counts as a first one and the original's subscribers stay with the original.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other, RectKind{}),
      _anchorMin(other._anchorMin),
      _anchorMax(other._anchorMax),
      _pivot(other._pivot),
      _sizeDelta(other._sizeDelta),
      _anchoredPosition(other._anchoredPosition) {}

RectTransform::~RectTransform() = default;

RectTransform& RectTransform::Create(std::string name, Transform* parent) {
    auto owned = std::make_unique<RectTransform>();
    RectTransform& rect = *owned;
    Engine& engine = parent ? parent->GetGameObject().GetEngine() : Engine::Current();
    engine.CreateGameObject(std::move(name), parent, std::move(owned), &Detail::CloneAs<RectTransform>);
    // As a plain transform made a rect one: its anchored position is where it stands from its anchors.
    rect._anchoredPosition = Vector2(rect.LocalPosition().x, rect.LocalPosition().y) - rect.AnchorReference();
    rect.Apply();
    return rect;
}

RectTransform& RectTransform::Create(std::string name, Transform& parent, Vector2 anchoredPosition, Vector2 sizeDelta) {
    auto owned = std::make_unique<RectTransform>();
    RectTransform& rect = *owned;
    // Set before the object is created, so any Apply that runs during creation already works from
    // these values.
    rect._sizeDelta = sizeDelta;
    rect._anchoredPosition = anchoredPosition;
    parent.GetGameObject().GetEngine().CreateGameObject(std::move(name), &parent, std::move(owned),
                                                        &Detail::CloneAs<RectTransform>);
    rect.Apply();
    return rect;
}

RectTransform& RectTransform::Ensure(GameObject& object) {
    if (auto* existing = RectTransform::Of(&object.GetTransform())) return *existing;
    RectTransform& rect = object.AddComponent<RectTransform>();
    // Keeps the object where it stood. With default anchors under a 200 by 100 parent whose pivot
    // is its bottom left, the reference is (100, 50), so a local position of (30, 10) becomes an
    // anchored one of (-70, -40).
    rect._anchoredPosition = Vector2(rect.LocalPosition().x, rect.LocalPosition().y) - rect.AnchorReference();
    rect.Apply();
    return rect;
}

void RectTransform::SetAnchorMin(Vector2 value) {
    _anchorMin = value;
    Apply();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    _anchorMax = value;
    Apply();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Apply();
}

void RectTransform::SetPivot(Vector2 value) {
    // A group places its children by their pivots, even where the rectangle itself does not move.
    if (value != _pivot) RaycastChanges::Mark();
    _pivot = value;
    Apply();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    _sizeDelta = value;
    Apply();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    _anchoredPosition = value;
    Apply();
}

// Moves the lower left corner and leaves OffsetMax alone: the size loses the change and the pivot
// moves by the share that makes up for it. With width 100, pivot 0.5 and anchored position 0 the
// offsets are -50 and 50; setting the lower one to -30 gives width 80 and position 10, so the
// upper one is still 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 change = value - OffsetMin();
    _sizeDelta -= change;
    _anchoredPosition += Vector2::Scale(change, Vector2::One() - _pivot);
    Apply();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 change = value - OffsetMax();
    _sizeDelta += change;
    // The pivot's share of the growth keeps OffsetMin in place; with a pivot of 0 the anchored
    // position does not move at all.
    _anchoredPosition += Vector2::Scale(change, _pivot);
    Apply();
}

Vector2 RectTransform::ParentSize() const {
    const auto* parent = Of(Parent());
    if (!parent) return {};
    // A rectangle that has applied itself holds its current one: every change of its inputs or of its
    // parent's size applies it again. Computing it instead would climb to the root each time.
    return parent->_hasApplied ? parent->_appliedRect.Size() : parent->GetRect().Size();
}

Rect RectTransform::GetRect() const {
    // The anchors take a fraction of the parent and the size delta is added to it: a parent width
    // of 400 with anchors 0.25 and 0.75 and a delta of 20 gives 220, running from -110 to 110 at
    // pivot 0.5. Where both anchors are equal, the delta is the size.
    const Vector2 size = Vector2::Scale(ParentSize(), _anchorMax - _anchorMin) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const auto* parent = Of(Parent());
    if (!parent) return {};
    const Rect parentRect = parent->_hasApplied ? parent->_appliedRect : parent->GetRect();
    const Vector2 anchor = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    return parentRect.Position() + Vector2::Scale(parentRect.Size(), anchor);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect rect = GetRect();
    return {Vector3(rect.XMin(), rect.YMin()), Vector3(rect.XMin(), rect.YMax()), Vector3(rect.XMax(), rect.YMax()),
            Vector3(rect.XMax(), rect.YMin())};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners) corner = TransformPoint(corner);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int index = static_cast<int>(axis);
    // Solves the size formula of GetRect for the delta: under a parent of 400 with anchors 0 and
    // 1, a size of 300 needs -100.
    At(_sizeDelta, index) = size - At(ParentSize(), index) * (At(_anchorMax, index) - At(_anchorMin, index));
    Apply();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    At(_anchorMin, axis) = anchor;
    At(_anchorMax, axis) = anchor;
    At(_sizeDelta, axis) = size;
    // Both anchors now lie on the edge, so the position is the pivot's distance from it, negative
    // when measured from the far end. Right edge, inset 10, size 80 and pivot 0.5 give -50, which
    // covers -90 to -10.
    At(_anchoredPosition, axis) =
        fromEnd ? -inset - size * (1.0f - At(_pivot, axis)) : inset + size * At(_pivot, axis);
    Apply();
}

void RectTransform::Awake() { Apply(); }

void RectTransform::OnLocalChanged() {
    // Apply is writing a position it derived from the anchored one, so there is nothing to take
    // back.
    if (_applying) return;
    const Vector3 local = LocalPosition();
    // A reparenting that kept the local values leaves the anchored position as it was.
    if (_hasApplied && local == _appliedLocalPosition) return;
    // No Apply is needed: the rectangle is relative to the pivot and does not depend on where the
    // pivot stands.
    _anchoredPosition = Vector2(local.x, local.y) - AnchorReference();
    _appliedLocalPosition = local;
}

void RectTransform::OnTransformParentChanged() { Apply(); }

void RectTransform::Apply() {
    const Vector2 reference = AnchorReference();
    const Vector3 current = LocalPosition();
    // Layout decides x and y only; depth stays as it was set.
    const Vector3 wanted(reference.x + _anchoredPosition.x, reference.y + _anchoredPosition.y, current.z);
    if (wanted != current) {
        _applying = true;
        SetLocalPosition(wanted);
        _applying = false;
    }
    _appliedLocalPosition = wanted;

    const Rect rect = GetRect();
    const bool first = !_hasApplied;
    // The flag and the rectangle are stored before the children run, because ParentSize and
    // AnchorReference read them from there.
    _hasApplied = true;
    // A rectangle that only moved stops here, since its children are placed relative to it.
    if (!first && rect == _appliedRect) return;
    _appliedRect = rect;
    DisplayDamage::Changed(*this);
    RaycastChanges::Mark();

    // Children are collected first: a listener may change the tree.
    std::vector<Handle<RectTransform>> children;
    for (int i = 0; i < ChildCount(); ++i) {
        if (auto* child = RectTransform::Of(&GetChild(i))) children.emplace_back(child);
    }
    for (auto& child : children) {
        // A child destroyed by an earlier child's listeners yields null and is skipped.
        if (RectTransform* alive = child.Get()) alive->Apply();
    }
    // A new pivot moves the rectangle within its own space without resizing it: its graphics are rebuilt
    // all the same, or they would still draw where the rectangle was.
    if (first) return;
    std::vector<Handle<UIBehaviour>> listeners;
    for (const auto& component : GetGameObject().Components()) {
        if (auto* behaviour = ComponentCast<UIBehaviour>(component.get())) listeners.emplace_back(behaviour);
    }
    for (auto& listener : listeners) {
        // Checked at the moment of the call, as an earlier listener may have destroyed or disabled
        // this one.
        if (UIBehaviour* alive = listener.Get(); alive && alive->IsActiveAndEnabled()) {
            // A graphic's rebuild shows where the rectangle is.
            if (const auto* graphic = ComponentCast<const Graphic>(alive)) {
                DisplayDamage::Placed(*graphic, [alive] { alive->OnRectTransformDimensionsChange(); });
            } else {
                alive->OnRectTransformDimensionsChange();
            }
        }
    }
    // Comes last, so subscribers find the children and the enabled behaviours already up to date.
    if (_dimensionsChanged) _dimensionsChanged->OnNext(Unit{});
}

}  // namespace VMR::Platform
