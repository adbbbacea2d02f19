/*
 * Checks how MonkeyPlayer reads its settings and how it drives the loop. The first test runs a
 * table of seed and frame strings through the parser. The second ties an Engine to a TestLoop and
 * compares the target frame rate before, during and after the played frames. Screen state outlives
 * a test, so it is reset at both ends.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/app/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/loop/TestLoop.h"
#include "scripted/MonkeyPlayer.h"
#include "shell/navigation/SceneUtils.h"

using VMR::Core::Services::Scripted::MonkeyPlayer;

TEST(MonkeyPlayer, SettingsReadOnlyWholeNumbersInRange) {
    struct Case {
        std::string Seed;
        std::string Frames;
        // Empty means that Parse must refuse the pair; ExpectedFrames is then not compared.
        std::optional<uint32_t> ExpectedSeed;
        int64_t ExpectedFrames = MonkeyPlayer::DEFAULT_FRAMES;
    };
    // 4294967295 is the largest uint32_t and passes, while one more is refused rather than wrapped
    // to 0. An empty frame count falls back to DEFAULT_FRAMES.
    const Case cases[] = {
        {"42", "", 42u},
        {"42", "100", 42u, 100},
        {"4294967295", "1", 4294967295u, 1},
        {"0", "", 0u},
        {"", "", std::nullopt},
        {"-1", "", std::nullopt},
        {"4294967296", "", std::nullopt},
        {"12x", "", std::nullopt},
        {"7", "0", std::nullopt},
        {"7", "-5", std::nullopt},
        {"7", "5s", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Seed + " / " + c.Frames);
        const auto settings = MonkeyPlayer::Settings::Parse(c.Seed, c.Frames);
        ASSERT_EQ(settings.has_value(), c.ExpectedSeed.has_value());
        if (!settings) continue;
        EXPECT_EQ(settings->Seed, *c.ExpectedSeed);
        EXPECT_EQ(settings->Frames, c.ExpectedFrames);
    }
}

// Before the dashboard the start keeps its pace; from it on the frames come back to back, and the loop's
// own rate is back once the last one is played.
TEST(MonkeyPlayer, PlaysItsFramesBackToBackAndGivesTheLoopItsRateBack) {
    using namespace VMR::Platform;
    Screen::Reset();
    TestLoop loop;
    Engine engine{loop.Loop()};
    loop.Loop().SetTargetFrameRate(30.0);
    const std::string dashboard(VMR::Core::Services::Navigation::SceneUtils::DASHBOARD_SCENE);
    ASSERT_TRUE(engine.Scenes().Register("Scenes/" + dashboard + ".scene", [](SceneBuildContext& context) { context.CreateRoot("Dashboard"); }));
    MonkeyPlayer player(engine, {7, 40});
    loop.StepFrames(5);
    EXPECT_EQ(loop.Loop().TargetFrameRate(), 30.0);
    EXPECT_EQ(player.FramesPlayed(), 0);
    auto loading = engine.Scenes().LoadSceneAsync(dashboard);
    // Stops at the first played frame, so the rate is read while most of the 40 are still to come.
    ASSERT_TRUE(loop.RunUntil([&] { return player.FramesPlayed() > 0; }, 100));
    EXPECT_EQ(loop.Loop().TargetFrameRate(), 0.0);
    ASSERT_TRUE(loop.RunUntil([&] { return loop.Loop().QuitRequested(); }, 100));
    EXPECT_EQ(player.FramesPlayed(), 40);
    EXPECT_EQ(loop.Loop().TargetFrameRate(), 30.0);
    Screen::Reset();
}
