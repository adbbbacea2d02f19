/*
 * Steps a vertical scroll view frame by frame and checks where its content comes to rest after
 * flings, drags, wheel turns, an elastic pull and scrollbar changes. The fixture puts content 1000
 * high in a view 200 high, so the range is 800: content y 0 shows the top and 800 the end. The
 * normalized position runs the other way, 1 at the top and 0 at the end. Velocity and pointer
 * input take effect in the next loop step, while setting a normalized position or a bar value
 * moves the content at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;

namespace {

// The expected inertia distances are computed from this same step, so the loop has to be stepped
// with it for them to match.
constexpr float Frame = 1.0f / 60.0f;

class ScrollRectTest : public UiFixture {
protected:
    ScrollRectTest() {
        RectTransform& view = Box("View", {0, 0}, {200, 200});
        scroll = &view.GetGameObject().AddComponent<ScrollRect>();
        content = &RectTransform::Create("Content", view);
        // Anchors and pivot on the top edge make the anchored y the distance the content has moved
        // up; a size delta of 0 keeps the view's width.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        loop.Step();
    }

    std::vector<float> Fling(float velocity, int frames) {
        // Starting from the top again makes two flings comparable position by position.
        content->SetAnchoredPosition({0, 0});
        scroll->SetVelocity({0, velocity});
        std::vector<float> positions;
        for (int i = 0; i < frames; ++i) {
            loop.Step(Frame);
            positions.push_back(content->AnchoredPosition().y);
        }
        return positions;
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, FlungContentDeceleratesAndClampsTheSameWayEveryRun) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // Left unbounded, this fling would cover about 3000 / ln(1 / 0.135) = 1498 units, so it must
    // meet the end at 800 within these four seconds.
    const std::vector<float> first = Fling(3000.0f, 240);

    // One frame of inertia: the velocity decays by the rate to the power of the frame time, then moves.
    const float v1 = 3000.0f * std::pow(0.135f, Frame);
    EXPECT_NEAR(first[0], v1 * Frame, 1e-3f);
    const float v2 = v1 * std::pow(0.135f, Frame);
    EXPECT_NEAR(first[1] - first[0], v2 * Frame, 1e-3f);
    // Each step is shorter than the one before until the end of the content stops it.
    for (size_t i = 2; i < first.size() && first[i] < 800.0f; ++i) {
        EXPECT_LT(first[i] - first[i - 1], first[i - 1] - (i >= 2 ? first[i - 2] : 0.0f));
    }
    // 1000 high content in a 200 high view stops at 800, exactly, and comes to rest there.
    EXPECT_FLOAT_EQ(first.back(), 800.0f);
    EXPECT_EQ(scroll->Velocity(), Vector2::Zero());
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);

    // Compared without a tolerance: the same start and steps must give the same floats.
    EXPECT_EQ(Fling(3000.0f, 240), first);
}

TEST_F(ScrollRectTest, ASlowFlingStopsBeforeTheEndOnceTheVelocityDropsBelowOne) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // From 300 the velocity falls below 1 after ln(300) / 2.0, about 2.85 seconds or 171 frames,
    // and the distance stays under 150, far from the end at 800.
    const std::vector<float> positions = Fling(300.0f, 600);
    // The distance an exponentially decaying velocity covers is at most v / ln(1 / rate).
    EXPECT_GT(positions.back(), 100.0f);
    EXPECT_LT(positions.back(), 300.0f / std::log(1.0f / 0.135f));
    EXPECT_EQ(scroll->Velocity(), Vector2::Zero());
    EXPECT_FLOAT_EQ(positions[positions.size() - 1], positions[positions.size() - 2]);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackInsideItsBounds) {
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    // Without inertia, the return measured here is the elastic pull alone.
    scroll->SetInertia(false);
    content->SetAnchoredPosition({0, -120});  // pulled down past the top
    loop.Step(Frame);
    const float afterOne = content->AnchoredPosition().y;
    EXPECT_GT(afterOne, -120.0f);
    EXPECT_LT(afterOne, 0.0f);
    loop.StepFrames(120, Frame);
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentAndReleaseKeepsTheVelocity) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    const Vector2 start = Centre(scroll->ViewRect());
    TestInput::PointerDown(0, start);
    loop.Step(Frame);
    for (int i = 1; i <= 5; ++i) {
        // Offsets count from the press point: 20, 40 and so on to 100, which is 20 a frame or 1200
        // a second.
        TestInput::PointerMove(0, start + Vector2(0, 20.0f * static_cast<float>(i)));
        loop.Step(Frame);
    }
    EXPECT_TRUE(scroll->IsDragging());
    // The drag began past the threshold, at 20 pixels: the content follows from there.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 80.0f);
    TestInput::PointerUp(0, start + Vector2(0, 100));
    loop.Step(Frame);
    EXPECT_FALSE(scroll->IsDragging());
    EXPECT_GT(scroll->Velocity().y, 100.0f);
    const float released = content->AnchoredPosition().y;
    loop.StepFrames(10, Frame);
    EXPECT_GT(content->AnchoredPosition().y, released);
}

TEST_F(ScrollRectTest, NormalizedPositionAndScrollbarFollowTheContent) {
    RectTransform& track = Box("Track", {150, 0}, {20, 200});
    RectTransform& handle = RectTransform::Create("Handle", track);
    Scrollbar& bar = track.GetGameObject().AddComponent<Scrollbar>();
    bar.SetHandleRect(&handle);
    bar.SetDirection(Scrollbar::Direction::BottomToTop);
    scroll->SetVerticalScrollbar(&bar);

    // 0.25 above the end of an 800 range is y = 800 * (1 - 0.25) = 600.
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 600.0f);
    // The bar is read only after a step; its size is the visible share, 200 / 1000 = 0.2.
    loop.Step(Frame);
    EXPECT_FLOAT_EQ(bar.Value(), 0.25f);
    EXPECT_FLOAT_EQ(bar.Size(), 0.2f);

    // Moving the bar moves the content.
    bar.SetValue(1.0f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
}

}  // namespace

namespace {

TEST_F(ScrollRectTest, WheelScrollsTheContentOverTheViewAndStopsAtTheEnd) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // Two notches at 30 each give the 60 expected below.
    scroll->SetScrollSensitivity(30);
    std::vector<Vector2> reported;
    scroll->OnValueChanged().AddListener([&reported](Vector2 position) { reported.push_back(position); });
    const Vector2 over = Centre(scroll->ViewRect());
    TestInput::Scroll(over, {0, -2});  // wheel down: the content moves up
    loop.Step(Frame);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 60.0f);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FLOAT_EQ(reported[0].y, 1.0f - 60.0f / 800.0f);
    // This asks for 3000 units with only 740 left, so the clamp decides the result.
    TestInput::Scroll(over, {0, -100});
    loop.Step(Frame);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 800.0f);
    // The listener holds a reference to the local vector, so it must go before the vector does;
    // the scroll view outlives this body.
    scroll->OnValueChanged().RemoveAllListeners();
}

}  // namespace
