/*
 * Measures a row or column of children and then places them, one axis at a time. The horizontal
 * calculation collects the children and adds their sizes up into the group's totals; the set step
 * for the same axis reads those totals and the rectangle's actual size to share out the space. The
 * vertical steps reuse the children collected by the horizontal calculation, so that one has to
 * run first. Setters store their value and call SetDirty; the children move only when layout next
 * runs.
 */
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiAxis.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Platform {

namespace {
using UiAxis::At;
using UiAxis::Put;
}  // namespace

// Copies the settings only. The child list is left out because its handles point at the source's
// children; the copy fills its own list and totals when its layout is calculated.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : LayoutController(other), ILayoutElement(other), _padding(other._padding), _childAlignment(other._childAlignment) {}

void LayoutGroup::SetPadding(RectOffset padding) {
    _padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    _childAlignment = alignment;
    SetDirty();
}

// Rebuilds the list from scratch in sibling order, which is also the order of placement. Without a
// rectangle the list stays empty, so children of an earlier run are never kept.
void LayoutGroup::CollectChildren() {
    _rectChildren.clear();
    const RectTransform* rect = GetRectTransform();
    if (!rect) return;
    for (int i = 0; i < rect->ChildCount(); ++i) {
        auto* child = RectTransform::Of(&rect->GetChild(i));
        if (!child || !child->GetGameObject().ActiveInHierarchy()) continue;
        if (LayoutUtility::IgnoresLayout(*child)) continue;
        _rectChildren.emplace_back(child);
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() { CollectChildren(); }

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    Put(_totalMin, axis, min);
    Put(_totalPreferred, axis, preferred);
    Put(_totalFlexible, axis, flexible);
}

// Reads the alignment as a cell of a 3 by 3 grid numbered row by row, and returns 0, 0.5 or 1 for
// start, middle or end. Value 5 gives 5 % 3 = 2, so 1.0 across, and 5 / 3 = 1, so 0.5 down.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int alignment = static_cast<int>(_childAlignment);
    return axis == 0 ? static_cast<float>(alignment % 3) * 0.5f : static_cast<float>(alignment / 3) * 0.5f;
}

// Takes the content size without padding, because the padding is added here. With width 200,
// padding 10 left and 20 right, content 100 and centre alignment, the surplus is 70 and the start
// 10 + 35 = 45. Content that is too large makes the surplus negative, and a centred block then
// sticks out on both sides.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    const float available = At(RectRef().Size(), axis);
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? _padding.Left : _padding.Top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) const {
    SetChildAlongAxis(child, axis, position, At(child.SizeDelta(), axis));
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) const {
    // Children of a group hang from its top left corner.
    child.SetAnchors(Vector2::Up(), Vector2::Up());
    // Both vectors are read whole and changed on one axis only, so the result of the other axis's
    // pass survives.
    Vector2 delta = child.SizeDelta();
    Put(delta, axis, size);
    Vector2 anchored = child.AnchoredPosition();
    // Position is the distance from the left or top edge to the child's near edge, while the
    // anchored position refers to the pivot. Down is negative y: position 30, size 40 and pivot y
    // 0.25 give -30 - 40 * 0.75 = -60.
    Put(anchored, axis,
        axis == 0 ? position + size * child.Pivot().x : -position - size * (1.0f - child.Pivot().y));
    child.SetSizeDelta(delta);
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& child, int axis, float position, float scaleFactor) const {
    SetChildAlongAxisWithScale(child, axis, position, At(child.SizeDelta(), axis), scaleFactor);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& child, int axis, float position, float size,
                                             float scaleFactor) const {
    child.SetAnchors(Vector2::Up(), Vector2::Up());
    Vector2 delta = child.SizeDelta();
    Put(delta, axis, size);
    Vector2 anchored = child.AnchoredPosition();
    // Only the distance from edge to pivot is scaled; the size delta above keeps the unscaled
    // size. Position 30, size 40, pivot x 0.5 and scale 2 put the pivot at 30 + 40 = 70.
    Put(anchored, axis,
        axis == 0 ? position + size * child.Pivot().x * scaleFactor
                  : -position - size * (1.0f - child.Pivot().y) * scaleFactor);
    child.SetSizeDelta(delta);
    child.SetAnchoredPosition(anchored);
}

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    _spacing = spacing;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool value) {
    _childForceExpandWidth = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool value) {
    _childForceExpandHeight = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool value) {
    _childControlWidth = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool value) {
    _childControlHeight = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetReverseArrangement(bool value) {
    _reverseArrangement = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size is not controlled counts with its present size as both min and preferred,
    // so it neither shrinks nor grows.
    if (!controlSize) {
        min = At(child.SizeDelta(), axis);
        preferred = min;
        flexible = 0.0f;
    } else {
        const LayoutUtility::Sizes sizes = LayoutUtility::GetSizes(child, axis);
        min = sizes.Min;
        preferred = sizes.Preferred;
        flexible = sizes.Flexible;
    }
    // Forced expansion sets a floor of 1 and keeps larger weights: 0 becomes 1, while 3 stays 3.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

// Stores the group's totals for one axis, padding included. SetChildrenAlongAxis relies on them,
// so both need the same axis and isVertical.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    const bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True when the axis crosses the direction of stacking: the height of a row or the width of a
    // column. There the largest child decides; along the stack the sizes add up.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (const auto& handle : _rectChildren) {
        const RectTransform* child = handle.Get();
        if (!child) continue;
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds spacing after each child, one gap too many. Padding 20, spacing 10 and
    // children of 50 and 70 come to 160, less 10 is 150.
    if (!alongOtherAxis && !_rectChildren.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    // Keeps preferred at or above min, so the difference SetChildrenAlongAxis divides by is never
    // negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = At(RectRef().Size(), axis);
    const bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const float combinedPadding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());

    // A separate list lets the order be reversed for placement while _rectChildren stays in
    // sibling order.
    std::vector<RectTransform*> children;
    for (const auto& handle : _rectChildren) {
        if (RectTransform* child = handle.Get()) children.push_back(child);
    }
    if (_reverseArrangement) std::reverse(children.begin(), children.end());

    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (RectTransform* child : children) {
            float min = 0.0f;
            float preferred = 0.0f;
            float flexible = 0.0f;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // A flexible child may fill the inner size, others stop at preferred, and none goes
            // below min. With size 200, inner size 180, min 50 and preferred 80 the result is 80,
            // or 180 when flexible. The inner max keeps the upper bound from falling below min,
            // which std::clamp requires.
            const float required = std::clamp(innerSize, min, std::max(min, flexible > 0.0f ? size : preferred));
            const float start = StartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is aligned within its cell: 60 wide in a cell of
                // 180, centred, it moves by 60.
                const float offsetInCell = (required - At(child->SizeDelta(), axis)) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float position = static_cast<float>(axis == 0 ? Padding().Left : Padding().Top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - TotalPreferred(axis);
    if (surplus > 0.0f) {
        // With no flexible child the surplus shifts the whole block by the alignment. Otherwise it
        // is shared by weight: 100 left over and a total weight of 4 give 25 per unit. Padding is
        // taken off the total because StartOffset adds it again.
        if (TotalFlexible(axis) == 0.0f) {
            position = StartOffset(axis, TotalPreferred(axis) - combinedPadding);
        } else if (TotalFlexible(axis) > 0.0f) {
            flexibleMultiplier = surplus / TotalFlexible(axis);
        }
    }
    float minMaxLerp = 0.0f;
    // Between the min and preferred totals each child shrinks by the same fraction: size 150
    // between 100 and 200 gives 0.5, so a child with min 20 and preferred 60 gets 40. Below the
    // min total children stay at min and overflow. The test avoids dividing by zero.
    if (TotalMin(axis) != TotalPreferred(axis)) {
        minMaxLerp = Mathf::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
    }
    for (RectTransform* child : children) {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp);
        childSize += flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float offsetInCell = (childSize - At(child->SizeDelta(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, position + offsetInCell);
        }
        // Advances by the cell rather than the child's own size, so an uncontrolled child still
        // takes up its full share.
        position += childSize + _spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base call collects the children, so it has to come before they are measured.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
// Collects nothing itself and measures the children found by the horizontal calculation.
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

}  // namespace VMR::Platform
