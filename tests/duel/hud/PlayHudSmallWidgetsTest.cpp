/*
 * Exercises the small shared HUD widgets one at a time under a bare root, without the duel scene.
 * Each test builds or attaches a widget, changes its state, steps frames or seconds, and reads the
 * resulting scale, alpha, position or text. Values are sampled on each step where the path
 * matters, and only after a settling time where the end state does.
 */
#include <gtest/gtest.h>

#include <string>

#include "duel/hud/HudWidgetsWorld.h"
#include "duel/hud/ui/common/PlayBumper.h"
#include "duel/hud/ui/common/PlayChronoWidget.h"
#include "duel/hud/ui/common/PlayScreenShapeFollower.h"
#include "duel/hud/ui/common/PlayTurnShadowWidget.h"
#include "platform/app/Screen.h"
#include "platform/di/DiContainer.h"
#include "systems/device/PlatformSystem.h"

namespace VMR::Tests::DuelHud {
namespace {

class PlayHudSmallWidgetsTest : public HudWidgetsWorld {};

// A scale to start from and the highest scale one bump may reach from it. From 1.0 the peak is
// 1.1; from 1.4 it is 1.5, right at the ceiling.
struct BumpCase {
    float Rest;
    float Peak;
};

TEST_F(PlayHudSmallWidgetsTest, ABumpGrowsByATenthAtMostToOneAndAHalfThenSettlesAtTheRestScale) {
    for (const BumpCase& c : {BumpCase{1.0f, 1.1f}, BumpCase{1.4f, 1.5f}}) {
        auto& element = Platform::RectTransform::Create("Bumped", Root);
        // Set before the bumper is attached, so the component finds the intended rest scale
        // whenever it first reads it.
        element.SetLocalScale({c.Rest, c.Rest, c.Rest});
        auto& bumper = element.GetGameObject().AddComponent<Common::PlayBumper>();
        Frames();
        bumper.Bump();
        // The peak lies somewhere inside the animation, so the largest scale is kept across the
        // steps; the checks after the loop then need the element to be back at rest.
        float peak = 0.0f;
        for (int i = 0; i < 30; ++i) {
            Frames();
            peak = std::max(peak, element.LocalScale().x);
        }
        EXPECT_NEAR(peak, c.Peak, 1e-3) << c.Rest;
        EXPECT_NEAR(element.LocalScale().x, c.Rest, 1e-4) << c.Rest;
        EXPECT_NEAR(element.LocalScale().y, c.Rest, 1e-4) << c.Rest;
    }
}

TEST_F(PlayHudSmallWidgetsTest, BumpsThatInterruptEachOtherNeverLetTheElementGrow) {
    auto& element = Platform::RectTransform::Create("Bumped", Root);
    auto& bumper = element.GetGameObject().AddComponent<Common::PlayBumper>();
    float peak = 0.0f;
    for (int tap = 0; tap < 3; ++tap) {
        // Each new bump comes five steps after the last. A bump that took the half-grown scale as
        // its rest would settle above 1.0, which the final scale and InitialScale() would both
        // reveal.
        bumper.Bump();
        for (int i = 0; i < 5; ++i) {
            Frames();
            peak = std::max(peak, element.LocalScale().x);
        }
    }
    Seconds(0.3);
    EXPECT_LE(peak, 1.5f);
    EXPECT_NEAR(element.LocalScale().x, 1.0f, 1e-4);
    EXPECT_EQ(bumper.InitialScale(), 1.0f);
}

TEST_F(PlayHudSmallWidgetsTest, TheChronoRoundsHalvesToEvenAndShowsAndHidesByItsScale) {
    auto& chrono = UI::PlayUiWidgets::BuildChrono(Root, 0.0f, 0.0f, Record());
    // The two halves tell the rounding rule apart: 10.5 goes down to 10 and 11.5 up to 12, both
    // even, where rounding halves up would show 11 for the first. The texts are written while the
    // chrono is still hidden.
    for (const auto& [seconds, shown] : {std::pair{10.5f, "10"}, std::pair{11.5f, "12"}, std::pair{3.4f, "3"}, std::pair{0.0f, "0"}}) {
        chrono.SetTime(seconds);
        EXPECT_EQ(TextAt(chrono, "Anchor/Time"), shown) << seconds;
    }
    auto& anchor = Get(chrono, "Anchor");
    EXPECT_FALSE(anchor.ActiveSelf());
    chrono.SetVisible(true);
    EXPECT_TRUE(anchor.ActiveSelf());
    Seconds(0.3);
    EXPECT_NEAR(anchor.GetTransform().LocalScale().x, 1.0f, 1e-4);
    chrono.SetVisible(false);
    // Hiding takes time as well: the anchor is checked for being inactive only after the wait.
    Seconds(0.3);
    EXPECT_FALSE(anchor.ActiveSelf());
}

TEST_F(PlayHudSmallWidgetsTest, AScreenRatioOfSixTenthsPlacesThePositionerAndScalesTheResizerByTheScreensShape) {
    // The screen size is global to the program, so it is reset here and again at the end to keep
    // other tests unaffected.
    Platform::Screen::Reset();
    Platform::Screen::SetSize(600, 1000);
    Platform::DiContainer container;
    container.BindInterfacesAndSelfTo<Core::Systems::Device::PlatformSystem>().AsSingle();
    container.Start();
    auto& platform = container.Resolve<Core::Systems::Device::PlatformSystem>();
    platform.Refresh();
    auto& moved = Platform::RectTransform::Create("Moved", Root);
    auto& positioner = moved.GetGameObject().AddComponent<Common::PlayPositioner>();
    positioner.Construct(platform);
    positioner.TallPosition = {0.0f, 100.0f};
    positioner.WidePosition = {300.0f, 0.0f};
    auto& scaled = Platform::RectTransform::Create("Scaled", Root);
    auto& resizer = scaled.GetGameObject().AddComponent<Common::PlayResizer>();
    resizer.Construct(platform);
    // The resizer scales the rects in its list, so its own rect is added explicitly. Positions and
    // targets are all filled in before the first frame is stepped.
    resizer.Targets.push_back(scaled);
    Frames();
    // The shape 600 / 1000 = 0.6 is placed between 3:7 (t = 0, tall) and 3:4 (t = 1, wide), giving
    // t = 0.533. The position blends to about (160, 46.7), and 0.907 matches 0.8 + 0.2 * 0.533.
    const float t = (0.6f - 3.0f / 7.0f) / (0.75f - 3.0f / 7.0f);
    EXPECT_NEAR(t, 0.533f, 1e-3);
    EXPECT_NEAR(moved.AnchoredPosition().x, 300.0f * t, 1e-2);
    EXPECT_NEAR(moved.AnchoredPosition().y, 100.0f * (1.0f - t), 1e-2);
    EXPECT_NEAR(scaled.LocalScale().x, 0.907f, 1e-3);
    // Each resize recomputes from the new shape.
    Platform::Screen::SetSize(1920, 1080);
    // 1920 / 1080 = 1.78 lies beyond 0.75, so t stops at 1; unclamped it would be about 4.2 and
    // push x past 1200. No frame is stepped here, so both components must have updated by the time
    // Refresh() returns.
    platform.Refresh();
    EXPECT_NEAR(moved.AnchoredPosition().x, 300.0f, 1e-3);
    EXPECT_NEAR(scaled.LocalScale().x, 1.0f, 1e-4);
    container.Dispose();
    Platform::Screen::Reset();
}

TEST_F(PlayHudSmallWidgetsTest, TheTurnShadowShadesTheWaitingSideAndAsecondShowStaysAtItsAlpha) {
    auto& shadow = UI::PlayUiWidgets::BuildTurnShadow(Root, true);
    shadow.SetVisible(true);
    Seconds(0.3);
    // Shadow and edge are opposites: the shadow rests at 0.4 with the edge at 0, and hiding swaps
    // them to 0 and 1.
    EXPECT_NEAR(AlphaAt(shadow, "Shadow"), 0.4f, 1e-4);
    EXPECT_NEAR(AlphaAt(shadow, "Edge"), 0.0f, 1e-4);
    shadow.SetVisible(true);
    // Checked on each step, because a fade restarted by the repeated show would dip and recover,
    // and a single check at the end would miss it.
    for (int i = 0; i < 30; ++i) {
        Frames();
        EXPECT_NEAR(AlphaAt(shadow, "Shadow"), 0.4f, 1e-4);
    }
    shadow.SetVisible(false);
    Seconds(0.3);
    EXPECT_NEAR(AlphaAt(shadow, "Shadow"), 0.0f, 1e-4);
    EXPECT_NEAR(AlphaAt(shadow, "Edge"), 1.0f, 1e-4);
}

}  // namespace
}  // namespace VMR::Tests::DuelHud
