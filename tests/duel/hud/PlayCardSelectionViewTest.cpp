/*
 * Exercises the selection's view, mostly by calling CardView directly: cards are added by hand,
 * ShowAsync spreads them into a fan, RevealAsync turns them over and HideAsync lowers them. The
 * motions advance only while the loop is stepped, so a test either awaits the task or steps frame
 * by frame to look at the middle of a motion. The pointer tests for dragging and hovering go
 * through a service request instead. Two rotations are kept apart throughout: a card's place in
 * the fan sits on its own RotationAnchor, while a drag turns the row that holds the cards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "cards/display/NewCardUIDisplayer.h"
#include "duel/hud/CardSelectionWorld.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Text.h"

namespace VMR::Tests::DuelHelpers {
namespace {

using Strings = std::vector<std::string>;

// Z angle in -180 .. 180.
float ZAngleOf(const Platform::Transform& transform) {
    // Euler angles are taken here as running from 0 to 360, so a card leaning to -11 reads as 349
    // and is brought back by subtracting 360.
    float angle = transform.LocalEulerAngles().z;
    return angle > 180.0f ? angle - 360.0f : angle;
}

class PlayCardSelectionViewTest : public CardSelectionWorld {
protected:
    // No cards are requested here: the fan stays empty until a test adds some or sends a request
    // through the service.
    void SetUp() override { StartSelection(); }

    // Numbers the cards from c1. ASSERT_NE returns from this helper only, so a refused card ends
    // the adding but not the calling test.
    void AddCards(int count, bool isPositive = true) {
        for (int i = 1; i <= count; ++i)
            ASSERT_NE(CardView->Add("c" + std::to_string(i), PlayerBack, isPositive), nullptr);
    }
    // The limit of 600 turns a motion that never ends into a failure instead of an endless loop.
    void Await(Platform::Task<> task) { ASSERT_TRUE(Scene.Loop.RunUntil([&] { return task.IsCompleted(); }, 600)); }
    std::vector<float> FanAngles() const {
        std::vector<float> angles;
        for (auto* widget : CardView->Widgets()) angles.push_back(ZAngleOf(*widget->GetParts().RotationAnchor));
        return angles;
    }
    // Drags rotate this row as a whole, which is why drag tests read its angle and not
    // FanAngles().
    Platform::Transform& Fan() const { return Find("CardSelection/Cards")->GetTransform(); }
    PlayCardSelectionService& Service() { return Cards(); }
};

struct FanCase {
    const char* Name;
    int Width;
    int Height;
    // The expected half angle in degrees for three cards. The outer two stand at plus and minus
    // this value and the middle one at 0, so it is also the gap between neighbours.
    float Delta;
};

class CardSelectionFanTest : public PlayCardSelectionViewTest, public ::testing::WithParamInterface<FanCase> {};

TEST_P(CardSelectionFanTest, TheFanSpreadsTheCardsByTheScreensShapeFromPlusToMinusTheHalfAngle) {
    Platform::Screen::SetResolution(GetParam().Width, GetParam().Height, Platform::FullScreenMode::Windowed);
    // Refreshed after the resolution changes and before the cards are shown, so that the spread is
    // worked out from the new screen shape.
    Scene.Container.Resolve<Core::Systems::Device::PlatformSystem>().Refresh();
    AddCards(3);
    // Before the show motion, added cards wait turned by 90 degrees, whatever the screen's shape.
    for (float angle : FanAngles()) EXPECT_NEAR(angle, 90.0f, 1e-3);
    Await(CardView->ShowAsync({}));
    const float delta = GetParam().Delta;
    EXPECT_NEAR(CardView->HalfAngle(), delta, 1e-3);
    const auto angles = FanAngles();
    ASSERT_EQ(angles.size(), 3u);
    EXPECT_NEAR(angles[0], delta, 1e-3);
    EXPECT_NEAR(angles[1], 0.0f, 1e-3);
    EXPECT_NEAR(angles[2], -delta, 1e-3);
    EXPECT_FLOAT_EQ(Group().Alpha(), 1.0f);
    EXPECT_TRUE(Group().Interactable());
}

// The angle follows width / height: 7 up to 3/7, 11 from 0.75, and a straight line between. For
// Tall, 600 / 1000 = 0.6, so (0.6 - 0.4286) / (0.75 - 0.4286) = 0.533 and 7 + 4 * 0.533 gives
// about 9.13. Narrowest, at 0.3, is held at 7; Square and Wide, at 1 and 1.78, are held at 11.
INSTANTIATE_TEST_SUITE_P(Screens, CardSelectionFanTest,
                         // The widest screens get the largest spacing; a tall one lies between the two.
                         ::testing::Values(FanCase{"Wide", 1920, 1080, 11.0f}, FanCase{"Square", 1000, 1000, 11.0f},
                                           FanCase{"Tall", 600, 1000, 7.0f + 4.0f * (0.6f - 3.0f / 7.0f) / (0.75f - 3.0f / 7.0f)},
                                           FanCase{"Narrowest", 300, 1000, 7.0f}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PlayCardSelectionViewTest, ALoneCardStandsUprightAndNoDragTurnsTheFan) {
    AddCards(1);
    Await(CardView->ShowAsync({}));
    EXPECT_FLOAT_EQ(CardView->HalfAngle(), 0.0f);
    EXPECT_NEAR(FanAngles()[0], 0.0f, 1e-3);
    // The half angle limits how far a drag can turn the fan. With one card it is 0, so even a
    // large drag leaves the row upright.
    CardView->RotateCards(-500.0f);
    EXPECT_NEAR(ZAngleOf(Fan()), 0.0f, 1e-3);
}

TEST_F(PlayCardSelectionViewTest, AFanCardsPowerIsLargerThanACollectionTilesAndFitsItsBox) {
    AddCards(1);
    Await(CardView->ShowAsync({}));
    ASSERT_FALSE(CardView->Widgets().empty());
    auto* card = CardView->Widgets()[0]->GetParts().Card.Get();
    ASSERT_NE(card, nullptr);
    const Platform::Text* power = card->GetParts().Power.Get();
    ASSERT_NE(power, nullptr);
    // 24 before: 16 pixels at 1280 x 720, too small to choose a card by.
    EXPECT_GE(power->FontSize(), 40.0f);
    const Platform::Vector2 box = power->RectRef().SizeDelta();
    // Both limits scale with the font: at the smallest accepted size of 40 the box must be at
    // least 48 high and 80 wide.
    EXPECT_GE(box.y, power->FontSize() * 1.2f);
    EXPECT_GE(box.x, power->FontSize() * 2.0f) << "three digits fit";
}

TEST_F(PlayCardSelectionViewTest, DragsTurnTheFanByTheDragFactorWithinTheHalfAngle) {
    AddCards(3);
    Await(CardView->ShowAsync({}));
    const float factor = Record->DragFactor;
    struct Step {
        float Drag;
        float Angle;
    };
    // A drag to the left turns the fan the other way; the fan never turns past its outer cards.
    for (const Step& step : {Step{-20.0f, 20.0f * factor}, Step{-20.0f, 40.0f * factor}, Step{-1000.0f, 11.0f},
                             Step{30.0f, 11.0f - 30.0f * factor}, Step{5000.0f, -11.0f}}) {
        CardView->RotateCards(step.Drag);
        EXPECT_NEAR(ZAngleOf(Fan()), step.Angle, 1e-3) << step.Drag;
    }
}

TEST_F(PlayCardSelectionViewTest, APointerDragOverACardTurnsTheWholeFan) {
    // The answer is of no interest here, so the task is let go; the test looks only at what the
    // view does.
    Service().SelectAwaitable(Ask(3, 1)).Forget();
    UntilRevealed();
    const auto from = Centre(Widget("c2").GetParts().Card->GetGameObject());
    Platform::TestInput::PointerDown(0, from);
    Scene.Loop.Step();
    // Four moves of 10 units, one per frame, make 40 to the left. The angle expected below counts
    // all 40, so no part of the drag may be lost before the fan starts to follow.
    for (int i = 1; i <= 4; ++i) {
        Platform::TestInput::PointerMove(0, {from.x - 10.0f * static_cast<float>(i), from.y});
        Scene.Loop.Step();
    }
    Platform::TestInput::PointerUp(0, {from.x - 40.0f, from.y});
    Scene.Loop.Step();
    // Screen units of the 1920 x 1080 screen are canvas units here.
    EXPECT_NEAR(ZAngleOf(Fan()), 40.0f * Record->DragFactor, 0.05f);
}

TEST_F(PlayCardSelectionViewTest, AHoveredCardComesOnTopAndGrowsAndShrinksBackWhenLeft) {
    Service().SelectAwaitable(Ask(3, 1)).Forget();
    UntilRevealed();
    auto& scale = *Widget("c1").GetParts().ScaleAnchor;
    Platform::TestInput::Hover(Centre(Widget("c1").GetParts().Card->GetGameObject()));
    // This wait must be longer than the scaling motion, here and again after the pointer leaves,
    // since the checks compare against the final scale.
    StepSeconds(0.3);
    EXPECT_NEAR(scale.LocalScale().x, Parameters->CardSelectionEmphasizeScale, 1e-4);
    const auto& fan = Fan();
    // The last child of a row is drawn over its siblings. As the first card, c1 gets there only if
    // the hover moves it.
    EXPECT_EQ(&fan.GetChild(fan.ChildCount() - 1), &Widget("c1").GetTransform());
    Platform::TestInput::Leave();
    StepSeconds(0.3);
    EXPECT_NEAR(scale.LocalScale().x, 1.0f, 1e-4);
}

TEST_F(PlayCardSelectionViewTest, TheRevealTurnsEachCardOverAndDropsTheBackWhenTheCardStandsEdgeOn) {
    AddCards(2);
    Await(CardView->ShowAsync({}));
    auto& card = Widget("c1").GetParts().Card->GetTransform();
    auto* mask = Widget("c1").GetParts().CardBackMask.Get();
    const Platform::Quaternion start = card.LocalRotation();
    ASSERT_TRUE(mask->GetGameObject().ActiveSelf());
    // Not awaited, because the loop below has to see the card in each frame of the turn.
    auto reveal = CardView->RevealAsync({});
    bool sawBack = false;
    bool sawFace = false;
    while (!reveal.IsCompleted()) {
        // Measured from the face-down rotation, the turn runs from 0 to 180 degrees. The back may
        // show only up to 90 and the face only from 90, with half a degree of tolerance on each
        // side.
        const float turned = Platform::Quaternion::Angle(start, card.LocalRotation());
        if (mask->GetGameObject().ActiveSelf()) {
            sawBack = true;
            EXPECT_LE(turned, 90.5f);
        } else {
            sawFace = true;
            EXPECT_GE(turned, 89.5f);
        }
        Scene.Loop.Step();
    }
    // Without this, a reveal that jumped past one of the two halves would leave that half's angle
    // check unused and still pass.
    EXPECT_TRUE(sawBack && sawFace);
    EXPECT_NEAR(Platform::Quaternion::Angle(start, card.LocalRotation()), 180.0f, 0.5f);
    EXPECT_FALSE(Widget("c2").GetParts().CardBackMask->GetGameObject().ActiveSelf());
    EXPECT_TRUE(ValidateButton().Interactable());
}

TEST_F(PlayCardSelectionViewTest, WithoutACardBackTheFaceDownSideStaysHiddenAndTheRevealStillTurnsTheCard) {
    // A missing back is accepted: the widget is still created, and only its mask stays inactive
    // from the start.
    ASSERT_NE(CardView->Add("c1", nullptr, true), nullptr);
    auto& card = Widget("c1").GetParts().Card->GetTransform();
    EXPECT_FALSE(Widget("c1").GetParts().CardBackMask->GetGameObject().ActiveSelf());
    const Platform::Quaternion start = card.LocalRotation();
    Await(CardView->ShowAsync({}));
    Await(CardView->RevealAsync({}));
    EXPECT_NEAR(Platform::Quaternion::Angle(start, card.LocalRotation()), 180.0f, 0.5f);
}

TEST_F(PlayCardSelectionViewTest, WithNoCardTheRevealOnlyEnablesTheValidation) {
    auto reveal = CardView->RevealAsync({});
    // Checked without stepping the loop, so an empty reveal must finish within the call itself.
    EXPECT_TRUE(reveal.IsCompleted());
    EXPECT_TRUE(ValidateButton().Interactable());
}

TEST_F(PlayCardSelectionViewTest, TheCountdownShowsWholeSecondsHalvesToTheEvenNeighbour) {
    struct Case {
        float Seconds;
        const char* Shown;
    };
    // 2.5 and 0.5 are the telling cases: rounding halves up would show 3 and 1 instead of 2 and 0.
    // 2.49 and 2.51 show that other values go to the nearest second.
    for (const Case& c : {Case{2.5f, "2"}, Case{3.5f, "4"}, Case{0.5f, "0"}, Case{2.49f, "2"}, Case{2.51f, "3"}, Case{10.0f, "10"}}) {
        CardView->SetTimerValue(c.Seconds);
        EXPECT_EQ(TextOf("CardSelection/Timer/TimerValue"), c.Shown) << c.Seconds;
    }
}

TEST_F(PlayCardSelectionViewTest, LeavingWithoutAListLowersEveryCardAndSlidesNone) {
    AddCards(3);
    Await(CardView->ShowAsync({}));
    // No list means that no card counts as picked, so all of them keep the middle anchor of 0.5
    // and none slides right to 0.9.
    Await(CardView->HideAsync(std::nullopt, {}));
    for (auto* widget : CardView->Widgets()) {
        const auto& anchor = *widget->GetParts().RotationAnchor;
        EXPECT_FLOAT_EQ(anchor.AnchorMax().y, 0.0f);
        EXPECT_FLOAT_EQ(anchor.AnchorMax().x, 0.5f);
        EXPECT_FLOAT_EQ(anchor.AnchorMin().x, 0.5f);
        // The outer cards stood at plus and minus the half angle before, so leaving must also turn
        // them upright.
        EXPECT_NEAR(ZAngleOf(anchor), 0.0f, 1e-3);
    }
    // The widgets stay until the next clear.
    EXPECT_EQ(CardView->Widgets().size(), 3u);
    EXPECT_FALSE(Shown("CardSelection"));
}

TEST_F(PlayCardSelectionViewTest, TheSelectionModeChoosesTheOutlineAndIconAndANegativePickSpinsItsIcon) {
    ASSERT_NE(CardView->Add("good", PlayerBack, true), nullptr);
    ASSERT_NE(CardView->Add("bad", PlayerBack, false), nullptr);
    const auto& look = CardView->GetLook();
    EXPECT_EQ(Widget("good").GetParts().Outline->GetColor(), look.PositiveSelectionColor);
    EXPECT_EQ(Widget("bad").GetParts().Outline->GetColor(), look.NegativeSelectionColor);
    EXPECT_FALSE(Widget("good").IsRotatingIconAtSelection);
    EXPECT_TRUE(Widget("bad").IsRotatingIconAtSelection);
    EXPECT_FALSE(Widget("bad").GetParts().Overlay->GetGameObject().ActiveSelf());
    CardView->SetSelected("good", true);
    CardView->SetSelected("bad", true);
    EXPECT_TRUE(Widget("bad").GetParts().Overlay->GetGameObject().ActiveSelf());
    StepSeconds(1.0);
    EXPECT_NEAR(ZAngleOf(Widget("good").GetParts().Icon->GetTransform()), 0.0f, 1e-3);
    const float spun = ZAngleOf(Widget("bad").GetParts().Icon->GetTransform());
    // After one second the angle equals the speed in degrees per second, give or take 3 for frame
    // timing. ZAngleOf wraps at 180, so this comparison holds only for speeds within that range.
    EXPECT_NEAR(spun, Parameters->CardSelectionIconRotationSpeed, 3.0f);
    // Deselected, the icon keeps the angle it reached.
    CardView->SetSelected("bad", false);
    StepSeconds(0.5);
    EXPECT_NEAR(ZAngleOf(Widget("bad").GetParts().Icon->GetTransform()), spun, 1e-3);
    EXPECT_FALSE(Widget("bad").GetParts().Outline->GetGameObject().ActiveSelf());
}

TEST_F(PlayCardSelectionViewTest, SelectingWithoutWidgetsOrForAnUnknownCardOnlyLogs) {
    CardView->SetSelected("c1", true);
    AddCards(1);
    CardView->SetSelected("c9", true);
    // The two messages tell the early exits apart: the first call finds no widgets at all, the
    // second finds widgets but none for c9.
    EXPECT_EQ(Scene.Errors(std::string(PlayCardSelectionController::LOG)), (Strings{"return 1", "return 2"}));
    // One widget per card.
    EXPECT_EQ(CardView->Add("c1", PlayerBack, true), nullptr);
    EXPECT_EQ(CardView->Widgets().size(), 1u);
}

TEST_F(PlayCardSelectionViewTest, ABlankTitleHidesTheTitleAndItsSeparatorAndTheShiftMovesTheRow) {
    Find("CardSelection")->SetActive(true);
    for (const std::optional<std::string>& title : {std::optional<std::string>("Mulligan"), std::optional<std::string>("  "),
                                                    std::optional<std::string>()}) {
        CardView->SetTitle(title);
        // Leading spaces do not make a title blank; it needs at least one character that is not a
        // space to be shown.
        const bool shown = title && title->find_first_not_of(' ') != std::string::npos;
        EXPECT_EQ(Shown("CardSelection/Title"), shown);
        EXPECT_EQ(Shown("CardSelection/Separator"), shown);
    }
    CardView->SetShiftY(-120.0f);
    // The offsets exist only on a RectTransform, and static_cast does not check the type, so the
    // row must really be one.
    auto& row = static_cast<Platform::RectTransform&>(Fan());
    // Both offsets take the same value, so the row is moved down by 120 and keeps its height.
    EXPECT_FLOAT_EQ(row.OffsetMin().y, -120.0f);
    EXPECT_FLOAT_EQ(row.OffsetMax().y, -120.0f);
}

}  // namespace
}  // namespace VMR::Tests::DuelHelpers
