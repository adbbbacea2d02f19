#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "platform/ui/UiFixture.h"
#include "ui/swipe/SwipeAnchor.h"
#include "ui/swipe/SwipeAnchoredPosition.h"
#include "ui/swipe/SwipeHandle.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using namespace VMR::Core::Scenes::Common::Swipe;
using namespace VMR::Core::Scenes::Common::Swipe::Models;

namespace {

struct Ended {
    SwipeEndEventResult Result;
    double At;
};

// Frame-stepped gestures and the events of one detector.
class SwipeFixture : public UiFixture {
protected:
    void Listen(SwipeDetector& detector) {
        subscriptions.push_back(detector.SwipeBegeningEvent().Subscribe([this](const Unit&) { ++begins; }));
        subscriptions.push_back(detector.SwipeEndEvent().Subscribe(
            [this](const SwipeEndEventResult& r) { ends.push_back({r, loop.GetTime().Time}); }));
    }
    // Press, move by `by` over 10 frames, hold, release; returns the time of the release.
    double Gesture(Vector2 from, Vector2 by, double hold) {
        TestInput::PointerDown(1, from);
        loop.Step();
        for (int i = 0; i < 10; ++i) {
            TestInput::PointerMove(1, from + by * (static_cast<float>(i + 1) / 10.0f));
            loop.Step();
        }
        if (hold > 0) loop.StepSeconds(hold);
        TestInput::PointerUp(1, from + by);
        loop.Step();
        return loop.GetTime().Time;
    }
    double Tap(Vector2 at) {
        TestInput::Tap(at);
        loop.Step();
        return loop.GetTime().Time;
    }

    int begins = 0;
    std::vector<Ended> ends;
    std::vector<Disposable> subscriptions;
};

const SwipeAnchorParam CLOSED(0, 1, 0, 0, 0, 0, 0, 200, 0.5f, 0.5f);
const SwipeAnchorParam OPEN(0, 1, 0, 0, 0, 0, 300, 500, 0.5f, 0.5f);

// A 200-high drawer at the bottom of the canvas that opens upwards to 300 above it.
class SwipeAnchorTest : public SwipeFixture {
protected:
    SwipeAnchor& Drawer(SwipePanelState state) {
        rect = &Box("Drawer", {0, 0}, {0, 0});
        rect->SetAnchors({0, 0}, {1, 0});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 200});
        SwipeHandle& handle = rect->GetGameObject().AddComponent<SwipeHandle>();
        SwipeAnchor& drawer = rect->GetGameObject().AddComponent<SwipeAnchor>();
        drawer.TouchHandle = &handle;
        drawer.SwipeMethod = SwipeMethod::Vertical;
        drawer.InteractableDirection = SwipeDirection::Up;
        drawer.CurrentState = state;
        drawer.EndState = OPEN;
        Listen(drawer);
        loop.Step();
        return drawer;
    }
    SwipeAnchorParam Layout() const {
        return {rect->AnchorMin().x, rect->AnchorMax().x, rect->AnchorMin().y, rect->AnchorMax().y,
                rect->OffsetMin().x, rect->OffsetMax().x, rect->OffsetMin().y, rect->OffsetMax().y,
                rect->Pivot().x,     rect->Pivot().y};
    }
    Vector2 Middle() const { return Centre(*rect); }

    RectTransform* rect = nullptr;
};

TEST_F(SwipeAnchorTest, ATapOpensAClosedDrawerOverTheWholeDurationAndTurnsTheDirection) {
    SwipeAnchor& drawer = Drawer(SwipePanelState::Close);
    const double tapped = Tap(Middle());
    EXPECT_EQ(begins, 1);
    loop.StepSeconds(0.7);
    // Input during the glide is ignored.
    Tap(Middle());
    Gesture(Middle(), {0, 150}, 0);
    loop.StepSeconds(1.0);
    EXPECT_EQ(begins, 1);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0].At - tapped, 1.5, 0.05);
    EXPECT_TRUE(ends[0].Result.IsOpen);
    EXPECT_FLOAT_EQ(ends[0].Result.ProgressPercent, 0.0f);
    EXPECT_TRUE(drawer.IsOpen());
    EXPECT_EQ(drawer.InteractableDirection, SwipeDirection::Down);
    EXPECT_EQ(Layout(), OPEN);
}

TEST_F(SwipeAnchorTest, SwipesCompleteOrGlideBackOverWhatIsLeft) {
    struct Case {
        const char* Name;
        SwipePanelState Start;
        float Travel;  // up is positive
        double Hold;
        bool Open;
        double Seconds;
        SwipeAnchorParam Layout;
    };
    const std::vector<Case> cases = {
        {"a reached 60 % closes the open drawer", SwipePanelState::Open, -120, 0.5, false, 0.6, CLOSED},
        {"a slow 30 % glides back", SwipePanelState::Close, 60, 0.5, false, 0.45, CLOSED},
        {"a reached swipe the wrong way glides back", SwipePanelState::Close, -120, 0.5, false, 0.9, CLOSED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ends.clear();
        SwipeAnchor& drawer = Drawer(c.Start);
        const SwipeAnchorParam before = Layout();
        const double released = Gesture(Middle(), {0, c.Travel}, c.Hold);
        if (c.Travel < 0 && c.Start == SwipePanelState::Close) {
            // Dragging the wrong way never moved it.
            EXPECT_EQ(Layout(), before);
        }
        loop.StepSeconds(c.Seconds + 0.2);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_NEAR(ends[0].At - released, c.Seconds, 0.05);
        EXPECT_EQ(ends[0].Result.IsOpen, c.Open);
        EXPECT_EQ(drawer.IsOpen(), c.Open);
        EXPECT_EQ(Layout(), c.Layout);
        engine.DestroyImmediate(rect->GetGameObject());
    }
}

// Five 400-wide panels side by side under a 400-wide row.
class SwipeRowTest : public SwipeFixture {
protected:
    SwipeAnchoredPosition& Row(int panels, SwipePanelFocus focus, int index = 0) {
        rowRect = &Box("Row", {0, 0}, {400, 300});
        for (int i = 0; i < panels; ++i) {
            RectTransform& panel = RectTransform::Create("Panel" + std::to_string(i), *rowRect);
            panel.SetSizeDelta({400, 300});
            panel.SetAnchoredPosition({400.0f * static_cast<float>(i), 0});
            children.push_back(&panel);
        }
        SwipeHandle& handle = rowRect->GetGameObject().AddComponent<SwipeHandle>();
        SwipeAnchoredPosition& row = rowRect->GetGameObject().AddComponent<SwipeAnchoredPosition>();
        row.TouchHandle = &handle;
        row.StartFocusType = focus;
        row.StartFocusIndex = index;
        Listen(row);
        loop.Step();
        return row;
    }
    int Shown() const {
        for (size_t i = 0; i < children.size(); ++i) {
            if (std::abs(children[i]->AnchoredPosition().x) < 0.01f) return static_cast<int>(i);
        }
        return -1;
    }

    RectTransform* rowRect = nullptr;
    std::vector<RectTransform*> children;
};

TEST_F(SwipeRowTest, FocusOnTheMiddleShowsItAtOnce) {
    SwipeAnchoredPosition& row = Row(5, SwipePanelFocus::Middle);
    EXPECT_EQ(row.FocusIndex(), 2);
    EXPECT_EQ(Shown(), 2);
    EXPECT_FLOAT_EQ(children[4]->AnchoredPosition().x, 800.0f);
    row.FocusOnPanel(SwipePanelFocus::Last);
    EXPECT_EQ(Shown(), 4);
    row.FocusOnPanel(0);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(SwipeRowTest, AnIndexOutsideThePanelsIsRefusedWithAnError) {
    VMR::Tests::LogCapture logs;
    SwipeAnchoredPosition& row = Row(5, SwipePanelFocus::ByIndex, 7);
    EXPECT_EQ(Shown(), 0);
    row.FocusOnPanel(3);
    row.FocusOnPanel(-1);
    EXPECT_EQ(row.FocusIndex(), 3);
    EXPECT_EQ(Shown(), 3);
    ASSERT_EQ(logs.Lines.size(), 2u);
    for (const auto& line : logs.Lines) {
        EXPECT_EQ(line.first, LogLevel::Error);
        EXPECT_NE(line.second.find("SwipeAnchoredPosition"), std::string::npos);
    }
}

TEST_F(SwipeRowTest, ReachedSwipesMoveOnePanelUnlessThereIsNone) {
    struct Case {
        const char* Name;
        int Panels;
        SwipePanelFocus Focus;
        int Shown;
        bool Open;
    };
    const std::vector<Case> cases = {
        {"a middle panel moves on", 5, SwipePanelFocus::Middle, 3, true},
        {"the first panel moves to the second", 5, SwipePanelFocus::First, 1, true},
        {"the last panel glides back", 5, SwipePanelFocus::Last, 4, false},
        {"a row of one glides back", 1, SwipePanelFocus::First, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ends.clear();
        children.clear();
        SwipeAnchoredPosition& row = Row(c.Panels, c.Focus);
        const double released = Gesture(Centre(*rowRect), {-240, 0}, 0.5);
        loop.StepSeconds(1.0);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].Result.IsOpen, c.Open);
        EXPECT_NEAR(ends[0].Result.ProgressPercent, 0.6f, 1e-4f);
        EXPECT_NEAR(ends[0].At - released, c.Open ? 0.6 : 0.9, 0.05);
        EXPECT_EQ(row.LastSwipeIndexOffset(), 1);
        EXPECT_EQ(Shown(), c.Shown);
        EXPECT_FALSE(row.IsSwipe());
        engine.DestroyImmediate(rowRect->GetGameObject());
    }
}

TEST_F(SwipeRowTest, ClickableSwipesStepOverTheWholeDuration) {
    SwipeAnchoredPosition& row = Row(5, SwipePanelFocus::Middle);
    row.ClickableSwipe(SwipeDirection::Right);
    loop.StepSeconds(1.4);
    EXPECT_TRUE(ends.empty());
    loop.StepSeconds(0.2);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0].Result.IsOpen);
    EXPECT_EQ(row.LastSwipeIndexOffset(), -1);
    EXPECT_EQ(Shown(), 1);
}

}  // namespace
