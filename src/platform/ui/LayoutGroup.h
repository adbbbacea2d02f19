/*
 * Declares the layout groups in three layers: a base that holds the collected children and
 * measured totals, a shared row and column algorithm, and two thin classes that choose the
 * direction. For each axis a calculate step writes the totals, which the size getters then report
 * to a parent, and a set step uses them to place the children. LayoutRebuilder runs both steps for
 * the horizontal axis before the vertical one. A group that changes the child list or totals
 * outside that order leaves the later steps with stale values.
 */
#pragma once

#include <vector>

#include "platform/engine/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/LayoutController.h"
#include "platform/ui/TextLayout.h"

namespace VMR::Platform {

class RectTransform;

// Padding in whole units per side. Nothing restricts the sign, so a negative side lets children
// reach past that edge.
struct RectOffset {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
    int Horizontal() const { return Left + Right; }
    int Vertical() const { return Top + Bottom; }
    bool operator==(const RectOffset&) const = default;
};

// Base of the groups that place their children: padding, alignment of the children's block, the
// children that take part (active, not ignoring layout) and the group's own min / preferred / flexible
// sizes per axis, which a parent group or a fitter reads.
class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(RectOffset padding);
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    // Collects the children only; a derived group has to call this first and then store its totals
    // for the axis.
    void CalculateLayoutInputHorizontal() override;
    // This and the other size getters return the totals of the last calculation, padding included,
    // and never measure anew.
    float MinWidth() const override { return _totalMin.x; }
    float PreferredWidth() const override { return _totalPreferred.x; }
    float FlexibleWidth() const override { return _totalFlexible.x; }
    float MinHeight() const override { return _totalMin.y; }
    float PreferredHeight() const override { return _totalPreferred.y; }
    float FlexibleHeight() const override { return _totalFlexible.y; }
    // The lowest rank among the elements shown here: a LayoutElement on the same object has 1 by
    // default and overrides each size it sets.
    int LayoutPriority() const override { return 0; }

    // The children that took part in the last layout, in order.
    const std::vector<Handle<RectTransform>>& RectChildren() const { return _rectChildren; }

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other);

    // Axis 0 is horizontal; any other value reads the vertical component.
    float TotalMin(int axis) const { return axis == 0 ? _totalMin.x : _totalMin.y; }
    float TotalPreferred(int axis) const { return axis == 0 ? _totalPreferred.x : _totalPreferred.y; }
    float TotalFlexible(int axis) const { return axis == 0 ? _totalFlexible.x : _totalFlexible.y; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // Gives the distance from the left or top edge at which a block of the given size starts, with
    // the alignment applied to the space left over.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    // Moves the child and keeps its size; the overload with a size sets both.
    void SetChildAlongAxis(RectTransform& child, int axis, float position) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float position, float size) const;
    // With a scale factor: the child's size along the axis counts scaled from its pivot.
    void SetChildAlongAxisWithScale(RectTransform& child, int axis, float position, float scaleFactor) const;
    void SetChildAlongAxisWithScale(RectTransform& child, int axis, float position, float size,
                                    float scaleFactor) const;
    void CollectChildren();
    // The totals depend on which children there are, so a change among them asks for a new layout.
    void OnTransformChildrenChanged() override { SetDirty(); }
    // Placement depends on the group's own size, so a resize needs a new layout even when no child
    // has changed.
    void OnRectTransformDimensionsChange() override { SetDirty(); }

    // Handles rather than pointers, since a child can be destroyed between two steps; users check
    // Get() for null before using an entry.
    std::vector<Handle<RectTransform>> _rectChildren;

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    // The x components are written by the horizontal calculation and the y components by the
    // vertical one, so between the two they can belong to different runs.
    Vector2 _totalMin;
    Vector2 _totalPreferred;
    Vector2 _totalFlexible;
};

// A row or a column of children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value);
    bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value);
    bool ChildControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool value);
    bool ChildControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool value);
    bool ReverseArrangement() const { return _reverseArrangement; }
    void SetReverseArrangement(bool value);

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

    // Has to run before SetChildrenAlongAxis for the same axis, which shares out space from the
    // totals stored here.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    // Both the measuring and the placing step get child sizes from here, so the totals and the
    // sizes handed out follow the same rules.
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;

    // Lies between neighbours only, not before the first or after the last child, and does not
    // count across the stack.
    float _spacing = 0.0f;
    // Gives each child a flexible weight of at least 1, so spare space goes to the cells. Whether
    // a child itself grows depends on the control flags below.
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    // When on, the group sets the child's size from its layout elements; when off, it only moves
    // the child.
    bool _childControlWidth = true;
    bool _childControlHeight = true;
    // Affects placement only; the totals are the same in either order.
    bool _reverseArrangement = false;
};

// A row: widths add up along axis 0, and the tallest child decides the height.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() = default;
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

// A column: heights add up along axis 1, and the widest child decides the width.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() = default;
    VerticalLayoutGroup(const VerticalLayoutGroup&) = default;
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace VMR::Platform
