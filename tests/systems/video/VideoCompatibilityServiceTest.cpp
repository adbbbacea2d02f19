/*
 * Runs the file readability check on an engine player and pins down how it ends: readable,
 * refused, missing, faulty during playback, never prepared or cancelled. The check is a task that
 * advances with the frame loop, so Check starts it and steps frames until it completes. Tests that
 * look into the middle of a check call the service directly and step the loop themselves. The
 * outcome is read from the task, the state left on the player and the captured log lines.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "platform/video/VideoPlayer.h"
#include "systems/video/compatibility/VideoCompatibilityService.h"
#include "systems/video/VideoFixture.h"

using namespace VMR::Platform;
using VMR::Core::Systems::Video::VideoCompatibilityService;

namespace {

class VideoCompatibilityServiceTest : public VideoFixture {
protected:
    VideoPlayer& CreatePlayer() {
        auto& object = GameObject::Create("VideoAvailabilityPlayer", _host.GetTransform());
        return object.AddComponent<VideoPlayer>();
    }

    // Runs the check to its end, stepping frames of 50 ms.
    Task<bool> Check(VideoPlayer& player, const std::string& path, CancellationToken token = {}) {
        auto task = _service.CheckFileReadabilityAsync(player, path, token);
        // At most 1000 frames of 0.05 s, or 50 s, which leaves room for the ten-second limit on
        // preparation. A check that hangs comes back as an unfinished task, so callers assert
        // IsCompleted before they read Result.
        _loop.RunUntil([&] { return task.IsCompleted(); }, 1000, 0.05);
        return task;
    }

    GameObject& _host = GameObject::Create("VideoPlayersHolder");
    VideoCompatibilityService _service;
};

}  // namespace

TEST_F(VideoCompatibilityServiceTest, DecodableSampleIsReadableAndThePlayerIsLeftStopped) {
    auto& player = CreatePlayer();
    int started = 0;
    auto subscription = player.Started.Subscribe([&](const Unit&) { ++started; });
    auto task = Check(player, Sample("clip.mp4"));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result());
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.IsLooping);
    EXPECT_FALSE(player.PlayOnAwake);
    EXPECT_EQ(player.RenderMode, VideoRenderMode::APIOnly);
    EXPECT_EQ(player.Url, Sample("clip.mp4"));
    // Half a second of playback is watched, not less.
    EXPECT_GE(_loop.GetTime().Time, 0.5);
    EXPECT_TRUE(Logged("VideoCompatibilityService | Result for clip.mp4 is True!"));
    subscription.Dispose();
}

TEST_F(VideoCompatibilityServiceTest, RefusedOrMissingFilesAreUnreadable) {
    struct Case {
        const char* Name;
        // garbage.mp4 exists, so its path reaches the player and is refused there. missing.mp4 is
        // turned down before Url is set, which leaves Url empty.
        bool TouchesPlayer;
    };
    for (const Case& c : {Case{"garbage.mp4", true}, Case{"missing.mp4", false}}) {
        auto& player = CreatePlayer();
        int started = 0;
        auto subscription = player.Started.Subscribe([&](const Unit&) { ++started; });
        auto task = Check(player, Sample(c.Name));
        ASSERT_TRUE(task.IsCompleted()) << c.Name;
        EXPECT_FALSE(task.Result()) << c.Name;
        EXPECT_EQ(started, 0) << c.Name;
        EXPECT_FALSE(player.IsPlaying()) << c.Name;
        EXPECT_EQ(player.Url.empty(), !c.TouchesPlayer) << c.Name;
        subscription.Dispose();
    }
}

TEST_F(VideoCompatibilityServiceTest, ErrorReportDuringTheWatchedPlaybackMakesTheSampleUnreadable) {
    auto& player = CreatePlayer();
    // The engine reports a decoding fault a few frames into playback.
    int frames = 0;
    auto started = player.Started.Subscribe([&](const Unit&) { frames = 1; });
    const auto hook = _loop.Loop().AddHook(LoopStage::LateUpdate, 0, [&] {
        // Started sets the counter to 1 and each LateUpdate adds one, so the third pass brings it
        // to 4 and sends the fault. Later passes go beyond 4, so it is sent once.
        if (frames > 0 && ++frames == 4) player.ErrorReceived.OnNext("corrupt macroblock");
    });
    auto task = Check(player, Sample("clip.mp4"));
    // The next check raises Started again and resets the counter, so a hook left in place would
    // make that check fail too.
    _loop.Loop().RemoveHook(hook);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Result());
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(Logged("VideoCompatibilityService | Error received for file clip.mp4 : corrupt macroblock"));

    // The handler is gone once the check ended: a later report reaches nobody and the next check is clean.
    player.ErrorReceived.OnNext("late report");
    auto again = Check(player, Sample("clip.mp4"));
    EXPECT_TRUE(again.Result());
    started.Dispose();
}

TEST_F(VideoCompatibilityServiceTest, SampleThatNeverPreparesGivesUpAfterTenSecondsUnscaled) {
    auto& player = CreatePlayer();
    // An inactive player never advances, so its preparation never ends.
    player.GetGameObject().SetActive(false);
    // With scaled time standing still, only a limit counted in unscaled time can run out.
    Time::SetTimeScale(0.0);
    auto task = _service.CheckFileReadabilityAsync(player, Sample("clip.mp4"));
    // 9.5 s is still inside the limit; the further 1.0 s takes the total to 10.5 s and past it.
    _loop.StepSeconds(9.5, 0.25);
    EXPECT_FALSE(task.IsCompleted());
    _loop.StepSeconds(1.0, 0.25);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Result());
    EXPECT_FALSE(player.IsPrepared());
}

TEST_F(VideoCompatibilityServiceTest, CancellationEndsTheCheck) {
    auto& player = CreatePlayer();
    CancellationTokenSource before;
    before.Cancel();
    // A token cancelled beforehand gives a normal completion with the answer false, whereas one
    // cancelled on the way ends the task as Canceled.
    auto early = Check(player, Sample("clip.mp4"), before.Token());
    EXPECT_EQ(early.Status(), TaskStatus::Succeeded);
    EXPECT_FALSE(early.Result());

    CancellationTokenSource during;
    auto task = _service.CheckFileReadabilityAsync(player, Sample("clip.mp4"), during.Token());
    // 0.2 s is less than the half second of playback that is watched, so the check must still be
    // running.
    _loop.StepFrames(4, 0.05);
    ASSERT_FALSE(task.IsCompleted());
    during.Cancel();
    _loop.StepFrames(2, 0.05);
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
}

TEST_F(VideoCompatibilityServiceTest, SizeFactorIsTwo) { EXPECT_EQ(_service.GetSizeFactor(), 2); }
