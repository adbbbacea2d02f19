/*
 * Checks when the arrows of a scroll view show, for one vertical and two horizontal components.
 * Build sets up a view of known overflow with the chosen component, ScrollTo moves it, and Arrows
 * turns the visibility of both arrows into text for comparison. Build overwrites the pointers the
 * other two read, so a view that is done with is switched off before the next one is built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiTreeQuery.h"
#include "ui/pointer/ScrollRectArrows.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using VMR::Core::UI::HorizontalScrollRectArrows;
using VMR::Core::UI::ScrollRectArrows;
using VMR::Core::UI::ScrollRectArrowsHorizontal;

namespace {

// Selects the component under test. The first two stay hidden at 30 px of overflow and show at 40,
// while HorizontalInclusive stays hidden at 9 and shows at exactly 10.
enum class Variant { Vertical, Horizontal, HorizontalInclusive };

class ScrollArrowsTest : public UiFixture {
protected:
    // A 200 x 200 view whose content overflows by `overflow` along the variant's axis.
    void Build(Variant variant, float overflow) {
        RectTransform& view = Box("View", {0, 0}, {200, 200});
        scroll = &view.GetGameObject().AddComponent<ScrollRect>();
        content = &RectTransform::Create("Content", view);
        const bool vertical = variant == Variant::Vertical;
        // Fixed to the top left corner, the content grows to the right and downwards as its size
        // changes.
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta(vertical ? Vector2(200, 200 + overflow) : Vector2(200 + overflow, 200));
        scroll->SetContent(content);
        scroll->SetHorizontal(!vertical);
        scroll->SetVertical(vertical);
        scroll->SetMovementType(ScrollRect::MovementType::Clamped);
        // Children of the view rather than of the content, so the arrows do not move with
        // scrolling.
        first = &Box("First", {0, 90}, {10, 10}, &view);
        second = &Box("Second", {0, -90}, {10, 10}, &view);
        switch (variant) {
            case Variant::Vertical: {
                auto& arrows = view.GetGameObject().AddComponent<ScrollRectArrows>();
                arrows.SetScroll(scroll);
                arrows.SetTop(first);
                arrows.SetBot(second);
                break;
            }
            case Variant::Horizontal: {
                auto& arrows = view.GetGameObject().AddComponent<ScrollRectArrowsHorizontal>();
                arrows.SetScroll(scroll);
                arrows.SetLeft(first);
                arrows.SetRight(second);
                break;
            }
            case Variant::HorizontalInclusive: {
                auto& arrows = view.GetGameObject().AddComponent<HorizontalScrollRectArrows>();
                arrows.SetScroll(scroll);
                arrows.SetLeft(first);
                arrows.SetRight(second);
                break;
            }
        }
        // The parts are assigned before this first step because HorizontalScrollRectArrows checks
        // for them then and logs an error if one is missing.
        loop.Step();
    }
    void ScrollTo(Variant variant, float position) {
        if (variant == Variant::Vertical) {
            scroll->SetVerticalNormalizedPosition(position);
        } else {
            scroll->SetHorizontalNormalizedPosition(position);
        }
        loop.Step();
    }
    std::string Arrows() const {
        return std::string(UiTreeQuery::IsVisible(first->GetGameObject()) ? "first" : "-") + "," +
               (UiTreeQuery::IsVisible(second->GetGameObject()) ? "second" : "-");
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    RectTransform* first = nullptr;
    RectTransform* second = nullptr;
};

struct ArrowCase {
    Variant Kind;
    float Overflow;
    float Position;  // normalized; vertical 1 is the top, horizontal 0 the left end
    const char* Expected;
};

// An arrow shows when enough content is hidden on its side. With 40 px of overflow at vertical
// position 1.0 the view is at the top, so only the second, lower arrow shows; at 0.5 there are 20
// px on either side and both do.
TEST_F(ScrollArrowsTest, ArrowsFollowOverflowAndPosition) {
    const std::vector<ArrowCase> cases = {
        {Variant::Vertical, 20, 0.5f, "-,-"},
        {Variant::Vertical, 30, 0.5f, "-,-"},
        {Variant::Vertical, 40, 1.0f, "-,second"},
        {Variant::Vertical, 40, 0.0f, "first,-"},
        {Variant::Vertical, 40, 0.5f, "first,second"},
        {Variant::Horizontal, 30, 0.5f, "-,-"},
        {Variant::Horizontal, 40, 0.0f, "-,second"},
        {Variant::Horizontal, 40, 1.0f, "first,-"},
        {Variant::Horizontal, 40, 0.5f, "first,second"},
        {Variant::HorizontalInclusive, 9, 0.5f, "-,-"},
        {Variant::HorizontalInclusive, 10, 0.5f, "first,second"},
        {Variant::HorizontalInclusive, 40, 0.0f, "-,second"},
        {Variant::HorizontalInclusive, 40, 1.0f, "first,-"},
    };
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.Kind)) + " overflow " + std::to_string(c.Overflow) + " at " +
                     std::to_string(c.Position));
        Build(c.Kind, c.Overflow);
        ScrollTo(c.Kind, c.Position);
        EXPECT_EQ(Arrows(), c.Expected);
        scroll->GetGameObject().SetActive(false);
    }
}

TEST_F(ScrollArrowsTest, HorizontalArrowsActOnceTheContentSizeHasSettled) {
    Build(Variant::Horizontal, 0);
    EXPECT_EQ(Arrows(), "-,-");
    // Held still, the scroll view reports no movement: only the resizes reach the arrows.
    scroll->SetEnabled(false);
    // The content grows over several frames, as a layout pass fills it.
    for (int i = 1; i <= 5; ++i) {
        content->SetSizeDelta({200.0f + 20.0f * static_cast<float>(i), 200});
        loop.Step(0.1);
    }
    EXPECT_EQ(Arrows(), "-,-");
    // The last resize was 0.1 s before this, so the two waits end about 0.45 s and 0.65 s after
    // it. The first resize is 0.4 s older: a wait counted from there would have shown the arrow by
    // the first check.
    loop.StepSeconds(0.35, 0.05);
    EXPECT_EQ(Arrows(), "-,-");
    loop.StepSeconds(0.2, 0.05);
    EXPECT_EQ(Arrows(), "-,second");

    // The vertical variant follows every change at once.
    scroll->GetGameObject().SetActive(false);
    Build(Variant::Vertical, 0);
    // Gives 60 px of overflow with no loop step before the check: the arrows answer within the
    // resize call.
    content->SetSizeDelta({200, 260});
    EXPECT_EQ(Arrows(), "-,second");
}

TEST_F(ScrollArrowsTest, MissingPartsLeaveTheArrowsInert) {
    VMR::Tests::LogCapture logs;
    RectTransform& view = Box("Strip", {0, 0}, {200, 200});
    auto& strict = view.GetGameObject().AddComponent<HorizontalScrollRectArrows>();
    strict.SetLeft(&Box("Left", {0, 0}, {10, 10}, &view));
    auto& lenient = view.GetGameObject().AddComponent<ScrollRectArrows>();
    (void)lenient;
    loop.Step();
    // Neither component has its full set of parts, yet only HorizontalScrollRectArrows reports it.
    ASSERT_EQ(logs.Lines.size(), 1u);
    EXPECT_EQ(logs.Lines[0].second, "ScrollArrows | A scroll view and both arrows are needed: Canvas/Strip");
    // Evaluating by hand must neither crash nor hide the one arrow that was set.
    strict.Evaluate();
    lenient.Evaluate();
    EXPECT_TRUE(UiTreeQuery::IsVisible(*UiTreeQuery::FindByName(view.GetGameObject(), "Left")));
}

}  // namespace
