#pragma once

#include "ui/pointer/ScrollArrowsBase.h"

namespace VMR::Core::UI {

// Vertical arrows: the top one while the view is not at the top, the bottom one while not at the bottom.
class ScrollRectArrows : public ScrollArrowsBase {
public:
    static constexpr float DEFAULT_TRESHOLD = 30.0f;

    ScrollRectArrows() : ScrollArrowsBase(Axis::Vertical, DEFAULT_TRESHOLD, false) {}
    ScrollRectArrows(const ScrollRectArrows&) = default;

    void SetTop(Platform::RectTransform* top) { _first = top; }
    void SetBot(Platform::RectTransform* bot) { _second = bot; }

protected:
    bool MayShow(float overflow) const override { return overflow > Threshold(); }
    bool FirstActive(float position) const override { return position < 0.99f; }
    bool SecondActive(float position) const override { return position > 0.01f; }
};

// Horizontal arrows that follow content resizes once they settle.
class ScrollRectArrowsHorizontal : public ScrollArrowsBase {
public:
    static constexpr float DEFAULT_TRESHOLD = 30.0f;

    ScrollRectArrowsHorizontal() : ScrollArrowsBase(Axis::Horizontal, DEFAULT_TRESHOLD, true) {}
    ScrollRectArrowsHorizontal(const ScrollRectArrowsHorizontal&) = default;

    void SetLeft(Platform::RectTransform* left) { _first = left; }
    void SetRight(Platform::RectTransform* right) { _second = right; }

protected:
    bool MayShow(float overflow) const override { return overflow > Threshold(); }
    bool FirstActive(float position) const override { return position > 0.01f; }
    bool SecondActive(float position) const override { return position < 0.99f; }
};

// Horizontal arrows with inclusive comparisons and a lower threshold; they need all their parts.
class HorizontalScrollRectArrows : public ScrollArrowsBase {
public:
    static constexpr float DEFAULT_TRESHOLD = 10.0f;

    HorizontalScrollRectArrows() : ScrollArrowsBase(Axis::Horizontal, DEFAULT_TRESHOLD, true) {}
    HorizontalScrollRectArrows(const HorizontalScrollRectArrows&) = default;

    void SetLeft(Platform::RectTransform* left) { _first = left; }
    void SetRight(Platform::RectTransform* right) { _second = right; }

protected:
    bool MayShow(float overflow) const override { return overflow >= Threshold(); }
    bool FirstActive(float position) const override { return position >= 0.01f; }
    bool SecondActive(float position) const override { return position <= 0.99f; }
    bool RequiresEveryPart() const override { return true; }
};

}  // namespace VMR::Core::UI
