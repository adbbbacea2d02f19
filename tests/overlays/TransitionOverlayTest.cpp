/*
 * Checks the overlay scene's two parts: the cover that fades in and out around a change of scene,
 * and the developer label with version, environment and counters. The cover test taps once a frame
 * through a whole navigation and compares the cover's raycast state with BelowClicks. The label
 * tests read its texts and measure where it stands after a spot is added, moved, switched off or
 * destroyed. The last test calls the label's static functions directly and needs no world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OverlayWorld.h"
#include "overlays/overlay/DeveloperLabelSpot.h"
#include "overlays/overlay/VersionUIController.h"
#include "platform/app/Application.h"
#include "platform/loop/Time.h"
#include "utils/env/EnvUtils.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

using namespace VMR;
using namespace VMR::Platform;
using Core::Scenes::Context::Overlay::VersionUIController;

namespace {

class TransitionOverlayTest : public Tests::Overlays::OverlayWorld {
protected:
    void SetUp() override { Start({"Scenes/Context/OverlayScene.scene"}); }
    CanvasGroup& Cover() { return *Get("OverlayScene", "OverlayCanvas/Cover").GetComponent<CanvasGroup>(); }
};

TEST_F(TransitionOverlayTest, TapsAreLostFromTheFirstFrameOfFadeInToTheLastOfFadeOut) {
    EXPECT_FLOAT_EQ(Cover().Alpha(), 0.0f);
    EXPECT_FALSE(Cover().BlocksRaycasts());
    TapAt({960, 540});
    EXPECT_EQ(BelowClicks, 1);

    // Minus one means that the event has not been raised yet.
    int64_t startFrame = -1;
    int64_t endFrame = -1;
    auto start = World.Nav().SceneLoadStartEvent().Subscribe([&](const Unit&) { startFrame = Time::FrameCount(); });
    auto end = World.Nav().SceneLoadEndEvent().Subscribe([&](const Unit&) { endFrame = Time::FrameCount(); });
    World.Nav().Push("Second");
    // No frame has run since Push, so the start event has to be raised inside that call.
    ASSERT_GE(startFrame, 0);
    int lost = 0;
    bool sawOpaque = false;
    int64_t lastBlockedFrame = -1;
    for (int frame = 0; frame < 200; ++frame) {
        // Read before the tap, because TapAt also runs a frame in which the cover may change. What
        // matters is the state the player saw when tapping.
        const bool blocked = Cover().BlocksRaycasts();
        const int before = BelowClicks;
        TapAt({960, 540});
        sawOpaque = sawOpaque || Cover().Alpha() >= 1.0f;
        if (blocked) {
            EXPECT_EQ(BelowClicks, before) << "frame " << Time::FrameCount();
            ++lost;
            lastBlockedFrame = Time::FrameCount();
        } else if (endFrame >= 0) {
            // Uncovered: the very next tap reaches the new scene.
            EXPECT_EQ(BelowClicks, before + 1);
            // Reached at the first uncovered frame after the load has ended. Uncovered frames
            // before that, such as the one right after Push, are not judged.
            break;
        }
    }
    EXPECT_TRUE(sawOpaque);
    EXPECT_EQ(World.Nav().CurrentSceneName(), "Second");
    // Blocked from the frame after the load-start to past the 0.2 s fade-out after the load-end.
    EXPECT_GT(lastBlockedFrame, endFrame);
    // The 0.2 s fade-in and fade-out run within the navigation's two 0.2 s waits.
    EXPECT_GE(lost, static_cast<int>((0.2 + 0.2) / TestLoop::DefaultFrame));
    EXPECT_FLOAT_EQ(Cover().Alpha(), 0.0f);
    // Both callbacks write to local variables by reference, and the navigation outlives this test
    // body, so they must be removed before those variables go.
    start.Dispose();
    end.Dispose();
}

TEST_F(TransitionOverlayTest, TheVersionLabelShowsVersionEnvironmentAndCounters) {
    // The counters need some running time first, as a frame rate can only be measured over frames
    // that have passed.
    Loop.StepSeconds(1.3);
    const auto& root = Get("OverlayScene", "OverlayCanvas/Version");
    const std::string version = UiTreeQuery::FindByName(root, "VersionText")->GetComponent<Text>()->GetText();
    EXPECT_EQ(version, VersionUIController::VersionText(Application::Version(),
                                                        Core::Utils::Env::EnvUtils::GetEnvName()));
    // The comparison above uses the label's own function on both sides in effect, so this fixed
    // piece of text checks separately that the environment is in it.
    EXPECT_NE(version.find("-Dev"), std::string::npos) << version;
    EXPECT_EQ(UiTreeQuery::FindByName(root, "FrameRateText")->GetComponent<Text>()->GetText(), "60 fps");
    EXPECT_EQ(UiTreeQuery::FindByName(root, "RequestsText")->GetComponent<Text>()->GetText(), "A:0 / G:0 / T:0 (0)");
}

TEST_F(TransitionOverlayTest, TheVersionLabelGoesWhereAScreenNamesAndBackToItsCornerAfter) {
    // Measures anew at each call, as the label moves between checks.
    const auto version = [&] { return Centre(Get("OverlayScene", "OverlayCanvas/Version/VersionText")); };
    // The canvas starts at the origin, so twice its centre is its size: a centre of {960, 540}
    // gives {1920, 1080}. The bottom tenth is then y below 108 and the top tenth y above 972.
    const Vector2 screen = Centre(Get("OverlayScene", "OverlayCanvas")) * 2.0f;
    Loop.StepSeconds(0.3);
    EXPECT_LT(version().y, screen.y * 0.1f) << "at the bottom while no screen names a spot";
    EXPECT_LT(version().x, screen.x * 0.5f);

    auto& spot = Get(MAIN, "MainCanvas").AddComponent<Core::Scenes::Context::Overlay::DeveloperLabelSpot>();
    // Anchors are fractions of the screen, so this is the left edge at half height.
    spot.SetAnchor({0.0f, 0.5f});
    Loop.StepSeconds(0.3);
    EXPECT_NEAR(version().y, screen.y * 0.5f, screen.y * 0.1f) << "half way up, as the screen asks";
    EXPECT_LT(version().x, screen.x * 0.5f);

    // The label is placed again only when a spot or the loaded scenes change: each change still moves it.
    spot.SetAnchor({0.0f, 1.0f});
    Loop.StepSeconds(0.3);
    EXPECT_GT(version().y, screen.y * 0.9f) << "at the top once the spot is moved";
    // Switching off the root also takes the spot out of use, though the spot itself stays enabled.
    Get(MAIN, "MainCanvas").SetActive(false);
    Loop.StepSeconds(0.3);
    EXPECT_LT(version().y, screen.y * 0.1f) << "in the corner while the spot's root is off";
    Get(MAIN, "MainCanvas").SetActive(true);
    Loop.StepSeconds(0.3);
    EXPECT_GT(version().y, screen.y * 0.9f) << "back at the spot with its root";

    spot.SetEnabled(false);
    Loop.StepSeconds(0.3);
    EXPECT_LT(version().y, screen.y * 0.1f) << "back in the corner once the spot is gone";
    spot.SetEnabled(true);
    Loop.StepSeconds(0.3);
    EXPECT_GT(version().y, screen.y * 0.9f);
    // The reference spot is dead after this call and must not be used again.
    Platform::DestroyImmediate(spot);
    Loop.StepSeconds(0.3);
    EXPECT_LT(version().y, screen.y * 0.1f) << "back in the corner once the spot is destroyed";
}

TEST(VersionLabelTest, TheRequestRateRoundsHalvesToEven) {
    struct Case {
        int Api;
        int Game;
        double Seconds;
        const char* Expected;
    };
    // The number in brackets is requests per second, rounded: 250 / 100 = 2.5 gives 2 and 350 /
    // 100 = 3.5 gives 4, both the nearest even number, while 7 / 3 = 2.33 simply gives 2. Zero
    // seconds must give 0 and not the result of a division by zero.
    const std::vector<Case> cases = {
        {300, 100, 200, "A:300 / G:100 / T:400 (2)"},
        {150, 100, 100, "A:150 / G:100 / T:250 (2)"},
        {250, 100, 100, "A:250 / G:100 / T:350 (4)"},
        {7, 0, 3, "A:7 / G:0 / T:7 (2)"},
        {0, 0, 0, "A:0 / G:0 / T:0 (0)"},
    };
    for (const Case& c : cases) EXPECT_EQ(VersionUIController::RequestsText(c.Api, c.Game, c.Seconds), c.Expected);
    // The environment name is shown with its first letter in upper case.
    EXPECT_EQ(VersionUIController::VersionText("1.2.0", "live"), "1.2.0-Live");
    EXPECT_FALSE(VersionUIController::IsRefreshing(false, true));
    EXPECT_TRUE(VersionUIController::IsRefreshing(true, true));
}

}  // namespace
