/*
 * Tests the keyed video system as a whole: preparing a file, binding surfaces, playing, pausing,
 * releasing, and replacing damaged or missing files by download. SetUp fills a fresh folder and
 * gives the system its local paths, its records to compare with and the files its simulated server
 * sends. Preparing a key creates its reader, which binding, playback and release then look up by
 * that key. Tasks advance only while frames are stepped, which Run does. One test builds the
 * system through the dependency container instead of the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "platform/app/Application.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/SceneManager.h"
#include "systems/video/FolderVideosSystem.h"
#include "systems/video/VideoFixture.h"
#include "systems/video/system/VideosSystem.h"
#include "systems/video/system/VideosSystemExtensions.h"
#include "utils/Cryptography.h"
#include "utils/TextureUtils.h"

using namespace VMR::Platform;
using namespace VMR::Core::Systems::Video;
using VMR::Core::Systems::Video::Files::VideoMaterialsLibrary;
using VMR::Core::Utils::Cryptography;
using VMR::Core::Utils::TextureUtils;

namespace {

class VideosSystemTest : public VideoFixture {
protected:
    void SetUp() override {
        VideoFixture::SetUp();
        // This setting is static and outlives the fixture, so TearDown has to switch it back for
        // the tests that follow.
        Application::SetEditor(true);
        _videos.Initialize();
        _media = std::make_unique<TempDirectory>();
        // The paths come first because Install copies to whatever Local holds for the key.
        for (const char* key : {"clip", "long", "intro", "broken"}) {
            _videos.Local[key] = (_media->Path() / (std::string(key) + ".mp4")).string();
        }
        for (const char* key : {"clip", "long", "intro"}) Install(key, std::string(key) + ".mp4");
        std::filesystem::copy_file(Sample("garbage.mp4"), _videos.Local["broken"]);
        // The record is made from the garbage itself, so the file passes the comparison although
        // it cannot be decoded. It is given no entry in Served.
        _videos.Record("broken", _videos.Local["broken"]);
    }
    void TearDown() override { Application::SetEditor(false); }

    void Install(const std::string& key, const std::string& sample) {
        std::filesystem::copy_file(Sample(sample), _videos.Local[key], std::filesystem::copy_options::overwrite_existing);
        // Recorded from the sample and not from the local copy, so damage done to the local file
        // later shows up as a difference.
        _videos.Record(key, Sample(sample));
        _videos.Served[key] = Sample(sample);
    }

    // Steps frames until the task ends. If the limit is reached first, the test fails but goes on
    // with a default value, because reading the result of an unfinished task is avoided. The
    // constexpr branch lets the same helper take tasks without a result.
    template <class T>
    T Run(Task<T> task, int frames = 600) {
        _loop.RunUntil([&] { return task.IsCompleted(); }, frames);
        EXPECT_TRUE(task.IsCompleted());
        if constexpr (!std::is_void_v<T>) return task.IsCompleted() ? task.Result() : T{};
    }

    bool Prepare(const std::string& key, bool autoPlay = true, bool releaseAtUnbind = true,
                 bool releaseAtSceneChange = true, bool isLooping = true) {
        // isLooping is the last parameter of this helper but the second argument here. The two
        // zeros are the start time and the wanted duration, and 0 for the latter leaves the speed
        // at normal.
        return Run(_videos.PrepareAsync(key, isLooping, 0, 0, autoPlay, releaseAtUnbind, releaseAtSceneChange));
    }

    Handle<VideoPlayer> EnginePlayer(const std::string& key) const {
        // A key without a reader, or a reader without a player, gives a null handle.
        const auto* reader = _videos.GetReader(key);
        return reader && reader->Player ? reader->Player->GetNative().Player : nullptr;
    }

    RawImage& NewImage(const std::string& name = "Image") { return GameObject::Create(name).AddComponent<RawImage>(); }
    MeshRenderer& NewRenderer(const std::string& name = "Card") {
        return GameObject::Create(name).AddComponent<MeshRenderer>();
    }

    // Declared before _videos, which is constructed with it.
    VideoMaterialsLibrary _library;
    FolderVideosSystem _videos{_library};
    std::unique_ptr<TempDirectory> _media;
};

}  // namespace

TEST_F(VideosSystemTest, TwoSurfacesOfOneVideoShowTheSameFrameTexture) {
    // Without auto-play both surfaces can be bound before the first frame is shown.
    ASSERT_TRUE(Prepare("clip", false));
    auto& card = NewRenderer();
    auto& image = NewImage();
    _videos.Bind("clip", &card);
    _videos.Bind("clip", &image);
    _videos.Play("clip");
    // Three frames of 0.1 s bring the 1 s clip to 0.3 s, the 30% in the text below.
    _loop.StepFrames(3, 0.1);

    ASSERT_TRUE(_videos.IsPlaying("clip"));
    const auto texture = image.GetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(card.GetMaterial()->GetTexture("_ArtTexture"), texture);
    EXPECT_EQ(_videos.GetReader("clip")->BindCount(), 2);
    // One engine player decodes for both, on the persistent host.
    ASSERT_NE(_videos.PlayersHolder(), nullptr);
    EXPECT_EQ(_videos.PlayersHolder()->GetGameObject().GetComponents<VideoPlayer>().size(), 1u);
    EXPECT_EQ(_videos.ToString(), "Readers count: 1\n\n2 bind(s) for clip (Native) : Prepared / Playing / Loop / 30% / 0.3s\n");
}

TEST_F(VideosSystemTest, LastUnbindReleasesOrPausesByPolicy) {
    // The third argument is the policy for the last unbind: clip is to be released, long only
    // paused.
    ASSERT_TRUE(Prepare("clip", true, true));
    ASSERT_TRUE(Prepare("long", true, false));
    auto& first = NewImage("First");
    auto& second = NewImage("Second");
    _videos.Bind("clip", &first);
    _videos.Bind("clip", &second);
    _videos.Bind("long", &first);  // an image leaves its other videos
    const auto clipPlayer = EnginePlayer("clip");
    const auto longPlayer = EnginePlayer("long");

    // The first image has already moved to long, so the second is the last surface of clip and its
    // unbinding removes the reader.
    _videos.Unbind("clip", &second);
    EXPECT_EQ(_videos.GetReader("clip"), nullptr);
    _loop.Step();
    EXPECT_FALSE(clipPlayer.IsAlive());

    // Without a key, the surface is taken off the video that holds it, here long. Its reader is
    // kept but paused, and the engine player survives the next frame.
    _videos.Unbind(&first);
    ASSERT_NE(_videos.GetReader("long"), nullptr);
    EXPECT_FALSE(_videos.IsPlaying("long"));
    _loop.Step();
    EXPECT_TRUE(longPlayer.IsAlive());
}

TEST_F(VideosSystemTest, MainSceneChangeReleasesOnlyTheReadersTiedToTheScene) {
    ASSERT_TRUE(Prepare("clip", true, true, true));
    // The fourth argument unties this reader from the scene; clip keeps the tie and is released by
    // the notification.
    ASSERT_TRUE(Prepare("long", true, true, false));
    auto& image = NewImage();
    _videos.Bind("long", &image);
    const auto clipPlayer = EnginePlayer("clip");

    _videos.NotifyMainSceneChange();
    EXPECT_EQ(_videos.GetReader("clip"), nullptr);
    ASSERT_NE(_videos.GetReader("long"), nullptr);
    EXPECT_TRUE(_videos.IsPlaying("long"));
    _loop.Step();
    EXPECT_FALSE(clipPlayer.IsAlive());
    // The key can be prepared anew.
    EXPECT_TRUE(Prepare("clip"));
    EXPECT_TRUE(_videos.IsReady("clip"));
}

TEST_F(VideosSystemTest, CorruptFileIsDeletedFetchedAgainAndPlays) {
    const auto good = std::filesystem::file_size(Sample("clip.mp4"));
    struct Case {
        const char* Name;
        size_t Size;
        const char* Line;
    };
    // Garbage of the right length can be told only by its checksum, while 1000 bytes already fail
    // on size. Each case must log its own reason.
    for (const Case& c : {Case{"checksum", good, "VideosService | Video file has an incorrect checksum!"},
                          Case{"size", 1000, "VideosService | Video file has an incorrect size!"}}) {
        // The log and the download counter would otherwise carry over from the previous case.
        _logs.Lines.clear();
        _videos.Downloads = 0;
        // Damages the installed file without touching its record, which still describes the good
        // sample.
        VideoSamples::MakeGarbage(_videos.Local["clip"], c.Size);
        ASSERT_TRUE(Prepare("clip")) << c.Name;
        EXPECT_TRUE(Logged("VideosService | Failed to prepare video with key : clip, will check for file corruption."));
        EXPECT_TRUE(Logged(c.Line)) << c.Name;
        // One download is enough: the bad file is replaced, the preparation is repeated and the
        // video plays within the same call.
        EXPECT_EQ(_videos.Downloads, 1) << c.Name;
        EXPECT_EQ(std::filesystem::file_size(_videos.Local["clip"]), good) << c.Name;
        EXPECT_TRUE(_videos.IsPlaying("clip")) << c.Name;
        // Without this the next round would find a ready reader and not open the damaged file.
        _videos.Release("clip");
    }
}

TEST_F(VideosSystemTest, FailedPreparationsWithoutARemedyYieldFalse) {
    // A file that matches its record stays.
    EXPECT_FALSE(Prepare("broken"));
    EXPECT_TRUE(Logged("VideosService | Failed the preparation of a valid file!"));
    EXPECT_TRUE(std::filesystem::exists(_videos.Local["broken"]));
    EXPECT_EQ(_videos.GetReader("broken"), nullptr);

    // Without a remote record there is nothing to compare with: no deletion.
    _videos.Remote.erase("broken");
    EXPECT_FALSE(Prepare("broken"));
    EXPECT_TRUE(std::filesystem::exists(_videos.Local["broken"]));
    EXPECT_EQ(_videos.Downloads, 0);

    // A server that keeps sending a corrupt file costs one new download per call.
    Install("broken", "clip.mp4");
    _videos.Served["broken"] = Sample("garbage.mp4");
    VideoSamples::MakeGarbage(_videos.Local["broken"]);
    EXPECT_FALSE(Prepare("broken"));
    EXPECT_EQ(_videos.Downloads, 1);
    // The downloaded replacement is deleted as well, so no corrupt file is left behind under the
    // key.
    EXPECT_FALSE(std::filesystem::exists(_videos.Local["broken"]));
    EXPECT_EQ(_videos.ReaderCount(), 0u);
}

TEST_F(VideosSystemTest, MissingFilesAreFetchedOnDemandWhenAllowed) {
    std::filesystem::remove(_videos.Local["clip"]);
    // The last argument forbids fetching on demand, so the missing file ends the call with no
    // download. Left out, as in the Prepare helper, it allows it.
    EXPECT_FALSE(Run(_videos.PrepareAsync("clip", true, 0, 0, true, true, true, false)));
    EXPECT_TRUE(Logged("VideosService | Can't play with an invalid key : clip"));
    EXPECT_TRUE(Logged("VideosService | Reachable with key clip has no downloaded file existing!"));
    EXPECT_EQ(_videos.Downloads, 0);

    float progress = 0;
    EXPECT_TRUE(Run(_videos.PrepareAsync("clip", true, 0, 0, true, true, true, true, [&](float p) { progress = p; })));
    EXPECT_TRUE(Logged("VideosService | Successfully lazy downloaded clip!"));
    EXPECT_EQ(progress, 1.0f);
    EXPECT_TRUE(_videos.IsPlaying("clip"));

    // A key with no local path has nowhere to be downloaded to, so fetching is tried and fails.
    EXPECT_FALSE(Prepare("unknown"));
    EXPECT_TRUE(Logged("VideosService | Reachable with key unknown is not in local manifest!"));
    EXPECT_TRUE(Logged("VideosService | Failed to lazy download unknown!"));
    // A key of blanks is treated like an empty one.
    EXPECT_FALSE(Prepare(" "));
    EXPECT_TRUE(Logged("VideosService | Can't play with an empty key."));
}

TEST_F(VideosSystemTest, SecondPreparationOfAKeyAnswersAfterOneFrame) {
    // While the first preparation runs: true without waiting for it; its surfaces are parked.
    auto first = _videos.PrepareAsync("long", true, 0, 0, false);
    // Both calls are started before any frame is stepped, so this one meets the first still at
    // work.
    auto second = _videos.PrepareAsync("long", true, 0, 0, true);
    auto& image = NewImage();
    _videos.Bind("long", &image);
    _loop.Step();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_TRUE(second.Result());
    EXPECT_TRUE(Logged("VideosService | Video long is already in preparation..."));
    // A wish made during the preparation wins over the first call's auto-play choice.
    _videos.Play("long");
    EXPECT_TRUE(Run(std::move(first)));
    EXPECT_TRUE(_videos.IsPlaying("long"));
    // The image was parked when it was bound, and the end of the first preparation must have
    // served it.
    EXPECT_EQ(image.GetTexture(), _videos.GetReader("long")->Player->Texture());

    _videos.Pause("long");
    const int64_t frame = Time::FrameCount();
    // The video is ready now, so the call only jumps to 2.5 s and resumes the paused playback.
    EXPECT_TRUE(Run(_videos.PrepareAsync("long", true, 2.5f, 0, true)));
    EXPECT_EQ(Time::FrameCount(), frame + 1);
    EXPECT_TRUE(_videos.IsPlaying("long"));
    // The sample has a frame every 0.1 s, so the time may be off by one frame.
    EXPECT_NEAR(_videos.GetTime("long"), 2.5f, 0.11f);
}

TEST_F(VideosSystemTest, DurationSlowsTheClipDownButNeverSpeedsItUp) {
    struct Case {
        float Duration;
        float Speed;
    };
    // The speed is the clip's length divided by the wanted duration: 6 s over 12 s gives 0.5. For
    // 2 s it would be 3, which is limited to 1, and a duration of 0 leaves the speed at 1.
    for (const Case& c : {Case{2.0f, 1.0f}, Case{12.0f, 0.5f}, Case{0.0f, 1.0f}}) {
        ASSERT_TRUE(Run(_videos.PrepareAsync("long", true, 0, c.Duration, true)));
        EXPECT_FLOAT_EQ(EnginePlayer("long")->PlaybackSpeed(), c.Speed) << c.Duration;
        // Released so that the next duration is applied by a new preparation and not to a ready
        // reader.
        _videos.Release("long");
    }
}

TEST_F(VideosSystemTest, RebindingASurfaceLeavesItsOtherVideo) {
    ASSERT_TRUE(Prepare("clip"));
    ASSERT_TRUE(Prepare("long"));
    auto& card = NewRenderer();
    _videos.Bind("clip", &card);
    _videos.Bind("long", &card);
    // The card was the only surface of clip, so moving it to long also released clip under the
    // default policy.
    EXPECT_EQ(_videos.GetReader("clip"), nullptr);
    EXPECT_EQ(card.GetMaterial()->GetTexture("_ArtTexture"), _videos.GetReader("long")->Player->Texture());

    // An image takes its new frame first; the old link's end effects act on it afterwards.
    ASSERT_TRUE(Prepare("intro"));
    auto& image = NewImage();
    // Only ClearTextureAtEnd is set, which makes the order of the two steps visible in the image's
    // final texture.
    _videos.Bind("intro", &image, VideoBindParams(false, false, false, true));
    _videos.Bind("long", &image);
    EXPECT_EQ(_videos.GetReader("intro"), nullptr);
    EXPECT_EQ(image.GetTexture(), TextureUtils::Empty());
    EXPECT_TRUE(_videos.GetReader("long")->IsUsing(&image));
    EXPECT_TRUE(Logged("VideosService | Unbind intro / Image"));

    _videos.Bind("long", &image);
    EXPECT_TRUE(Logged("VideosService | This binding already exists!"));
    // The card and the image; the repeated bind has added no third link.
    EXPECT_EQ(_videos.GetReader("long")->BindCount(), 2);
    // Even a key without a reader takes the image off its other videos.
    _videos.Bind("missing", &image);
    EXPECT_TRUE(Logged("VideosService | No reader for key missing, can't bind!"));
    EXPECT_FALSE(_videos.GetReader("long")->IsUsing(&image));
}

TEST_F(VideosSystemTest, ClearAndPauseAll) {
    // Parked surfaces do not keep a reader.
    auto preparing = _videos.PrepareAsync("clip");
    auto& image = NewImage();
    _videos.Bind("clip", &image);
    EXPECT_TRUE(_videos.TryClear("clip"));
    // The preparation notices that its reader was cleared and answers false, without going on to
    // suspect the file.
    EXPECT_FALSE(Run(std::move(preparing)));
    EXPECT_FALSE(Logged("VideosService | Failed to prepare video with key : clip, will check for file corruption."));

    ASSERT_TRUE(Prepare("clip"));
    ASSERT_TRUE(Prepare("long"));
    // Prepared without auto-play, so PauseAll must not list it.
    ASSERT_TRUE(Prepare("intro", false));
    _videos.Bind("long", &image);
    // A surface that is really bound, unlike a parked one, keeps the reader from being cleared.
    EXPECT_FALSE(_videos.TryClear("long"));
    const std::vector<std::string> excluded{"clip"};
    // The returned keys are those this call has paused: clip is excluded and intro was not
    // playing. The second call therefore returns clip alone, since long is paused by then.
    EXPECT_EQ(_videos.PauseAll(&excluded), std::vector<std::string>{"long"});
    EXPECT_TRUE(_videos.IsPlaying("clip"));
    EXPECT_FALSE(_videos.IsPlaying("long"));
    EXPECT_EQ(_videos.PauseAll(), std::vector<std::string>{"clip"});

    // The answer is -1 whether or not the key has a reader, so callers cannot use it to tell the
    // two apart.
    EXPECT_EQ(_videos.GetCurrentFrame("clip"), -1);
    EXPECT_EQ(_videos.GetCurrentFrame("nothing"), -1);
    EXPECT_TRUE(Logged("VideosService | CURRENT FRAME RETRIEVE NOT IMPLEMENTED"));
}

TEST_F(VideosSystemTest, PlayOnAnImagePlaysTheClipToItsEndAndReleasesIt) {
    auto& image = NewImage();
    auto& fitter = image.GetGameObject().AddComponent<AspectRatioFitter>();
    // The false after the key means no looping, so the task lasts until the clip has ended.
    auto task = VideosSystemExtensions::PlayOnAsync(_videos, &image, "clip", false, 0, true, true, true, true, true,
                                                    true, &fitter);
    // Switched off within the call itself, before any frame has passed, so no stale picture is
    // shown while the video prepares.
    EXPECT_FALSE(image.Enabled());
    _loop.RunUntil([&] { return _videos.IsPlaying("clip"); }, 100);
    EXPECT_TRUE(image.Enabled());
    EXPECT_FLOAT_EQ(fitter.AspectRatio(), 64.0f / 48.0f);
    EXPECT_FALSE(task.IsCompleted());
    // Running the task out takes the clip to its end, where the image is switched off and the
    // reader released.
    Run(std::move(task));
    EXPECT_FALSE(image.Enabled());
    EXPECT_EQ(_videos.GetReader("clip"), nullptr);

    auto& card = NewRenderer();
    // A looping clip has no end to wait for, so the task completes while the video plays on and
    // the card stays bound.
    Run(VideosSystemExtensions::PlayOnAsync(_videos, &card, "long", true));
    EXPECT_TRUE(_videos.IsPlaying("long"));
    EXPECT_TRUE(_videos.GetReader("long")->IsUsing(&card));
}

TEST(VideosSystemSetUpTest, ContainerBuildsItAndItsHostSurvivesSceneChanges) {
    VMR::Tests::LogCapture logs;
    // This test stands outside the fixture, so it needs a loop and an engine of its own, created
    // before the container starts the system.
    TestLoop loop;
    Engine engine(loop.Loop());
    DiContainer container;
    container.Bind<VideoMaterialsLibrary>().AsSingle();
    container.BindInterfacesAndSelfTo<VideosSystem>().AsSingle();
    container.Start();
    auto& videos = container.Resolve<VideosSystem>();
    ASSERT_NE(videos.PlayersHolder(), nullptr);
    const GameObject& host = videos.PlayersHolder()->GetGameObject();
    EXPECT_EQ(host.Name(), "VideoPlayersHolder");
    // The host belongs to the engine's default scene, which is what lets it outlast changes of the
    // main scene.
    EXPECT_EQ(&host.GetScene(), &engine.DefaultScene());
    EXPECT_EQ(videos.ToString(), "Readers count: 0\n\n");
    // Without a media cache nothing is on disk.
    auto task = videos.PrepareAsync("intro");
    // No frame has been stepped: with no file to open, the call must finish before its first wait.
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Result());
    container.Dispose();
}

TEST_F(VideosSystemTest, ReleaseDuringPreparationEndsItWithoutBlamingTheFileOrItsSuccessor) {
    auto first = _videos.PrepareAsync("clip", true, 0, 0, true);
    // The reader exists as soon as the call returns, before any frame, so it can already be
    // released.
    ASSERT_NE(_videos.GetReader("clip"), nullptr);
    const auto firstPlayer = EnginePlayer("clip");
    // The default ties the reader to the scene, so this releases it while its preparation is still
    // running.
    _videos.NotifyMainSceneChange();
    // Prepared again at once: the new reader must outlive the end of the first preparation.
    auto second = _videos.PrepareAsync("clip", true, 0, 0, true);
    // The first task must end with false on its own account, although a new reader is now
    // registered under the same key.
    EXPECT_FALSE(Run(std::move(first)));
    EXPECT_TRUE(Run(std::move(second)));
    EXPECT_TRUE(Logged("VideosService | Video clip was released during its preparation."));
    EXPECT_FALSE(Logged("VideosService | Failed to prepare video with key : clip, will check for file corruption."));
    EXPECT_TRUE(std::filesystem::exists(_videos.Local["clip"]));
    EXPECT_EQ(_videos.Downloads, 0);
    EXPECT_FALSE(firstPlayer.IsAlive());
    EXPECT_TRUE(_videos.IsPlaying("clip"));
    // Only the successor is left. If the first call cleaned up by key without checking whose
    // reader it is, the count would be 0.
    EXPECT_EQ(_videos.ReaderCount(), 1u);
}
