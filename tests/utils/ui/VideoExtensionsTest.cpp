#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/loop/TestLoop.h"
#include "platform/video/VideoPlayer.h"
#include "support/ProgramRunner.h"
#include "support/TempDirectory.h"
#include "utils/extensions/VideoExtensions.h"

using VMR::Core::Utils::Extensions::VideoExtensions;
using namespace VMR::Platform;

namespace {

// The clip is made once per run with the ffmpeg program: 300 frames at 30 frames per second.
class VideoExtensionsTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        _samples = std::make_unique<TempDirectory>();
        _made = RunProgram({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=duration=10:size=64x48:rate=30",
                            "-c:v", "mpeg4", "-pix_fmt", "yuv420p", Clip()}) == 0;
    }
    static void TearDownTestSuite() { _samples.reset(); }
    void SetUp() override { ASSERT_TRUE(_made) << "the ffmpeg program could not make the sample video"; }

    static std::string Clip() { return (_samples->Path() / "clip.mp4").string(); }

    VideoPlayer& PreparedPlayer() {
        auto& player = GameObject::Create("Video").AddComponent<VideoPlayer>();
        player.PlayOnAwake = false;
        player.Url = Clip();
        player.Prepare();
        loop.RunUntil([&] { return player.IsPrepared(); }, 10);
        return player;
    }

    static inline std::unique_ptr<TempDirectory> _samples;
    static inline bool _made = false;
    TestLoop loop;
    Engine engine{loop.Loop()};
};

}  // namespace

TEST_F(VideoExtensionsTest, PreparedClipLastsFrameCountOverFrameRate) {
    VideoPlayer& player = PreparedPlayer();
    ASSERT_TRUE(player.IsPrepared());
    ASSERT_EQ(player.FrameCount(), 300u);
    ASSERT_DOUBLE_EQ(player.FrameRate(), 30.0);
    EXPECT_FLOAT_EQ(VideoExtensions::GetDuration(&player), 10.0f);
}

TEST_F(VideoExtensionsTest, NoDurationWithoutAPreparedClip) {
    // Asked to prepare, but the file is only read on a later frame.
    auto& pending = GameObject::Create("Pending").AddComponent<VideoPlayer>();
    pending.PlayOnAwake = false;
    pending.Url = Clip();
    pending.Prepare();
    EXPECT_FLOAT_EQ(VideoExtensions::GetDuration(&pending), 0.0f);

    // Stopping releases the file, so the clip no longer counts as prepared.
    VideoPlayer& stopped = PreparedPlayer();
    ASSERT_TRUE(stopped.IsPrepared());
    stopped.Stop();
    EXPECT_FLOAT_EQ(VideoExtensions::GetDuration(&stopped), 0.0f);

    // A file that cannot be decoded never gets a frame rate.
    auto& broken = GameObject::Create("Broken").AddComponent<VideoPlayer>();
    broken.PlayOnAwake = false;
    broken.Url = (_samples->Path() / "missing.mp4").string();
    broken.Prepare();
    loop.StepFrames(3);
    ASSERT_FALSE(broken.IsPrepared());
    EXPECT_DOUBLE_EQ(broken.FrameRate(), 0.0);
    EXPECT_FLOAT_EQ(VideoExtensions::GetDuration(&broken), 0.0f);
}
