#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiFixture.h"
#include "ui/Clickable.h"
#include "ui/swipe/SwipeController.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using VMR::Core::Scenes::Common::Swipe::SwipeController;

namespace {

constexpr float PAGE = 400.0f;

// Five 400-wide pages in a row under a touch area that carries the pager; a button lies under the area.
class SwipeControllerTest : public UiFixture {
protected:
    void SetUp() override {
        below = &Box("Buy", {0, 0}, {100, 100});
        button = &below->GetGameObject().AddComponent<Button>();
        button->OnClick().AddListener([this] { ++buttonClicks; });
        row = &RectTransform::Create("Row", canvasRect);
        row->SetSizeDelta({PAGE, 300});
        for (int i = 0; i < 5; ++i) {
            RectTransform& panel = RectTransform::Create("Page" + std::to_string(i), *row);
            panel.SetSizeDelta({PAGE, 300});
            panels.push_back(&panel);
        }
        touch = &Box("Touch", {0, 0}, {PAGE, 300});
        pager = &touch->GetGameObject().AddComponent<SwipeController>();
        pager->TouchHandle = touch->GetGameObject().GetComponent<Image>();
        for (RectTransform* panel : panels) pager->Panels.emplace_back(panel);
    }
    void Listen() {
        subscriptions.push_back(pager->IndexOffset().Subscribe([this](int change) { offsets.push_back(change); }));
        subscriptions.push_back(pager->SwipeEndEvent().Subscribe([this](int moved) { ends.push_back(moved); }));
        subscriptions.push_back(pager->ClickEvent().Subscribe([this](const Unit&) { log.push_back("click"); }));
        subscriptions.push_back(
            pager->UpDuringSwipeEvent().Subscribe([this](const Unit&) { log.push_back("up-during-swipe"); }));
    }
    void Start(int page) {
        pager->StartIndex = page;
        Listen();
        loop.Step();
    }
    // Press at the centre, move by (dx, dy) in `frames` even steps, hold, release.
    void Gesture(float dx, float dy, int frames, double hold) {
        Vector2 at = Centre(*touch);
        TestInput::PointerDown(1, at);
        loop.Step();
        for (int i = 0; i < frames; ++i) {
            at = at + Vector2(dx / static_cast<float>(frames), dy / static_cast<float>(frames));
            TestInput::PointerMove(1, at);
            loop.Step();
        }
        if (hold > 0) loop.StepSeconds(hold);
        TestInput::PointerUp(1, at);
        loop.Step();
    }
    void Settle() { loop.StepSeconds(1.5); }
    // The page standing at the row's origin.
    int Shown() const {
        for (size_t i = 0; i < panels.size(); ++i) {
            if (std::abs(panels[i]->AnchoredPosition().x) < 0.01f) return static_cast<int>(i);
        }
        return -1;
    }

    RectTransform* below = nullptr;
    Button* button = nullptr;
    int buttonClicks = 0;
    RectTransform* row = nullptr;
    RectTransform* touch = nullptr;
    std::vector<RectTransform*> panels;
    SwipeController* pager = nullptr;
    std::vector<int> offsets;
    std::vector<int> ends;
    std::vector<Disposable> subscriptions;
};

TEST_F(SwipeControllerTest, DragsAndFlicksTurnPagesAsTheyShould) {
    struct Case {
        const char* Name;
        float Fraction;  // of a page, negative to the left (towards the next page)
        float Vertical;
        int Frames;
        double Hold;
        bool RightLocked;
        bool LeftLocked;
        int StartPage;
        std::vector<int> Offsets;
        int FinalPage;
        std::vector<int> Ends;
    };
    const std::vector<Case> cases = {
        {"40 % held half a second glides back", -0.4f, 0, 10, 0.5, false, false, 1, {}, 1, {0}},
        {"past half turns during the drag", -0.7f, 0, 10, 0.5, false, false, 1, {1}, 2, {1}},
        {"past half backwards", 0.7f, 0, 10, 0.5, false, false, 2, {-1}, 1, {-1}},
        {"10 % flick turns one page", -0.1f, 0, 3, 0, false, false, 1, {}, 2, {1}},
        {"flick towards a locked side", -0.1f, 0, 3, 0, true, false, 1, {}, 1, {0}},
        {"flick back towards a locked side", 0.1f, 0, 3, 0, false, true, 1, {}, 1, {0}},
        {"past half towards a locked side", -0.7f, 0, 10, 0.5, true, false, 1, {1}, 2, {1}},
        // The row never left its page: the end of the drag reports 0 at once, then the flick turns.
        {"quick drag with no travel", 0.0f, 60, 3, 0, false, false, 1, {}, 2, {0, 1}},
        {"forward flick on the last page", -0.1f, 0, 3, 0, false, false, 4, {}, 4, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        offsets.clear();
        ends.clear();
        if (!pager->HasStarted()) Start(c.StartPage);
        pager->JumpToIndex(c.StartPage);
        pager->LockSwipeToRight(c.RightLocked);
        pager->LockSwipeToLeft(c.LeftLocked);
        loop.Step();
        Gesture(c.Fraction * PAGE, c.Vertical, c.Frames, c.Hold);
        EXPECT_EQ(offsets, c.Offsets);
        Settle();
        EXPECT_EQ(pager->CurrentPage(), c.FinalPage);
        EXPECT_EQ(Shown(), c.FinalPage);
        EXPECT_EQ(ends, c.Ends);
    }
}

TEST_F(SwipeControllerTest, JumpsOffsetsAndClamping) {
    Start(0);
    pager->JumpToIndex(3);
    EXPECT_EQ(Shown(), 3);
    loop.StepSeconds(1.0);
    EXPECT_TRUE(ends.empty());

    pager->JumpToIndex(0);
    pager->OffsetIndex(2);
    loop.Step();
    EXPECT_TRUE(ends.empty());  // gliding
    Settle();
    EXPECT_EQ(ends, std::vector<int>{2});
    EXPECT_EQ(Shown(), 2);

    pager->JumpToIndex(9);
    EXPECT_EQ(pager->CurrentPage(), 4);
    EXPECT_EQ(Shown(), 4);
    pager->JumpToIndex(-3);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(SwipeControllerTest, RotatingThePanelsKeepsAnEndlessCarouselInTheMiddle) {
    Start(2);
    EXPECT_EQ(Shown(), 2);
    pager->TransferPanelFromLeftToRight(1);
    pager->JumpToIndex(2);
    // The panel to the right of the middle now stands in it; the former first one is last.
    EXPECT_EQ(Shown(), 3);
    EXPECT_FLOAT_EQ(panels[0]->AnchoredPosition().x, 2 * PAGE);
    EXPECT_EQ(pager->GetIndexOfPanel(panels[0]), 4);
    pager->TransferPanelFromRightToLeft(1);
    pager->JumpToIndex(2);
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(pager->GetIndexOfPanel(nullptr), -1);
}

TEST_F(SwipeControllerTest, AReleaseEndingADragIsOnlyAnUpDuringSwipe) {
    Start(1);
    Gesture(-0.4f * PAGE, 0, 10, 0.5);
    EXPECT_EQ(log, std::vector<std::string>{"up-during-swipe"});
    Settle();
    TestInput::Tap(Centre(*touch));
    loop.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"up-during-swipe", "click"}));
}

TEST_F(SwipeControllerTest, APassedThroughTapReachesAnInteractableButtonBelowOnce) {
    pager->TransmitClick = true;
    Start(0);
    TestInput::Tap(Centre(*touch));
    loop.Step();
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_TRUE(log.empty());
    button->SetInteractable(false);
    TestInput::Tap(Centre(*touch));
    loop.Step();
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(SwipeControllerTest, BrokenSetupsAreReported) {
    VMR::Tests::LogCapture logs;
    {
        pager->TouchHandle = Handle<Graphic>();
        Start(0);
        EXPECT_FALSE(pager->Enabled());
        ASSERT_EQ(logs.Lines.size(), 1u);
        EXPECT_EQ(logs.Lines[0].first, LogLevel::Error);
        EXPECT_EQ(logs.Lines[0].second.rfind("[SwipeController] ", 0), 0u);
    }
    logs.Lines.clear();
    RectTransform& elsewhere = RectTransform::Create("Elsewhere", canvasRect);
    RectTransform& stray = RectTransform::Create("Stray", elsewhere);
    RectTransform& area = Box("Touch2", {0, 0}, {PAGE, 300});
    SwipeController& inert = area.GetGameObject().AddComponent<SwipeController>();
    inert.TouchHandle = area.GetGameObject().GetComponent<Image>();
    inert.Panels = {Handle<RectTransform>(panels[0]), Handle<RectTransform>(&stray)};
    int clicks = 0;
    Disposable clicked = inert.ClickEvent().Subscribe([&](const Unit&) { ++clicks; });
    panels[0]->SetAnchoredPosition({55, 0});
    loop.Step();
    ASSERT_EQ(logs.Lines.size(), 1u);
    EXPECT_EQ(logs.Lines[0].second, "[SwipeController] Tous les panels doivent partager le même parent.");
    EXPECT_FALSE(inert.HasValidSetup());
    // Inert: no placing, no jumps, no drags; taps are still reported.
    inert.JumpToIndex(1);
    Vector2 at = Centre(area);
    TestInput::PointerDown(1, at);
    loop.Step();
    TestInput::PointerMove(1, at + Vector2(-300, 0));
    loop.Step();
    TestInput::PointerUp(1, at + Vector2(-300, 0));
    loop.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(panels[0]->AnchoredPosition().x, 55.0f);
    EXPECT_EQ(inert.CurrentPage(), 0);
    EXPECT_FALSE(inert.IsDragging());
    // The refused drag's release is reported like a tap, as is a real one.
    EXPECT_EQ(clicks, 1);
    TestInput::Tap(at);
    loop.Step();
    EXPECT_EQ(clicks, 2);
    clicked.Dispose();
}

}  // namespace
