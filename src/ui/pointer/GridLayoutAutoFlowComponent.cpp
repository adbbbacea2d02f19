/*
 * Lays children out in lines of a fixed length. For each axis a calculate pass totals the
 * children's sizes and hands them to the layout group, and a set pass then places the children
 * from the sizes and the room available. The axis equal to the start axis runs along a line, where
 * sizes add up; the other stacks the lines, where the thickest child of a line counts. The
 * stacking pass reads back the totals of its calculate pass, so calculation has to come first.
 */
#include "ui/pointer/GridLayoutAutoFlowComponent.h"

#include <algorithm>

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::UI {

using Platform::RectTransform;

namespace {

float At(Platform::Vector2 value, int axis) { return axis == 0 ? value.x : value.y; }

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

void GridLayoutAutoFlowComponent::startAxis(Axis value) { Set(_startAxis, value); }
int GridLayoutAutoFlowComponent::constraintCount() const {
    return _constraintCount == 0 ? static_cast<int>(_rectChildren.size()) : _constraintCount;
}
void GridLayoutAutoFlowComponent::constraintCount(int value) { Set(_constraintCount, value); }
void GridLayoutAutoFlowComponent::spacing(Platform::Vector2 value) { Set(_spacing, value); }
void GridLayoutAutoFlowComponent::childForceExpandWidth(bool value) { Set(_childForceExpandWidth, value); }
void GridLayoutAutoFlowComponent::childForceExpandHeight(bool value) { Set(_childForceExpandHeight, value); }
void GridLayoutAutoFlowComponent::childControlWidth(bool value) { Set(_childControlWidth, value); }
void GridLayoutAutoFlowComponent::childControlHeight(bool value) { Set(_childControlHeight, value); }
void GridLayoutAutoFlowComponent::childScaleWidth(bool value) { Set(_childScaleWidth, value); }
void GridLayoutAutoFlowComponent::childScaleHeight(bool value) { Set(_childScaleHeight, value); }

// The base call precedes the totals here, while the vertical pass does not repeat it and works
// with the child list as it stands.
void GridLayoutAutoFlowComponent::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}

void GridLayoutAutoFlowComponent::CalculateLayoutInputVertical() { CalcAlongAxis(1); }

void GridLayoutAutoFlowComponent::SetLayoutHorizontal() {
    if (Flags(0).IsLineAxis) SetLineAxis(0); else SetStackingAxis(0);
}

void GridLayoutAutoFlowComponent::SetLayoutVertical() {
    if (Flags(1).IsLineAxis) SetLineAxis(1); else SetStackingAxis(1);
}

// Gathers the settings of one axis so that the passes need no width and height variants. The
// values are matched to the fields of AxisFlags by position, so both orders must change together.
GridLayoutAutoFlowComponent::AxisFlags GridLayoutAutoFlowComponent::Flags(int axis) const {
    const Platform::RectOffset& padding = Padding();
    return {
        axis == 0 ? _childControlWidth : _childControlHeight,
        axis == 0 ? _childForceExpandWidth : _childForceExpandHeight,
        axis == 0 ? _childScaleWidth : _childScaleHeight,
        static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical()),
        static_cast<float>(axis == 0 ? padding.Left : padding.Top),
        At(_spacing, axis),
        axis == static_cast<int>(_startAxis),
    };
}

float GridLayoutAutoFlowComponent::ScaleOf(const RectTransform& child, int axis, const AxisFlags& flags) const {
    if (!flags.Scaled) return 1.0f;
    const Platform::Vector3 scale = child.LocalScale();
    return axis == 0 ? scale.x : scale.y;
}

// An uncontrolled child reports its own size as both minimum and preferred, so shrinking has no
// effect on it. Expansion raises the flexible weight to at least 1 even then: the cell grows and
// Place aligns the child within it.
GridLayoutAutoFlowComponent::Sizes GridLayoutAutoFlowComponent::ChildSizes(const RectTransform& child, int axis,
                                                                           const AxisFlags& flags) const {
    Sizes sizes;
    if (flags.Control) {
        const Platform::LayoutUtility::Sizes read = Platform::LayoutUtility::GetSizes(child, axis);
        sizes.Min = read.Min;
        sizes.Preferred = read.Preferred;
        sizes.Flexible = read.Flexible;
    } else {
        sizes.Min = sizes.Preferred = At(child.SizeDelta(), axis);
    }
    if (flags.Expand) sizes.Flexible = std::max(sizes.Flexible, 1.0f);
    return sizes;
}

// The floor of 1 covers an empty child list and a negative count. Without it the loop in
// CalcAlongAxis would not advance, and the set passes rely on it as a divisor.
int GridLayoutAutoFlowComponent::LineLength() const { return std::max(1, constraintCount()); }

// Combines the children from start on, at most count of them, and stops at the end of the list, so
// the last line may be short. Scale is applied before combining, which makes the totals the space
// really taken up.
GridLayoutAutoFlowComponent::Sizes GridLayoutAutoFlowComponent::LineTotals(int start, int count, int axis,
                                                                           const AxisFlags& flags) const {
    Sizes totals;
    const int end = std::min(static_cast<int>(_rectChildren.size()), start + count);
    for (int i = start; i < end; ++i) {
        const RectTransform* child = _rectChildren[static_cast<size_t>(i)].Get();
        if (!child) continue;
        Sizes sizes = ChildSizes(*child, axis, flags);
        const float scale = ScaleOf(*child, axis, flags);
        sizes.Min *= scale;
        sizes.Preferred *= scale;
        sizes.Flexible *= scale;
        if (flags.IsLineAxis) {
            totals.Min += sizes.Min + flags.Spacing;
            totals.Preferred += sizes.Preferred + flags.Spacing;
            totals.Flexible += sizes.Flexible;
        } else {
            totals.Min = std::max(totals.Min, sizes.Min);
            totals.Preferred = std::max(totals.Preferred, sizes.Preferred);
            totals.Flexible = std::max(totals.Flexible, sizes.Flexible);
        }
    }
    // Each child added one spacing, but gaps lie only between children. Three children of 50 with
    // a spacing of 10 add up to 180, less 10 makes 170.
    if (flags.IsLineAxis && !_rectChildren.empty()) {
        totals.Min -= flags.Spacing;
        totals.Preferred -= flags.Spacing;
    }
    totals.Preferred = std::max(totals.Min, totals.Preferred);
    return totals;
}

// Along the line axis the longest line sets the size; along the stacking axis the lines add up.
// Five children in lines of two make three lines: with 40 each, a spacing of 10 and a padding of
// 20, that is 20 + 3 * 50 - 10 = 160.
void GridLayoutAutoFlowComponent::CalcAlongAxis(int axis) {
    const AxisFlags flags = Flags(axis);
    float min = flags.Pad;
    float preferred = flags.Pad;
    float flexible = 0.0f;
    const int count = static_cast<int>(_rectChildren.size());
    const int lineLength = LineLength();
    for (int start = 0; start < count; start += lineLength) {
        const Sizes line = LineTotals(start, lineLength, axis, flags);
        if (flags.IsLineAxis) {
            min = std::max(min, line.Min + flags.Pad);
            preferred = std::max(preferred, line.Preferred + flags.Pad);
            flexible = std::max(flexible, line.Flexible);
        } else {
            min += line.Min + flags.Spacing;
            preferred += line.Preferred + flags.Spacing;
            flexible += line.Flexible;
        }
    }
    const float trailing = !flags.IsLineAxis && count > 0 ? flags.Spacing : 0.0f;
    SetLayoutInputForAxis(min - trailing, std::max(min - trailing, preferred - trailing), flexible, axis);
}

void GridLayoutAutoFlowComponent::Place(RectTransform& child, int axis, const AxisFlags& flags, float position,
                                        float size, float scale) const {
    if (flags.Control) {
        SetChildAlongAxisWithScale(child, axis, position, size, scale);
    } else {
        // The child keeps its size and is shifted inside its cell. A child of 60 in a cell of 100
        // with an alignment of 0.5 moves by 20.
        const float offsetInCell = (size - At(child.SizeDelta(), axis)) * AlignmentOnAxis(axis);
        SetChildAlongAxisWithScale(child, axis, position + offsetInCell, scale);
    }
}

void GridLayoutAutoFlowComponent::SetLineAxis(int axis) {
    const AxisFlags flags = Flags(axis);
    const float size = At(RectRef().GetRect().Size(), axis);
    const int count = static_cast<int>(_rectChildren.size());
    const int lineLength = LineLength();
    float position = flags.PadStart;
    float multiplier = 0.0f;
    float lerp = 0.0f;
    for (int i = 0; i < count; ++i) {
        RectTransform* child = _rectChildren[static_cast<size_t>(i)].Get();
        if (!child) continue;
        // Every line is fitted on its own, so the start position, the growth and the shrink factor
        // are worked out anew at its first child.
        if (i % lineLength == 0) {
            const Sizes line = LineTotals(i, lineLength, axis, flags);
            const float linePreferred = line.Preferred + flags.Pad;
            const float lineMin = line.Min + flags.Pad;
            position = flags.PadStart;
            multiplier = 0.0f;
            // Spare room goes to the children by flexible weight, or, if none has any, the whole
            // line is aligned. With 300 available, a preferred total of 200 and a flexible total
            // of 2, each unit of weight adds 50.
            if (size - linePreferred > 0.0f) {
                if (line.Flexible > 0.0f) {
                    multiplier = (size - linePreferred) / line.Flexible;
                } else {
                    position = StartOffset(axis, line.Preferred);
                }
            }
            // Places the line between its minimum (0) and preferred size (1). A line of 100 to 200
            // in a room of 150 gives 0.5. Equal sizes are handled apart to avoid a division by
            // zero.
            lerp = lineMin == linePreferred ? 0.0f : Clamp01((size - lineMin) / (linePreferred - lineMin));
        }
        const Sizes sizes = ChildSizes(*child, axis, flags);
        const float childSize = sizes.Min + (sizes.Preferred - sizes.Min) * lerp + sizes.Flexible * multiplier;
        const float scale = ScaleOf(*child, axis, flags);
        Place(*child, axis, flags, position, childSize, scale);
        // The next child starts after the scaled size, since that is the room this one covers.
        position += flags.Spacing + childSize * scale;
    }
}

// Fits all lines together: one growth factor and one shrink factor, taken from the totals of the
// whole group, apply to each line.
void GridLayoutAutoFlowComponent::SetStackingAxis(int axis) {
    const AxisFlags flags = Flags(axis);
    const float size = At(RectRef().GetRect().Size(), axis);
    const float totalMin = TotalMin(axis);
    const float totalPreferred = TotalPreferred(axis);
    const float totalFlexible = TotalFlexible(axis);
    float position = 0.0f;
    float multiplier = 0.0f;
    if (size - totalPreferred > 0.0f) {
        if (totalFlexible > 0.0f) {
            multiplier = (size - totalPreferred) / totalFlexible;
        } else {
            // The total includes the padding, so it is taken off before asking for the offset. The
            // leading padding is subtracted again because the StartOffset call for each child
            // below brings it in.
            position = StartOffset(axis, totalPreferred - flags.Pad) - flags.PadStart;
        }
    }
    const float lerp =
        totalMin == totalPreferred ? 0.0f : Clamp01((size - totalMin) / (totalPreferred - totalMin));
    const int count = static_cast<int>(_rectChildren.size());
    const int lineLength = LineLength();
    float thickness = 0.0f;
    for (int i = 0; i < count; ++i) {
        RectTransform* child = _rectChildren[static_cast<size_t>(i)].Get();
        if (!child) continue;
        const Sizes sizes = ChildSizes(*child, axis, flags);
        const float childSize = sizes.Min + (sizes.Preferred - sizes.Min) * lerp + sizes.Flexible * multiplier;
        const float scale = ScaleOf(*child, axis, flags);
        const float scaledSize = childSize * scale;
        if (i % lineLength == 0) {
            // Must run before thickness is overwritten, as it moves past the line just finished.
            if (i > 0) position += flags.Spacing + thickness;
            // The first child is measured by itself and the rest of its line through LineTotals,
            // the larger result being the line's thickness. In lines of one the rest is empty and
            // counts as zero.
            const Sizes others = LineTotals(i + 1, lineLength - 1, axis, flags);
            const float othersSize =
                others.Min + (others.Preferred - others.Min) * lerp + others.Flexible * multiplier;
            thickness = std::max(scaledSize, othersSize);
        }
        const float offset = StartOffset(axis, (size - flags.Pad) - thickness + scaledSize);
        Place(*child, axis, flags, position + offset, childSize, scale);
    }
}

}  // namespace VMR::Core::UI
