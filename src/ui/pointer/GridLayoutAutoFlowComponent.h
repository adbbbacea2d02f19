/*
 * Declares a layout group whose settings each exist for width and height, while its private steps
 * take an axis number and read the matching half through AxisFlags. Changing a setting marks the
 * layout dirty. With a horizontal start axis and a count of 3, seven children form rows of 3, 3
 * and 1.
 */
#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/LayoutGroup.h"

namespace VMR::Core::UI {

// Flows its children into lines of `constraintCount`, each line laid out like a box along the start
// axis, the lines stacked along the other axis, each as thick as its thickest child.
class GridLayoutAutoFlowComponent : public Platform::LayoutGroup {
public:
    // The values double as axis numbers: Flags compares them with 0 for width and 1 for height.
    enum class Axis { Horizontal = 0, Vertical = 1 };

    GridLayoutAutoFlowComponent() = default;
    GridLayoutAutoFlowComponent(const GridLayoutAutoFlowComponent&) = default;

    Axis startAxis() const { return _startAxis; }
    void startAxis(Axis value);
    // 0 stands for every child: one single line.
    int constraintCount() const;
    // The value is stored as given. Reading back a stored 0 returns the current number of children
    // instead.
    void constraintCount(int value);
    Platform::Vector2 spacing() const { return _spacing; }
    void spacing(Platform::Vector2 value);
    bool childForceExpandWidth() const { return _childForceExpandWidth; }
    void childForceExpandWidth(bool value);
    bool childForceExpandHeight() const { return _childForceExpandHeight; }
    void childForceExpandHeight(bool value);
    bool childControlWidth() const { return _childControlWidth; }
    void childControlWidth(bool value);
    bool childControlHeight() const { return _childControlHeight; }
    void childControlHeight(bool value);
    bool childScaleWidth() const { return _childScaleWidth; }
    void childScaleWidth(bool value);
    bool childScaleHeight() const { return _childScaleHeight; }
    void childScaleHeight(bool value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    // The zero defaults matter: LineTotals starts from them and returns them for an empty range on
    // the stacking axis.
    struct Sizes {
        float Min = 0.0f;
        float Preferred = 0.0f;
        float Flexible = 0.0f;
    };
    struct AxisFlags {
        bool Control;
        bool Expand;
        bool Scaled;
        // Pad is the padding of both sides together, used for totals; PadStart is the left or top
        // part, used for positions.
        float Pad;
        float PadStart;
        float Spacing;
        bool IsLineAxis;
    };

    // An unchanged value returns early, so setting the same value repeatedly does not mark the
    // layout dirty.
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    AxisFlags Flags(int axis) const;
    float ScaleOf(const Platform::RectTransform& child, int axis, const AxisFlags& flags) const;
    Sizes ChildSizes(const Platform::RectTransform& child, int axis, const AxisFlags& flags) const;
    Sizes LineTotals(int start, int count, int axis, const AxisFlags& flags) const;
    int LineLength() const;
    void CalcAlongAxis(int axis);
    void SetLineAxis(int axis);
    void SetStackingAxis(int axis);
    void Place(Platform::RectTransform& child, int axis, const AxisFlags& flags, float position, float size,
               float scale) const;

    Axis _startAxis = Axis::Horizontal;
    int _constraintCount = 0;
    Platform::Vector2 _spacing;
    // By default children are sized by the group and share spare room, while their own scale is
    // ignored.
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
    bool _childScaleWidth = false;
    bool _childScaleHeight = false;
};

}  // namespace VMR::Core::UI
