/*
 * Plays small generated clips through VideoPlayer and checks preparation, timing, frame contents,
 * errors and lifetime. The samples are made once for the suite and shared by its tests, while each
 * test has its own loop, engine and host object. Create hooks each player's errors and loop points
 * into the fixture's shared list and counter, and stepping the loop moves preparation and playback
 * forward. The last test needs none of this: it checks how FfmpegInput recognises a container from
 * its first bytes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/engine/Handle.h"
#include "platform/image/ImageConversion.h"
#include "platform/loop/TestLoop.h"
#include "platform/media/FfmpegInput.h"
#include "platform/video/VideoPlayer.h"
#include "support/ProgramRunner.h"
#include "support/TempDirectory.h"

using namespace VMR::Platform;

namespace {

// Sample files are made once per run with the ffmpeg program: one second at 10 frames per second.
class VideoPlayerTest : public ::testing::Test {
protected:
    // Runs before the first test of the suite. If the first clip cannot be made the second is not
    // tried, and SetUp then fails each test through _made.
    static void SetUpTestSuite() {
        _samples = std::make_unique<TempDirectory>();
        _made = MakeSample("clip.mp4", {"-c:v", "mpeg4"}) && MakeSample("clip.webm", {"-c:v", "libvpx"});
        // Each of these streams is a temporary that closes at the end of its statement, so the
        // files are complete before a test opens them.
        std::ofstream(_samples->Path() / "garbage.mp4", std::ios::binary) << std::string(4096, '\x5a');
        std::ofstream(_samples->Path() / "text.mp4") << "this is not a video\n";
        // Would play the real clip if concatenation scripts were read.
        std::ofstream(_samples->Path() / "list.mp4") << "ffconcat version 1.0\nfile clip.mp4\n";
        // A real header followed by nothing: opens, cannot be decoded.
        std::ifstream clip(_samples->Path() / "clip.mp4", std::ios::binary);
        // Copies only the first 600 bytes of the clip made above, so this has to come after
        // MakeSample.
        std::string head(600, '\0');
        clip.read(head.data(), static_cast<std::streamsize>(head.size()));
        std::ofstream(_samples->Path() / "truncated.mp4", std::ios::binary) << head;
    }
    // Releases the directory when the suite ends instead of leaving it to the destruction of
    // statics at program exit.
    static void TearDownTestSuite() { _samples.reset(); }

    // The test source gives 1 second of 64x48 pictures at 10 per second, so 10 frames. The sizes,
    // rates and frame numbers expected by the tests all come from these values.
    static bool MakeSample(const std::string& name, std::vector<std::string> codec) {
        std::vector<std::string> arguments = {"ffmpeg", "-v", "error", "-y", "-f", "lavfi",
                                              "-i", "testsrc=duration=1:size=64x48:rate=10"};
        arguments.insert(arguments.end(), codec.begin(), codec.end());
        arguments.insert(arguments.end(), {"-pix_fmt", "yuv420p", (_samples->Path() / name).string()});
        return RunProgram(arguments) == 0;
    }

    // A fatal failure in SetUp keeps the test body from running, so a missing ffmpeg gives this
    // message and not a series of confusing player errors.
    void SetUp() override { ASSERT_TRUE(_made) << "the ffmpeg program could not make the sample videos"; }

    static std::string Sample(const std::string& name) { return (_samples->Path() / name).string(); }

    // Prepares and steps until the player answers either way.
    void PrepareAndWait(VideoPlayer& player) {
        // An error left over from an earlier player would end the wait at once, which is why tests
        // that try several files clear _errors before each one.
        player.Prepare();
        _loop.RunUntil([&] { return player.IsPrepared() || !_errors.empty(); }, 10);
    }

    // On a persistent host object, the way the video system creates its players.
    VideoPlayer* Create(const std::string& url) {
        // Players made by one test all become components of the same host object, and the host
        // owns them; the returned pointer is only borrowed.
        auto* player = &_host.AddComponent<VideoPlayer>();
        player->Url = url;
        player->ErrorReceived.Subscribe([this](const std::string& error) { _errors.push_back(error); }).AddTo(_subscriptions);
        player->LoopPointReached.Subscribe([this](const Unit&) { ++_loops; }).AddTo(_subscriptions);
        return player;
    }

    // Static because the suite's set-up and tear-down are static and the files are shared between
    // the tests.
    static inline std::unique_ptr<TempDirectory> _samples;
    static inline bool _made = false;
    // Order matters here: the engine is built from the loop, and the host object is created once
    // the engine exists.
    TestLoop _loop;
    Engine _engine{_loop.Loop()};
    GameObject& _host = GameObject::Create("VideoPlayersHolder");
    CompositeDisposable _subscriptions;
    std::vector<std::string> _errors;
    int _loops = 0;
};

}  // namespace

TEST_F(VideoPlayerTest, PreparationReadsTheFileOnALaterFrame) {
    for (const char* name : {"clip.mp4", "clip.webm"}) {
        auto* player = Create(Sample(name));
        int completed = 0;
        player->PrepareCompleted.Subscribe([&](const Unit&) { ++completed; }).AddTo(_subscriptions);
        player->Prepare();
        // Prepare only asks for the file; the state and the texture must be unchanged until a
        // frame has run.
        EXPECT_FALSE(player->IsPrepared()) << name;
        EXPECT_EQ(player->Texture(), nullptr) << name;
        _loop.StepFrames(2);

        ASSERT_TRUE(player->IsPrepared()) << name;
        EXPECT_EQ(completed, 1) << name;
        EXPECT_EQ(player->Width(), 64u) << name;
        EXPECT_EQ(player->Height(), 48u) << name;
        EXPECT_DOUBLE_EQ(player->FrameRate(), 10.0) << name;
        // 10 frames at 10 per second give the length of 1.0 second checked next.
        EXPECT_EQ(player->FrameCount(), 10u) << name;
        EXPECT_NEAR(player->Length(), 1.0, 1e-9) << name;
        ASSERT_NE(player->Texture(), nullptr) << name;
        EXPECT_EQ(player->Texture()->Width(), 64) << name;
        EXPECT_FALSE(player->IsPlaying()) << name;
        // Preparing already shows frame 0 in the texture without starting playback.
        EXPECT_EQ(player->Frame(), 0) << name;
    }
    EXPECT_TRUE(_errors.empty());
}

TEST_F(VideoPlayerTest, UndecodableFilesFailWithAnErrorReport) {
    for (const char* name : {"garbage.mp4", "text.mp4", "truncated.mp4", "missing.mp4", "list.mp4"}) {
        _errors.clear();
        auto* player = Create(Sample(name));
        PrepareAndWait(*player);
        EXPECT_FALSE(player->IsPrepared()) << name;
        // Exactly one report for each file: a failure must be neither silent nor repeated.
        EXPECT_EQ(_errors.size(), 1u) << name;
        EXPECT_EQ(player->Texture(), nullptr) << name;
        EXPECT_EQ(player->Length(), 0.0) << name;
    }
}

TEST_F(VideoPlayerTest, OnlyLocalFilesAreOpened) {
    // The second address names a clip that would play if it were opened as a plain path, so its
    // failure shows that the prefix itself is refused. The last entry is an empty address.
    for (const std::string& url : {std::string("http://127.0.0.1:1/clip.mp4"), std::string("concat:") + Sample("clip.mp4"),
                                  std::string()}) {
        _errors.clear();
        auto* player = Create(url);
        PrepareAndWait(*player);
        EXPECT_FALSE(player->IsPrepared()) << url;
        EXPECT_EQ(_errors.size(), 1u) << url;
    }
    _errors.clear();
    // The one accepted prefix: a file address leads to the same local clip.
    auto* player = Create("file://" + Sample("clip.mp4"));
    PrepareAndWait(*player);
    EXPECT_TRUE(player->IsPrepared());
}

TEST_F(VideoPlayerTest, OneShotRaisesLoopPointOnceAndStopsAtTheEnd) {
    auto* player = Create(Sample("clip.mp4"));
    PrepareAndWait(*player);
    player->Play();
    EXPECT_TRUE(player->IsPlaying());

    // Nine steps of 0.1 s reach 0.9 s, which is frame 9, the last of frames 0 to 9. The clip ends
    // only at 1.0 s, so it must still be playing.
    _loop.StepSeconds(0.9, 0.1);
    EXPECT_EQ(_loops, 0);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->Frame(), 9);

    // These steps go past the end. The loop point is raised once, playback stops, and the last
    // frame stays in place instead of returning to 0.
    _loop.StepFrames(3, 0.1);
    EXPECT_EQ(_loops, 1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Frame(), 9);
}

TEST_F(VideoPlayerTest, LoopingClipRaisesLoopPointEachPassAndWraps) {
    auto* player = Create(Sample("clip.webm"));
    player->IsLooping = true;
    player->Play();  // prepares first, then plays
    _loop.StepFrames(2, 0.05);
    ASSERT_TRUE(player->IsPrepared());
    ASSERT_TRUE(player->IsPlaying());

    // Together with at most 0.1 s from the steps above, playback passes 1.0 s and 2.0 s but not
    // 3.0 s, so the loop point is raised twice.
    _loop.StepSeconds(2.5, 0.05);
    EXPECT_EQ(_loops, 2);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_LT(player->Time(), 1.0);
}

TEST_F(VideoPlayerTest, FramesReachTheTextureAndSeekingBackShowsTheSameFrame) {
    auto* player = Create(Sample("clip.mp4"));
    player->RenderMode = VideoRenderMode::RenderTexture;
    // Half the size of the 64x48 clip in both directions, so pixel (16, 12) here shows the same
    // spot as pixel (32, 24) of the player's own texture.
    player->TargetTexture = Texture2D::Create("VideoSystem-RenderTexture", 32, 24);
    PrepareAndWait(*player);
    const RgbaImage first = ImageConversion::ToImage(*player->Texture());

    player->SetTime(0.55);
    // 0.55 s at 10 frames per second is 5.5, which is rounded down to frame 5. Seeking updates the
    // texture at once, so no step is needed.
    EXPECT_EQ(player->Frame(), 5);
    const RgbaImage middle = ImageConversion::ToImage(*player->Texture());
    // Makes the later comparisons meaningful: if all frames looked alike, seeking back would prove
    // nothing.
    EXPECT_NE(middle, first);
    EXPECT_EQ(ImageConversion::ToImage(*player->TargetTexture).GetPixel(16, 12), middle.GetPixel(32, 24));

    player->SetTime(0.0);
    EXPECT_EQ(ImageConversion::ToImage(*player->Texture()), first);
    // Reaching frame 5 by number after going back to the start must give the same picture as
    // reaching it by time.
    player->SetFrame(5);
    EXPECT_EQ(ImageConversion::ToImage(*player->Texture()), middle);
}

TEST_F(VideoPlayerTest, StopReleasesTheFileAndPlayPreparesAgain) {
    auto* player = Create(Sample("clip.mp4"));
    PrepareAndWait(*player);
    player->Play();
    _loop.StepFrames(3, 0.1);
    player->Stop();
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Time(), 0.0);

    // Play after Stop has to open the file again by itself, so the player is ready only after
    // further frames.
    player->Play();
    _loop.StepFrames(2, 0.1);
    EXPECT_TRUE(player->IsPrepared());
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(VideoPlayerTest, HandlerMayDestroyThePlayerAtTheEndOfTheClip) {
    // A handle, because the player is destroyed during the test and a plain pointer could not be
    // asked whether it is still alive.
    Handle<VideoPlayer> player = Create(Sample("clip.mp4"));
    PrepareAndWait(*player);
    // Destroys the player from inside its own notification. The handler added in Create has still
    // counted this loop point, and the steps after the end at 1.0 s must not touch the destroyed
    // player.
    player->LoopPointReached.Subscribe([&](const Unit&) { _engine.Destroy(*player); }).AddTo(_subscriptions);
    player->Play();
    _loop.StepSeconds(1.5, 0.1);
    EXPECT_FALSE(player.IsAlive());
    EXPECT_EQ(_loops, 1);
}

TEST_F(VideoPlayerTest, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
    auto& object = GameObject::Create("Surface");
    // The object is inactive while the component is added, so the address can be set before the
    // player wakes. PlayOnAwake is left at its default, which has to be on for the clip to start.
    object.SetActive(false);
    auto& player = object.AddComponent<VideoPlayer>();
    player.Url = Sample("clip.mp4");
    object.SetActive(true);
    _loop.StepFrames(2, 0.1);
    EXPECT_TRUE(player.IsPrepared());
    EXPECT_TRUE(player.IsPlaying());

    // Deactivating the object stops playback and releases the preparation at once, without a step.
    object.SetActive(false);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.IsPrepared());
}

TEST_F(VideoPlayerTest, CloneCopiesSettingsButNotPlayback) {
    auto* player = Create(Sample("clip.mp4"));
    player->IsLooping = true;
    // Turned off so that the copy has no reason to start preparing by itself.
    player->PlayOnAwake = false;
    player->RenderMode = VideoRenderMode::RenderTexture;
    PrepareAndWait(*player);
    // Cloning the host copies its components as well, so the new player is looked up on the copy.
    auto& copy = _engine.Instantiate(_host);
    auto* cloned = copy.GetComponent<VideoPlayer>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->Url, player->Url);
    EXPECT_TRUE(cloned->IsLooping);
    EXPECT_EQ(cloned->RenderMode, VideoRenderMode::RenderTexture);
    EXPECT_FALSE(cloned->IsPrepared());
}

// A container its first bytes name is opened without the probe; anything else is still probed.
TEST(KnownContainerTest, OnlyFirstBytesThatNameAContainerBeyondDoubtSkipTheProbe) {
    using namespace std::string_view_literals;
    // A null container means the first bytes do not settle the question and the file must still be
    // probed.
    struct Case {
        const char* name;
        std::string_view head;
        const char* container;
    };
    // The sv suffix keeps the zero bytes; as plain C strings the first two heads would end at
    // once. Each of those literals is split before "ftyp" because a hex escape takes in every hex
    // digit that follows, and f is one. The mark counts only after the 4 bytes in front of it and
    // only when whole.
    const Case cases[] = {
        {"iso media", "\0\0\0\x20" "ftypisom\0\0\x02\0"sv, "mov"},
        {"quicktime", "\0\0\0\x14" "ftypqt  "sv, "mov"},
        {"matroska or webm", "\x1A\x45\xDF\xA3\x9F\x42\x86\x81"sv, "matroska"},
        {"a brand cut short", "\0\0\0\x20" "fty"sv, nullptr},
        {"ftyp at the start", "ftypisom\0\0\0\0"sv, nullptr},
        {"wave", "RIFF\x24\0\0\0WAVEfmt "sv, nullptr},
        {"ogg", "OggS\0\x02\0\0\0\0\0\0"sv, nullptr},
        {"text", "this is not a video"sv, nullptr},
        {"nothing", ""sv, nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const char* container = FfmpegInput::KnownContainer(test.head);
        // Null is turned into "none" on both sides because a std::string cannot be built from a
        // null pointer.
        EXPECT_EQ(std::string(container ? container : "none"), std::string(test.container ? test.container : "none"));
    }
}
