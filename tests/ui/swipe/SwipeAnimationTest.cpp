#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/ui/UiFixture.h"
#include "ui/swipe/PanelAnchor.h"
#include "ui/swipe/PanelAnchoredPosition.h"
#include "ui/swipe/SwipeAnimation.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using namespace VMR::Core::Scenes::Common::Swipe;
using namespace VMR::Core::Scenes::Common::Swipe::Models;
using VMR::Core::Scenes::Common::Swipe::Panel::BasePanel;
using VMR::Core::Scenes::Common::Swipe::Panel::PanelAnchor;
using VMR::Core::Scenes::Common::Swipe::Panel::PanelAnchoredPosition;

namespace {

SwipeResult Progress(float percent, SwipeDirection direction = SwipeDirection::Left) {
    return SwipeResult(SwipePhase::End, SwipeMethod::Horizontal, true, {0, 0}, percent, direction, true);
}

class SwipeAnimationTest : public UiFixture {
protected:
    RectTransform& Panel(float x) {
        RectTransform& rect = RectTransform::Create("Panel", canvasRect);
        rect.SetSizeDelta({400, 300});
        rect.SetAnchoredPosition({x, 0});
        return rect;
    }
};

TEST_F(SwipeAnimationTest, AReleaseGlidesOverThePartOfTheSwipeThatIsLeft) {
    struct Case {
        float Percent;
        bool Complete;
        float Seconds;
    };
    const std::vector<Case> cases = {{60, true, 0.6f}, {60, false, 0.9f}, {0, true, 1.5f}, {120, true, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Percent + (c.Complete ? 1000 : 0));
        EXPECT_NEAR(SwipeAnimation::CalculateMovementDuration(Progress(c.Percent), 1.5f, c.Complete),
                    c.Percent > 100 ? -0.3f : c.Seconds, 1e-5f);

        PanelAnchoredPosition panel(Panel(0), 0);
        panel.EndState = {-400, 0};
        panel.ProgressNormalized = c.Percent / 100.0f;
        Task<> glide = SwipeAnimation::SwipeMovementAsync(Progress(c.Percent), panel, 1.5f, c.Complete, {});
        if (c.Seconds > 0) {
            loop.StepSeconds(c.Seconds - 0.05);
            EXPECT_TRUE(glide.IsPending());
            EXPECT_NE(panel.Get(), panel.EndState);
            loop.StepSeconds(0.07);
        } else {
            loop.Step();
        }
        EXPECT_TRUE(glide.IsSucceeded());
        EXPECT_EQ(panel.Get(), Vector2(-400, 0));
        EXPECT_FLOAT_EQ(panel.ProgressNormalized, 0.0f);
    }
}

TEST_F(SwipeAnimationTest, AFollowPastTheEndStopsTheRectangleAtTheEnd) {
    PanelAnchoredPosition panel(Panel(0), 0);
    panel.EndState = {-400, 0};
    Task<> follow = SwipeAnimation::SwipeMovementFollowAsync(Progress(150), panel, {});
    loop.StepFrames(3);
    EXPECT_TRUE(follow.IsSucceeded());
    EXPECT_EQ(panel.Get(), Vector2(-400, 0));
    EXPECT_FLOAT_EQ(panel.ProgressNormalized, 1.5f);

    // Halfway, for the whole list in one go.
    BasePanel<Vector2>::List row;
    row.push_back(std::make_unique<PanelAnchoredPosition>(Panel(0), 0));
    row.push_back(std::make_unique<PanelAnchoredPosition>(Panel(400), 1));
    row[0]->EndState = {-400, 0};
    row[1]->EndState = {0, 0};
    Task<> both = SwipeAnimation::SwipeMovementFollowAsync<Vector2>(Progress(50), row, {});
    loop.StepFrames(3);
    EXPECT_TRUE(both.IsSucceeded());
    EXPECT_EQ(row[0]->Get(), Vector2(-200, 0));
    EXPECT_EQ(row[1]->Get(), Vector2(200, 0));
}

TEST_F(SwipeAnimationTest, DestinationsMoveTheRowByOneGap) {
    BasePanel<Vector2>::List row;
    for (int i = 0; i < 3; ++i) row.push_back(std::make_unique<PanelAnchoredPosition>(Panel(400.0f * i), i));
    // The last panel has no next one: it takes the gap to the previous one.
    EXPECT_EQ(row[2]->GetDestination(SwipeDirection::Left, row), Vector2(400, 0));
    EXPECT_EQ(row[0]->GetDestination(SwipeDirection::Left, row), Vector2(-400, 0));
    EXPECT_EQ(row[0]->GetDestination(SwipeDirection::Right, row), Vector2(400, 0));
    EXPECT_EQ(row[1]->GetDestination(SwipeDirection::None, row), Vector2(400, 0));

    BasePanel<Vector2>::List alone;
    alone.push_back(std::make_unique<PanelAnchoredPosition>(Panel(30), 0));
    EXPECT_EQ(alone[0]->GetDestination(SwipeDirection::Left, alone), Vector2(30, 0));
}

TEST_F(SwipeAnimationTest, AnAnchorPanelSetsAndBlendsTheWholeLayout) {
    RectTransform& rect = Panel(0);
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 200});
    const SwipeAnchorParam open(0, 1, 0, 0, 0, 0, 300, 500, 0.5f, 0.5f);
    PanelAnchor panel(rect, open, SwipeDirection::Up);
    EXPECT_EQ(panel.StartState, SwipeAnchorParam(0, 1, 0, 0, 0, 0, 0, 200, 0.5f, 0.5f));
    EXPECT_EQ(panel.Lerp(panel.StartState, open, 0.5f), SwipeAnchorParam(0, 1, 0, 0, 0, 0, 150, 350, 0.5f, 0.5f));
    EXPECT_EQ(panel.Lerp(panel.StartState, open, 2.0f), open);
    panel.Set(open);
    EXPECT_EQ(panel.Get(), open);
    EXPECT_EQ(panel.GetDestination(SwipeDirection::Left, {}), SwipeAnchorParam());
}

}  // namespace
