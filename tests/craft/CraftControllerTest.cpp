/*
 * Drives the craft panel's rank wheel through simulated drags, taps and direct rotations, and
 * checks the published events, widget colours, texts and a rendered frame. The wheel turns
 * opposite to the rank: rank 3 faces at angle 0, rank 1 at 60 and rank 5 at -60, with 30 degrees
 * between neighbours. Subscriptions gather the published ranks into lists that tests compare
 * whole, so order and duplicates count. Taps and direct rotations are followed by loop steps so
 * that the controller can react. The last test opens an off-screen display and samples its pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <cstdlib>
#include <memory>

#include "craft/CraftNumberWidget.h"
#include "ui/pointer/Draggable.h"
#include "support/FrameFile.h"
#include "platform/app/Screen.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "CraftPanelTestSupport.h"

namespace VMR::Tests::Craft {
namespace {

using BG = CraftNumberWidget::BackgroundType;

class CraftControllerTest : public CraftPanelFixture {
protected:
    // The wheel is put on rank 3 and a frame stepped before subscribing, so that this setup is not
    // recorded; `facing` is cleared last to drop any value delivered on subscribing. Tests
    // therefore start with rank 3 facing, and card rank and selection at 1.
    CraftControllerTest() {
        Controller().UpdateCardRankWidgets(1, 1, true);
        Controller().SetWheelFacingRank(3, true);
        loop.Step();
        subs.Add(Controller().WheelFacingRank().Subscribe([this](const int& rank) { facing.push_back(rank); }));
        subs.Add(Controller().NumberChangedByDragEvent().Subscribe([this](const int& rank) { dragged.push_back(rank); }));
        subs.Add(Controller().NumberClickEvent().Subscribe([this](const int& rank) { clicked.push_back(rank); }));
        subs.Add(Controller().ArrowClickEvent().Subscribe([this](const Unit&) { ++arrowClicks; }));
        facing.clear();
    }
    // Rotates the wheel's transform directly, with no drag or release. One call is one frame,
    // which lets a test choose exactly which angles the controller gets to see.
    void TurnTo(float angle) {
        Controller().GetParts().WheelTransform->SetLocalRotation(Quaternion::Euler(0, 0, angle));
        loop.Step();
    }
    // Meant for a settled widget: during a fade several backgrounds are active and the first one
    // tested wins. Blue is also the answer when none is active.
    static BG Shown(const CraftNumberWidget& widget) {
        const auto& parts = widget.GetParts();
        if (parts.YellowBackgroundImg->GetGameObject().ActiveSelf()) return BG::yellow;
        if (parts.ClearBlueBackgroundImg->GetGameObject().ActiveSelf()) return BG::clearBlue;
        return BG::blue;
    }

    CompositeDisposable subs;
    std::vector<int> facing, dragged, clicked;
    int arrowClicks = 0;
};

TEST_F(CraftControllerTest, DragPastEitherLimit_HoldsTheWheelAtSixtyDegrees) {
    for (float turn : {100.0f, -100.0f}) {
        SCOPED_TRACE(turn);
        Controller().SetWheelFacingRank(3, true);
        loop.Step();
        // A turn of 100 goes 40 degrees past the limit. The checks run while the wheel is still
        // held, so they see the limit itself and not a settled position; ReleaseAt then ends the
        // drag.
        DragWheel(turn, 20, false);
        EXPECT_NEAR(Controller().WheelAngle(), turn > 0 ? 60.0f : -60.0f, 0.01f);
        EXPECT_EQ(Controller().FacingRank(), turn > 0 ? 1 : 5);
        ReleaseAt(OnCircle(Pivot(), 190, 90 + turn));
    }
    EXPECT_EQ(dragged, (std::vector<int>{1, 5}));
}

TEST_F(CraftControllerTest, ReleaseTwelveDegreesOff_SettlesOnTheRankInTwoTenths) {
    DragWheel(12.0f);
    ASSERT_EQ(dragged, std::vector<int>{3});
    // 12 degrees is short of the boundary at 15, so rank 3 keeps facing. The two waits, 0.15 s and
    // then 0.22 s in all, bracket the settle: still moving at the first, at rest at the second.
    loop.StepSeconds(0.15);
    EXPECT_GT(std::abs(Controller().WheelAngle()), 0.01f);
    loop.StepSeconds(0.07);
    EXPECT_NEAR(Controller().WheelAngle(), 0.0f, 0.01f);
}

TEST_F(CraftControllerTest, ReleaseExactlyOnABoundary_SettlesHalfToEven) {
    struct Case {
        float wheelAngle;
        int rank;
    };
    // Wheel angle is minus the facing angle: boundaries at facing -45, -15, 15 and 45.
    for (const Case& c : {Case{45, 1}, Case{15, 3}, Case{-15, 3}, Case{-45, 5}}) {
        SCOPED_TRACE(c.wheelAngle);
        // Counted from rank 3 in steps of 30 degrees, facing -45 is -1.5, which goes to -2 and so
        // rank 1; facing 15 is 0.5, which goes to 0 and so rank 3. Ranks 2 and 4 lose these ties.
        TurnTo(c.wheelAngle);
        EXPECT_EQ(Controller().FacingRank(), c.rank);
    }
    // A release re-publishes the rank even when the drag did not change it.
    Controller().SetWheelFacingRank(3, true);
    loop.Step();
    DragWheel(3.0f);
    DragWheel(-3.0f);
    EXPECT_EQ(dragged, (std::vector<int>{3, 3}));
}

TEST_F(CraftControllerTest, SettleFromOneToFive_PublishesEveryRankSweptOver) {
    Controller().SetWheelFacingRank(1, true);
    loop.Step();
    // Drops what the jump to rank 1 published, so the list holds just the sweep. Rank 1 is not
    // expected again, being where the sweep starts.
    facing.clear();
    Controller().SetWheelFacingRank(5, false);
    loop.StepSeconds(2.1);
    EXPECT_EQ(facing, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_NEAR(Controller().WheelAngle(), -60.0f, 0.01f);
}

TEST_F(CraftControllerTest, ClickOnTheFacingNumber_StillPublishesIt) {
    CraftNumberWidget& three = *Controller().NumberWidgets()[2];
    TestInput::Tap(Centre(static_cast<const RectTransform&>(three.GetParts().Button->GetTransform())));
    loop.StepFrames(2);
    EXPECT_EQ(clicked, std::vector<int>{3});
}

// The zone runs from -12 to -18. In the first case -13, -14.5 and -16 lie inside and -19 leaves on
// the far side: one click. Turning back to -10 gives none, and going from -10 to -20 in one frame
// never stands inside. In the last case the second boundary is -45, its zone -42 to -48: -43
// enters and -49 leaves, which makes the second click.
TEST_F(CraftControllerTest, ArrowClicks_OnlyAfterAFrameInsideAZoneAndALeaveOnTheFarSide) {
    struct Case {
        const char* name;
        std::vector<float> angles;
        int clicks;
    };
    // The boundary at wheel angle -15; its zone is 3 degrees wide on each side.
    const std::vector<Case> cases{
        {"through the zone", {-10, -13, -14.5f, -16, -19}, 1},
        {"in and back out on the entry side", {-10, -13, -14.5f, -13, -10}, 0},
        {"jumping over the whole zone", {-10, -20}, 0},
        {"both boundaries in turn", {-10, -13, -17, -19, -40, -43, -46, -49}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TurnTo(0);
        loop.StepFrames(3);
        // Reset only now, because the jump back to 0 and its frames belong to the previous case
        // and must not count.
        arrowClicks = 0;
        for (float angle : c.angles) TurnTo(angle);
        EXPECT_EQ(arrowClicks, c.clicks);
    }
}

TEST_F(CraftControllerTest, RankWidgets_YellowUpToTheCardThenClearBlueUpToTheSelection) {
    struct Case {
        int cardRank, selected;
        std::vector<BG> expected;
    };
    // A selection below the card's rank adds nothing: 3/2 is yellow up to 3 with no clear blue.
    // For 2/4, numbers 1 and 2 are yellow, 3 and 4 clear blue, and 5 stays blue.
    for (const Case& c : {Case{3, 5, {BG::yellow, BG::yellow, BG::yellow, BG::clearBlue, BG::clearBlue}},
                          Case{3, 2, {BG::yellow, BG::yellow, BG::yellow, BG::blue, BG::blue}},
                          Case{2, 4, {BG::yellow, BG::yellow, BG::clearBlue, BG::clearBlue, BG::blue}}}) {
        SCOPED_TRACE(std::to_string(c.cardRank) + "/" + std::to_string(c.selected));
        Controller().UpdateCardRankWidgets(c.cardRank, c.selected, true);
        std::vector<BG> shown;
        for (CraftNumberWidget* widget : Controller().NumberWidgets()) shown.push_back(Shown(*widget));
        EXPECT_EQ(shown, c.expected);
    }
    // A card rank off the wheel changes nothing.
    Controller().UpdateCardRankWidgets(0, 5, true);
    EXPECT_EQ(Shown(*Controller().NumberWidgets()[3]), BG::clearBlue);
    EXPECT_EQ(Shown(*Controller().NumberWidgets()[4]), BG::blue);
    ASSERT_EQ(Controller().NumberWidgets().size(), 5u);
    EXPECT_EQ(Controller().NumberWidgets()[4]->GetParts().NumberText->GetText(), "5");
}

TEST_F(CraftControllerTest, NumbersStayUprightWhereverTheWheelTurns) {
    for (float angle : {0.0f, 60.0f, -60.0f}) {
        SCOPED_TRACE(angle);
        TurnTo(angle);
        for (CraftNumberWidget* widget : Controller().NumberWidgets()) {
            SCOPED_TRACE(widget->GetParts().NumberText->GetText());
            // The text's up vector must stay at (0, 1), so the number has to turn against the
            // wheel: by -60 when the wheel stands at 60.
            const Vector3 up = widget->GetParts().NumberText->GetTransform().Up();
            EXPECT_NEAR(up.x, 0.0f, 1e-3f);
            EXPECT_NEAR(up.y, 1.0f, 1e-3f);
        }
    }
}

TEST_F(CraftControllerTest, NumberFade_ChainsFromHalfWayAndAnInstantSwitchStopsIt) {
    // Number 5 starts on blue.
    CraftNumberWidget& widget = *Controller().NumberWidgets()[4];
    const auto& parts = widget.GetParts();
    widget.SetBackgroundType(BG::yellow, false);
    loop.StepSeconds(0.05);
    // Backgrounds stay active during a fade, even clear blue, which takes no part in this one and
    // is held at alpha 0. That is why Shown is used only once the fade has ended.
    EXPECT_TRUE(parts.BlueBackgroundImg->GetGameObject().ActiveSelf());
    EXPECT_TRUE(parts.ClearBlueBackgroundImg->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(parts.ClearBlueBackgroundImg->GetColor().a, 0.0f);
    const float halfYellow = parts.YellowBackgroundImg->GetColor().a;
    EXPECT_GT(halfYellow, 0.1f);
    EXPECT_LT(halfYellow, 1.0f);
    widget.SetBackgroundType(BG::clearBlue, false);
    loop.Step();
    // The second fade starts where the first stood, not from its own start.
    EXPECT_GT(parts.YellowBackgroundImg->GetColor().a, 0.0f);
    loop.StepSeconds(0.4);
    EXPECT_EQ(Shown(widget), BG::clearBlue);
    EXPECT_FALSE(parts.YellowBackgroundImg->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(parts.ClearBlueBackgroundImg->GetColor().a, 1.0f);
    const Color text = parts.NumberText->GetColor();
    const Color wanted = widget.GetNumberColor(BG::clearBlue);
    EXPECT_NEAR(text.r, wanted.r, 1e-4f);
    EXPECT_NEAR(text.b, wanted.b, 1e-4f);

    widget.SetBackgroundType(BG::blue, false);
    loop.Step();
    // The instant switch must stop the fade to blue that has just begun. The 0.4 s wait gives a
    // leftover fade time to bring blue back.
    widget.SetBackgroundType(BG::yellow, true);
    loop.StepSeconds(0.4);
    EXPECT_EQ(Shown(widget), BG::yellow);
    EXPECT_FALSE(parts.BlueBackgroundImg->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(parts.BlueBackgroundImg->GetColor().a, 0.0f);

    // A value outside the three: a white number on no background.
    widget.SetBackgroundType(static_cast<BG>(7), true);
    // Shown would answer blue here, so the parts are checked directly.
    EXPECT_EQ(parts.NumberText->GetColor(), (Color{1, 1, 1, 1}));
    EXPECT_FALSE(parts.YellowBackgroundImg->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(parts.YellowBackgroundImg->GetColor().a, 0.0f);
}

TEST_F(CraftControllerTest, Texts_PowerGainAndOddPercent) {
    const auto& parts = Controller().GetParts();
    for (auto [gain, text] : std::vector<std::pair<int, std::string>>{{0, ""}, {-4, ""}, {12, "+12"}}) {
        Controller().SetPowerGain(gain);
        EXPECT_EQ(parts.PowerGainTxt->GetText(), text);
    }
    for (auto [odd, text] : std::vector<std::pair<float, std::string>>{{12.5f, "12.50%"}, {0.0f, "0.00%"}, {1234.5f, "1,234.50%"}}) {
        Controller().SetOddInfos(nullptr, "A", 0, odd);
        EXPECT_EQ(parts.AwakeningOddPercentTxt->GetText(), text);
    }
    EXPECT_TRUE(parts.AwakeningPowerGainBaseTxt->GetGameObject().ActiveSelf());
    Controller().SetOddInfos(nullptr, "S", 45, 3.0f);
    EXPECT_EQ(parts.AwakeningPowerGainTxt->GetText(), "+45");
    EXPECT_FALSE(parts.AwakeningPowerGainBaseTxt->GetGameObject().ActiveSelf());
    EXPECT_EQ(parts.GradeStringTxt->GetText(), "S");
}

TEST_F(CraftControllerTest, ValidationButton_GreysWhenUnaffordableAndHidesAMissingHalf) {
    using DTO::TcgCommon::CraftingStone;
    using DTO::TcgCommon::ECurrency;
    const auto& parts = Controller().GetParts();
    Controller().ShowValidationButton(1200, ECurrency::GOLD, 3, CraftingStone::STATIC, false);
    EXPECT_TRUE(parts.ValidationButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(parts.ValidationButton->Interactable());
    EXPECT_EQ(parts.ValidationButton->GetGameObject().GetComponent<Image>()->GetColor(), (Color{0.3f, 0.3f, 0.3f, 1}));
    EXPECT_EQ(parts.LeftCurrencyTxt->GetText(), "1200");
    EXPECT_EQ(parts.RightCurrencyTxt->GetText(), "3");
    EXPECT_TRUE(parts.NotEnoughCurrencyMessage->GetGameObject().ActiveSelf());
    // Uses the button as the unaffordable call left it, so that state must be undone: the button
    // works again and the message goes. The absent second price hides both its text and its image.
    Controller().ShowValidationButton(50, ECurrency::VMR_TOKEN, std::nullopt, std::nullopt, true);
    EXPECT_TRUE(parts.ValidationButton->Interactable());
    EXPECT_FALSE(parts.NotEnoughCurrencyMessage->GetGameObject().ActiveSelf());
    EXPECT_TRUE(parts.LeftCurrencyTxt->GetGameObject().ActiveSelf());
    EXPECT_FALSE(parts.RightCurrencyTxt->GetGameObject().ActiveSelf());
    EXPECT_FALSE(parts.RightCurrencyImg->GetGameObject().ActiveSelf());
}

TEST_F(CraftControllerTest, ComboCards_ClearKeepsTheTemplate) {
    auto* first = Controller().AddComboCard();
    ASSERT_NE(first, nullptr);
    Controller().AddComboCard();
    Controller().ClearComboCards();
    loop.Step();
    // The one child left is the template. The next add shows that it can still be used, and brings
    // the count to 2.
    EXPECT_EQ(Controller().GetParts().ComboCardDisplayerContainer->ChildCount(), 1);
    EXPECT_NE(Controller().AddComboCard(), nullptr);
    EXPECT_EQ(Controller().GetParts().ComboCardDisplayerContainer->ChildCount(), 2);
}

TEST_F(CraftControllerTest, NoticeButtons_OpenAndCloseTheirPopups) {
    const auto& parts = Controller().GetParts();
    auto tap = [this](const Button& button) {
        TestInput::Tap(Centre(static_cast<const RectTransform&>(button.GetTransform())));
        loop.StepFrames(2);
    };
    tap(*parts.PowerUpNoticeButton);
    EXPECT_TRUE(parts.PowerUpNoticeSceneObject->ActiveSelf());
    tap(*parts.PowerUpNoticeCloseButton);
    EXPECT_FALSE(parts.PowerUpNoticeSceneObject->ActiveSelf());
}

}  // namespace
}  // namespace VMR::Tests::Craft

namespace VMR::Tests::Craft {
namespace {

// The panel drawn off-screen in power-up mode, rank 4 chosen on a rank-2 card.
class CraftPanelRenderTest : public CraftPanelFixture {
protected:
    // The screen size is set before the display opens; TearDown goes the other way, releasing the
    // display before the screen is reset.
    void SetUp() override {
        Screen::SetSize(1920, 1080);
        display = Display::Open(engine);
        ASSERT_EQ(display->GetMode(), Display::Mode::Offscreen);
    }
    void TearDown() override {
        display.reset();
        Screen::Reset();
    }
    // UI points count upward from the bottom and image rows downward from the top, so y is
    // flipped: in a frame of 1080 rows, y 0 reads row 1079. The point must lie inside the frame.
    static RgbaImage::Pixel At(const RgbaImage& frame, Vector2 point) {
        return frame.GetPixel(static_cast<int>(point.x), frame.Height() - 1 - static_cast<int>(point.y));
    }
    std::unique_ptr<Display> display;
};

TEST_F(CraftPanelRenderTest, RankFourOnARankTwoCard_TwoYellowTwoClearBlueOneBlue) {
    Controller().UpdateCardRankWidgets(2, 2, true);
    Controller().SetWheelFacingRank(4, true);
    Controller().UpdateCardRankWidgets(2, 4, true);
    Controller().SetPowerGain(9);
    Controller().ShowValidationButton(800, DTO::TcgCommon::ECurrency::GOLD, std::nullopt, std::nullopt, true);
    loop.StepFrames(3);
    const RgbaImage frame = display->ReadFrame();
    // The picture is written only when the variable is set; the checks below do not depend on it.
    if (const char* path = std::getenv("VMR_CRAFT_SCREENSHOT")) WritePng(frame, path);
    struct Expected {
        int r, g, b;
    };
    // The background colours of data/CraftPanel.json: yellow, clear blue, blue.
    const std::vector<Expected> expected{{255, 209, 56}, {255, 209, 56}, {140, 209, 255}, {140, 209, 255}, {26, 61, 158}};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        const auto& button = Controller().NumberWidgets()[i]->GetParts().Button;
        const auto corners = static_cast<const RectTransform&>(button->GetTransform()).GetWorldCorners();
        // Off the centre, clear of the digit.
        const Vector2 probe{(corners[0].x * 3 + corners[2].x) / 4, (corners[0].y * 3 + corners[2].y) / 4};
        // The probe lies a quarter of the way along the diagonal: corners (100, 200) and (180,
        // 280) give (120, 220), while the centre is (140, 240). Each channel may differ from the
        // expected colour by 10.
        const auto p = At(frame, probe);
        EXPECT_NEAR(p.R, expected[i].r, 10);
        EXPECT_NEAR(p.G, expected[i].g, 10);
        EXPECT_NEAR(p.B, expected[i].b, 10);
    }
}

}  // namespace
}  // namespace VMR::Tests::Craft
