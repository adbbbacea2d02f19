/*
 * Tests the playback layer, from the base rules for speed, time and path up to engine players that
 * prepare, play, loop and are disposed of. The base rules run on a backend that only records, so
 * no video is decoded for them. For the rest, the fixture's holder creates the engine player,
 * Create wraps it and sets the media, and Prepare steps frames until preparation ends. Duration
 * and texture are available only after that. The last tests cover the one-line monitor text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/video/VideoPlayer.h"
#include "systems/video/VideoFixture.h"
#include "systems/video/players/HybridVideoPlayer.h"
#include "systems/video/players/VideoMonitorExtensions.h"
#include "systems/video/players/VideoPlayersHolder.h"

using namespace VMR::Platform;
using namespace VMR::Core::Systems::Video;

namespace {

// A backend that records what the base rules hand it.
class RecordingPlayer final : public BasePlayer<int> {
public:
    RecordingPlayer() : BasePlayer(0, false, false) {}
    // Set by the test to switch between an unknown length (0) and a known one.
    float DurationValue = 0;
    std::vector<float> Times;
    std::vector<float> Speeds;
    std::vector<std::string> Media;

    float GetTime() const override { return 0; }
    float GetDuration() const override { return DurationValue; }
    float GetProgress() const override { return 0; }
    bool GetIsPlaying() const override { return false; }
    VideoSize GetSize() const override { return {}; }
    // The Apply methods are called by the base class after it has clamped, wrapped or normalised a
    // value, so these vectors hold its results and not the arguments of the setters.
    void ApplyTime(float time) override { Times.push_back(time); }
    void ApplySpeed(float speed) override { Speeds.push_back(speed); }
    void ApplyMedia(const std::string& path) override { Media.push_back(path); }
    void ApplyDispose() override {}
    Task<bool> PreparationAsync(CancellationToken) override { co_return false; }
    void Play() override {}
    void Pause() override {}
    void Stop() override {}
    std::shared_ptr<Texture2D> RawTexture() const override { return nullptr; }
};

class VideoPlayersTest : public VideoFixture {
protected:
    std::unique_ptr<HybridVideoPlayer> Create(const std::string& sample, bool isLooping = true) {
        auto player = std::make_unique<HybridVideoPlayer>(&_holder.CreateVideoPlayer(), isLooping, false);
        // This only assigns the file; the player still has to go through Prepare before it has a
        // duration or a texture.
        player->SetMedia(Sample(sample));
        return player;
    }

    bool Prepare(HybridVideoPlayer& player) {
        auto task = player.PrepareAsync();
        _loop.RunUntil([&] { return task.IsCompleted(); }, 600);
        // The completion test comes first, so a preparation that outlasts the 600 frames counts as
        // failed and its missing result is not read.
        return task.IsCompleted() && task.Result();
    }

    GameObject& _host = GameObject::Create("VideoPlayersHolder");
    // Initialised from _host, so it has to stay declared after it.
    Native::VideoPlayersHolder& _holder = _host.AddComponent<Native::VideoPlayersHolder>();
};

}  // namespace

TEST_F(VideoPlayersTest, SpeedIsClampedToNormalAndTimesPastTheEndWrap) {
    RecordingPlayer player;
    for (float speed : {2.5f, -1.0f, 0.5f}) player.SetSpeed(speed);
    EXPECT_EQ(player.Speeds, (std::vector<float>{1.0f, 0.0f, 0.5f}));

    // Before preparation the duration is 0 and nothing wraps.
    player.SetTime(12.5f);
    player.DurationValue = 5.0f;
    // With a duration of 5, 12.5 wraps to 2.5 after two full lengths are taken off. 5.0 lies on
    // the end, not past it, and stays, and a negative time passes through unchanged. The first
    // 12.5 in the expected list is the call made while the duration was 0.
    for (float time : {12.5f, 5.0f, -1.0f}) player.SetTime(time);
    EXPECT_EQ(player.Times, (std::vector<float>{12.5f, 2.5f, 5.0f, -1.0f}));

    player.SetMedia("C:\\media\\a.mp4");
    // Backslashes become forward slashes both in the stored path and in the one handed to the
    // backend.
    EXPECT_EQ(player.Path, "C:/media/a.mp4");
    EXPECT_EQ(player.Media, (std::vector<std::string>{"C:/media/a.mp4"}));
}

TEST_F(VideoPlayersTest, PreparedPlayerHasAFrameTextureDurationAndRaisesItsLoop) {
    auto player = Create("clip.mp4", false);
    EXPECT_EQ(player->Duration(), 0.0f);
    EXPECT_EQ(player->Texture(), nullptr);
    int loops = 0;
    auto subscription = player->LoopEvent.Subscribe([&](const Unit&) { ++loops; });

    ASSERT_TRUE(Prepare(*player));
    EXPECT_TRUE(player->IsPrepared());
    EXPECT_FLOAT_EQ(player->Duration(), 1.0f);
    ASSERT_NE(player->Texture(), nullptr);
    EXPECT_EQ(player->Texture()->Width(), 64);
    auto copy = player->CloneTexture();
    ASSERT_NE(copy, nullptr);
    // The clone is a separate texture object with equal pixels, so it does not follow the player's
    // later frames.
    EXPECT_NE(copy, player->Texture());
    EXPECT_EQ(copy->Pixels(), player->Texture()->Pixels());

    player->Play();
    // 1.3 s runs past the end of the 1 s clip. LoopEvent is raised at that end even though the
    // player does not loop, and playback then stops, so the count stays at 1.
    _loop.StepSeconds(1.3, 0.1);
    EXPECT_EQ(loops, 1);
    EXPECT_FALSE(player->IsPlaying());
    subscription.Dispose();
}

TEST_F(VideoPlayersTest, FailedPreparationsYieldFalseAndLogWhy) {
    // A refused file fails at once, without waiting for the time limit.
    auto refused = Create("garbage.mp4");
    const double start = _loop.GetTime().Time;
    EXPECT_FALSE(Prepare(*refused));
    // Well under the 2 s limit, which shows that the refusal itself ended the wait.
    EXPECT_LT(_loop.GetTime().Time - start, 0.5);
    EXPECT_TRUE(Logged("NativePlayer | Failed to prepare!"));
    EXPECT_FALSE(Logged("NativePlayer | Timeout (2s) exceed on video preparation"));

    // A player that never advances gives up after 2 s of frame time.
    auto stuck = Create("clip.mp4");
    stuck->GetNative().Player->SetEnabled(false);
    auto task = stuck->PrepareAsync();
    // 1.9 s is just inside the limit, and the next 0.3 s brings the total to 2.2 s.
    _loop.StepSeconds(1.9, 0.1);
    EXPECT_FALSE(task.IsCompleted());
    _loop.StepSeconds(0.3, 0.1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Result());
    EXPECT_FALSE(stuck->IsPrepared());
    EXPECT_TRUE(Logged("NativePlayer | Timeout (2s) exceed on video preparation"));
}

TEST_F(VideoPlayersTest, DisposeDestroysTheEnginePlayer) {
    auto player = Create("clip.mp4");
    // Taken before Dispose, because the handle can still tell afterwards whether the engine object
    // is alive.
    Handle<VideoPlayer> engine = player->GetNative().Player;
    ASSERT_TRUE(Prepare(*player));
    player->Play();
    player->Dispose();
    _loop.Step();
    EXPECT_FALSE(engine.IsAlive());
    EXPECT_EQ(player->GetNative().RenderTexture, nullptr);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Texture(), nullptr);
}

TEST_F(VideoPlayersTest, RenderTextureModeCopiesFramesIntoTheTarget) {
    auto engine = Handle<VideoPlayer>(&_holder.CreateVideoPlayer());
    Native::NativePlayer player(engine, true, true);
    player.SetMedia(Sample("clip.mp4"));
    auto task = player.PrepareAsync();
    _loop.RunUntil([&] { return task.IsCompleted(); }, 100);
    ASSERT_TRUE(task.Result());
    ASSERT_NE(player.RenderTexture, nullptr);
    EXPECT_EQ(player.RenderTexture->Name, "VideoSystem-RenderTexture");
    // In this mode Texture() hands out the render target, while RawTexture() still gives the
    // decoded frame that is copied into it.
    EXPECT_EQ(player.Texture(), player.RenderTexture);
    EXPECT_EQ(engine->TargetTexture, player.RenderTexture);
    EXPECT_EQ(engine->RenderMode, VideoRenderMode::RenderTexture);

    // Written half a turn round: the first pixel of the target is the last one of the frame.
    player.WriteRenderTexture();
    const auto& raw = player.RawTexture()->Pixels();
    const auto& turned = player.RenderTexture->Pixels();
    ASSERT_EQ(turned.size(), raw.size());
    // One pixel takes four entries, so the first four of the target are compared with the last
    // four of the frame.
    EXPECT_TRUE(std::equal(turned.begin(), turned.begin() + 4, raw.end() - 4));
    player.Dispose();
    EXPECT_EQ(player.RenderTexture, nullptr);
}

TEST_F(VideoPlayersTest, MonitorLineFormat) {
    struct Case {
        bool IsPrepared, IsPlaying, IsLooping;
        // Given separately from Time, because Format prints both as they come and does not derive
        // one from the other.
        int Percentage;
        float Time;
        const char* Expected;
    };
    // The percentage is padded to two digits, so 7 gives 07 while 100 stays as it is. The time has
    // at most two decimals and drops trailing zeros, so 12.5 stays 12.5 and 0.0 becomes 0.
    const Case cases[] = {
        {true, true, true, 7, 3.14159f, "intro (Native) : Prepared / Playing / Loop / 07% / 3.14s"},
        {true, false, false, 5, 12.5f, "intro (Native) : Prepared / Paused / Single / 05% / 12.5s"},
        {false, false, true, 100, 0.0f, "intro (Native) : Unloaded / Paused / Loop / 100% / 0s"},
        // Stored as slightly more than 12.345, so it rounds up.
        {true, true, false, 50, 12.345f, "intro (Native) : Prepared / Playing / Single / 50% / 12.35s"},
        // An exact half goes to the even neighbour.
        {true, true, false, 0, 0.125f, "intro (Native) : Prepared / Playing / Single / 00% / 0.12s"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VideoMonitorExtensions::Format("intro", c.IsPrepared, c.IsPlaying, c.IsLooping, c.Percentage, c.Time),
                  c.Expected);
    }
    // The last argument selects the backend name shown in brackets; left out, it gives Native.
    EXPECT_EQ(VideoMonitorExtensions::Format("intro", true, true, true, 7, 1.0f, true),
              "intro (VLC) : Prepared / Playing / Loop / 07% / 1s");
    EXPECT_EQ(VideoMonitorExtensions::Monitor(nullptr), "");
}

TEST_F(VideoPlayersTest, MonitorOfAPlayingLoopingFile) {
    auto player = Create("intro.mp4", true);
    ASSERT_TRUE(Prepare(*player));
    player->Play();
    player->SetTime(3.14159f);
    // 3.14159 s of 44.3 s is 7.09 %, printed as 07%. No frame is stepped after SetTime, so the new
    // time must be readable at once.
    EXPECT_EQ(player->Monitor(), "intro (Native) : Prepared / Playing / Loop / 07% / 3.14s");
}
