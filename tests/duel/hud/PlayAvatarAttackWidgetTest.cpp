/*
 * Drives the avatar and attack widgets on their own, without a duel: a test calls a setter, steps
 * the clock and reads the named child images and texts. The fixtures build their widget under Root
 * and give it its parameters before the test body runs. Gauges, fades and damage numbers are
 * spread over time, so the tests sample before, during and after a move, and the lengths passed to
 * Seconds are part of what is checked. The attack widget also reads a frame sequence as a task,
 * which holds a turn transition back until it ends or is cancelled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duel/hud/HudWidgetsWorld.h"
#include "duel/hud/ui/common/PlayAttackWidget.h"
#include "duel/hud/ui/common/PlayAvatarWidget.h"
#include "platform/task/CancellationToken.h"

namespace VMR::Tests::DuelHud {
namespace {

using Avatar = Common::PlayAvatarWidget;

class PlayAvatarWidgetTest : public HudWidgetsWorld {
protected:
    PlayAvatarWidgetTest() : Widget(UI::PlayUiWidgets::BuildAvatar(Root, 0.0f, 0.0f)) { Widget.SetParameters(Attack); }

    // The raw fill is divided by MAX_FILL, so the tests compare shares of health from 0 to 1
    // whatever amount draws a full gauge.
    float Front() const { return ImageAt(Widget, "MainFill").FillAmount() / Avatar::MAX_FILL; }
    float Back() const { return ImageAt(Widget, "SubFill").FillAmount() / Avatar::MAX_FILL; }
    std::string Damage() const { return TextAt(Widget, "Damages"); }

    Avatar& Widget;
};

TEST_F(PlayAvatarWidgetTest, ALossEmptiesTheFrontThenTheBackHalfASecondLaterFlashesAndFloatsTheDamage) {
    Widget.SetHealth(30, 30, 0);
    Seconds(1.0);
    ASSERT_NEAR(Front(), 1.0f, 1e-4);
    ASSERT_NEAR(Back(), 1.0f, 1e-4);
    EXPECT_EQ(TextAt(Widget, "Value"), "30");
    EXPECT_EQ(Damage(), "");

    // The number comes from the third argument, not from the difference in health: 30 falls to 0
    // here, yet "-5" is shown.
    Widget.SetHealth(0, 30, -5);
    EXPECT_EQ(TextAt(Widget, "Value"), "0");
    Seconds(0.1);
    // The flash rises with its curve; the number waits for it and the delay.
    EXPECT_GT(AlphaAt(Widget, "Hit"), 0.5f);
    EXPECT_EQ(Damage(), "");
    // 0.26 s after the loss the front's quarter second is over, while the back has not started.
    Seconds(0.16);
    EXPECT_NEAR(Front(), 0.0f, 1e-4);
    EXPECT_NEAR(Widget.Fill(), 0.0f, 1e-4);
    EXPECT_NEAR(Back(), 1.0f, 1e-4);
    EXPECT_EQ(Damage(), "");
    Seconds(0.1);
    EXPECT_EQ(Damage(), "-5");
    EXPECT_NEAR(AlphaAt(Widget, "Hit"), 0.0f, 0.05f);
    // This reaches 0.71 s after the loss, still inside the back's wait. The next step ends at 1.03
    // s, past the half-second wait and the back's own move.
    Seconds(0.35);
    EXPECT_NEAR(Back(), 1.0f, 1e-4);
    Seconds(0.32);
    EXPECT_NEAR(Back(), 0.0f, 1e-4);
    EXPECT_EQ(Damage(), "");
}

struct HealthCase {
    const char* Name;
    int Health;
    int MaxHealth;
    const char* Shown;
    // The expected share from 0 to 1, as Front and Back return it.
    float Fill;
};

class AvatarHealthCases : public PlayAvatarWidgetTest, public ::testing::WithParamInterface<HealthCase> {};

TEST_P(AvatarHealthCases, ShowsTheHealthAndItsShareWithoutADamageNumber) {
    // The text and the gauge treat odd input differently: 40 of 30 shows "40" with the gauge held
    // at 1, and a maximum of 0 counts as full. 12 of 30 gives 0.4.
    Widget.SetHealth(GetParam().Health, GetParam().MaxHealth, 0);
    Seconds(1.0);
    EXPECT_EQ(TextAt(Widget, "Value"), GetParam().Shown);
    EXPECT_NEAR(Front(), GetParam().Fill, 1e-4);
    EXPECT_NEAR(Back(), GetParam().Fill, 1e-4);
    EXPECT_EQ(Damage(), "");
    EXPECT_NEAR(AlphaAt(Widget, "Hit"), 0.0f, 1e-4);
}

// The Name of a case becomes part of the test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Healths, AvatarHealthCases,
                         ::testing::Values(HealthCase{"AboveTheMaximum", 40, 30, "40", 1.0f}, HealthCase{"NoMaximum", 10, 0, "10", 1.0f},
                                           HealthCase{"Part", 12, 30, "12", 0.4f}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PlayAvatarWidgetTest, ASecondQuickLossGoesOnFromWhereTheGaugesStandAndReplacesTheFirstNumber) {
    Widget.SetHealth(30, 30, 0);
    Seconds(1.0);
    Widget.SetHealth(15, 30, -15);
    Seconds(0.1);
    const float frontMidway = Front();
    ASSERT_GT(frontMidway, 0.5f);
    ASSERT_LT(frontMidway, 1.0f);
    Widget.SetHealth(6, 30, -9);
    Frames();
    // No jump back to a settled value: the new move starts where the first one stood.
    EXPECT_LE(Front(), frontMidway);
    // The new target is 6 of 30, or 0.2. Still being above it shows that the front travels there
    // and does not jump.
    EXPECT_GT(Front(), 0.2f);
    EXPECT_NEAR(Back(), 1.0f, 1e-4);
    Seconds(0.4);
    EXPECT_EQ(Damage(), "-9");
    Seconds(1.0);
    EXPECT_NEAR(Front(), 0.2f, 1e-4);
    EXPECT_NEAR(Back(), 0.2f, 1e-4);
}

TEST_F(PlayAvatarWidgetTest, AGainMovesBothGaugesTogetherInAQuarterSecond) {
    Widget.SetHealth(10, 30, 0);
    Seconds(1.0);
    Widget.SetHealth(20, 30, 0);
    // Sampled halfway, when the gauges have left 10 of 30 but must still be level with each other.
    Seconds(0.12);
    EXPECT_NEAR(Front(), Back(), 1e-4);
    EXPECT_GT(Front(), 1.0f / 3.0f);
    Seconds(0.14);
    EXPECT_NEAR(Front(), 2.0f / 3.0f, 1e-4);
    EXPECT_NEAR(Back(), 2.0f / 3.0f, 1e-4);
}

TEST_F(PlayAvatarWidgetTest, TheCrossFadesInAndOutAndVisibilityScalesTheWidget) {
    Widget.SetCrossVisible(true);
    Seconds(0.3);
    EXPECT_NEAR(AlphaAt(Widget, "Cross"), 1.0f, 1e-4);
    Widget.SetCrossVisible(false);
    Seconds(0.1);
    EXPECT_GT(AlphaAt(Widget, "Cross"), 0.0f);
    Seconds(0.2);
    EXPECT_NEAR(AlphaAt(Widget, "Cross"), 0.0f, 1e-4);
    Widget.SetVisibility(0.5f);
    EXPECT_NEAR(Widget.GetTransform().LocalScale().x, 0.5f, 1e-4);
    // Read from Root because this alpha sits on the widget's own object, not on a child.
    EXPECT_NEAR(AlphaAt(Root, "Avatar"), 0.5f, 1e-4);
}

class PlayAttackWidgetTest : public HudWidgetsWorld {
protected:
    PlayAttackWidgetTest() : Widget(UI::PlayUiWidgets::BuildAttack(Root, 0.0f, 0.0f)) { Widget.SetParameters(Attack); }

    Platform::Color AttackColor() const { return Get(Widget, "AttackValue").GetComponent<Platform::Text>()->GetColor(); }
    // Names the frames by their index, so a test can tell from the icon's sprite how far the
    // sequence has come. Zero frames gives a skin with an empty sequence.
    void Skin(int frames) {
        std::vector<std::shared_ptr<Platform::Sprite>> sequence;
        for (int i = 0; i < frames; ++i) sequence.push_back(Picture("frame" + std::to_string(i)));
        Widget.SetSkin(Picture("lit"), Picture("unlit"), sequence);
    }

    Common::PlayAttackWidget& Widget;
};

TEST_F(PlayAttackWidgetTest, LightingFromCreationFadesTheLitLayersInAndTurnsTheNumberToTheLitColour) {
    Widget.SetAttack(7);
    EXPECT_EQ(TextAt(Widget, "AttackValue"), "7");
    EXPECT_NEAR(AlphaAt(Widget, "EnabledPanel"), 0.0f, 1e-4);
    Widget.SetTurn(true);
    Seconds(0.12);
    EXPECT_GT(Widget.TurnProgress(), 0.2f);
    EXPECT_LT(Widget.TurnProgress(), 0.8f);
    Seconds(0.14);
    EXPECT_NEAR(Widget.TurnProgress(), 1.0f, 1e-4);
    for (const char* lit : {"EnabledBackground", "EnabledPanel", "EnabledIcon", "Title"}) EXPECT_NEAR(AlphaAt(Widget, lit), 1.0f, 1e-4) << lit;
    EXPECT_NEAR(AlphaAt(Widget, "DisabledIcon"), 0.0f, 1e-4);
    EXPECT_NEAR(AttackColor().g, Attack.AttackEnabledColor.g, 1e-4);
    EXPECT_NEAR(AttackColor().b, Attack.AttackEnabledColor.b, 1e-4);
}

TEST_F(PlayAttackWidgetTest, ADimDuringTheFrameSequenceWaitsForItsLastFrame) {
    Widget.SetTurn(true);
    Seconds(0.3);
    Skin(8);
    Platform::CancellationTokenSource frames;
    auto reading = Widget.ReadFramesSequenceAsync(frames.Token());
    EXPECT_TRUE(Widget.IsReadingFrames());
    // The first frame is already on the icon before any time is stepped.
    EXPECT_EQ(ImageAt(Widget, "EnabledIcon").SpriteName(), "frame0");
    Widget.SetTurn(false);
    Seconds(0.2);
    EXPECT_TRUE(Widget.IsReadingFrames());
    EXPECT_NEAR(Widget.TurnProgress(), 1.0f, 1e-4);
    // Stops as soon as the reading completes, so the held dim has barely begun and the progress is
    // still above 0.9.
    ASSERT_TRUE(Loop.RunUntil([&] { return reading.IsCompleted(); }, 100, FRAME));
    EXPECT_FALSE(Widget.IsReadingFrames());
    EXPECT_EQ(ImageAt(Widget, "EnabledIcon").SpriteName(), "frame7");
    EXPECT_GT(Widget.TurnProgress(), 0.9f);
    Seconds(0.3);
    EXPECT_NEAR(Widget.TurnProgress(), 0.0f, 1e-4);
    EXPECT_NEAR(AttackColor().r, Attack.AttackDisabledColor.r, 1e-4);
}

TEST_F(PlayAttackWidgetTest, AReversalFromAPartlyLitStateGoesOnFromThereAndTakesAFullQuarterSecond) {
    Widget.SetTurn(true);
    Seconds(0.1);
    const float partial = Widget.TurnProgress();
    ASSERT_GT(partial, 0.05f);
    ASSERT_LT(partial, 0.95f);
    Widget.SetTurn(false);
    Frames();
    EXPECT_LE(Widget.TurnProgress(), partial);
    // The reversal lasts a quarter second however short the way back is. A duration scaled to the
    // remaining distance would already have reached 0 here.
    Seconds(0.2);
    EXPECT_GT(Widget.TurnProgress(), 0.0f);
    Seconds(0.06);
    EXPECT_NEAR(Widget.TurnProgress(), 0.0f, 1e-4);
}

TEST_F(PlayAttackWidgetTest, WithoutFramesTheSequenceEndsAtOnceAndWhenCancelledInAWaitItStopsReading) {
    Skin(0);
    auto none = Widget.ReadFramesSequenceAsync({});
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_FALSE(Widget.IsReadingFrames());
    EXPECT_EQ(ImageAt(Widget, "EnabledIcon").SpriteName(), "lit");

    Skin(8);
    Platform::CancellationTokenSource frames;
    auto reading = Widget.ReadFramesSequenceAsync(frames.Token());
    // Long enough to be inside a wait between frames, short enough not to finish the sequence.
    Seconds(0.05);
    frames.Cancel();
    Frames();
    EXPECT_TRUE(reading.IsCompleted());
    EXPECT_FALSE(Widget.IsReadingFrames());
    // Nothing holds the next transition back any longer.
    Widget.SetTurn(true);
    Seconds(0.26);
    EXPECT_NEAR(Widget.TurnProgress(), 1.0f, 1e-4);
}

TEST_F(PlayAttackWidgetTest, AWidgetDestroyedWhileItReadsItsFramesEndsTheSequenceWithoutTouchingIt) {
    Skin(8);
    Platform::CancellationTokenSource frames;
    auto reading = Widget.ReadFramesSequenceAsync(frames.Token());
    Seconds(0.05);
    // If the reading had already ended, destroying the widget would prove nothing.
    ASSERT_TRUE(reading.IsPending());
    // The fixture's Widget reference must not be used from here on.
    Platform::Destroy(Widget.GetGameObject());
    ASSERT_TRUE(Loop.RunUntil([&] { return reading.IsCompleted(); }, 100, FRAME));
    EXPECT_TRUE(reading.IsCanceled());
    // Runs on after the end, so that late work on the destroyed widget would show up within the
    // test.
    Seconds(0.3);
}

}  // namespace

}  // namespace VMR::Tests::DuelHud
