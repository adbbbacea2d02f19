/*
 * Plays clips through the video overlay and checks how a request ends: by playing out, by
 * skipping, by a failed load or preparation, or by disposal of the service. Boot() puts two clips
 * on disk, registers them by key and starts the container, after which a test requests a clip and
 * steps the loop until the expected state is reached. The returned task tells whether the caller
 * was resumed or cancelled, and the recorded audio readers tell whether the sound was started and
 * stopped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../OverlayWorld.h"
#include "contracts/LogCapture.h"
#include "overlays/audio/AudioReader.h"
#include "overlays/audio/AudioService.h"
#include "overlays/videosdisplay/VideosDisplayService.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/persistance/PersistanceService.h"
#include "systems/video/FolderVideosSystem.h"
#include "systems/video/VideoSamples.h"
#include "systems/video/reader/VideoMaterialsLibrary.h"
#include "support/TestPaths.h"

using namespace VMR;
using namespace VMR::Platform;
using Core::Scenes::Transition::VideosDisplay::VideosDisplayService;

namespace {

// The video overlay over the real video system, its files standing in for the media cache: the stand-in's
// one-second card clip and a longer clip made for the skip timings.
class VideoSequenceTest : public Tests::Overlays::OverlayWorld {
protected:
    static constexpr const char* SCENE = "VideosDisplayScene";
    // Serves both as the key of the request and as the file name without its extension.
    static constexpr const char* SHORT = "1020110001001-1-small";
    static constexpr const char* LONG = "long-intro";

    void Boot(bool loadable = true) {
        const auto media = Data.Path() / "media";
        std::filesystem::create_directories(media);
        Videos.Local[SHORT] = (media / (std::string(SHORT) + ".mp4")).string();
        // The copy throws if the target already exists, so this relies on a data folder that is
        // new for the test.
        std::filesystem::copy_file(::VMR::Tests::SourceDir() + "/standin/fixtures/media/video/2x-sd-mp4/Cards/1020110001001-1-small.mp4",
                                   Videos.Local[SHORT]);
        Videos.Local[LONG] = (media / "long-intro.mp4").string();
        // The skip-button test steps 3.6 seconds into this clip and still expects the request to
        // be open, so the clip must stay clearly longer than that.
        ASSERT_TRUE(VideoSamples::Make(Videos.Local[LONG], 6.0));
        auto& container = World.Container;
        // Comes after the paths are filled in and before the container starts and hands the system
        // to the overlay.
        Videos.Initialize();
        container.Bind<Core::Systems::Video::VideosSystem>().FromInstance(Videos);
        container.BindInterfacesAndSelfTo<Core::Services::Persistance::PersistanceService>();
        // Without the audio service the overlay's set-up fails.
        if (loadable) container.BindInterfacesAndSelfTo<Core::Services::Audio::AudioService>();
        container.BindInterfacesAndSelfTo<VideosDisplayService>();
        Start({});
        // Without the audio binding there is no service to resolve and no reader to record.
        if (!loadable) return;
        // Sharing ownership of the readers lets a test ask whether a sound was disposed after the
        // overlay has let go of it.
        _sounds = Resolve<Core::Services::Audio::AudioService>().ReadEvent().Subscribe(
            [this](const std::shared_ptr<Core::Services::Audio::AudioReader>& reader) { Sounds.push_back(reader); });
    }
    // Runs before the destructors. Videos is a member of this class while World belongs to a base,
    // so C++ would destroy the video system first and leave a loaded overlay without it.
    void TearDown() override {
        _sounds.Dispose();
        // The overlay goes while the video system the test owns is still there.
        if (Open()) {
            auto unload = World.World.Scenes().UnloadSceneAsync(SCENE);
            Loop.RunUntil([&] { return unload.IsCompleted(); }, 10);
        }
    }

    VideosDisplayService& Service() { return Resolve<VideosDisplayService>(); }
    bool Open() { return World.World.Scenes().GetSceneByName(SCENE) != nullptr; }
    GameObject& Part(const std::string& name) { return Get(SCENE, std::string("VideosDisplayCanvas/") + name); }
    bool SkipShown() { return Part("SkipBtn").ActiveSelf(); }
    bool Playing(const std::string& key) { return Videos.IsPlaying(key); }

    Core::Systems::Video::Files::VideoMaterialsLibrary Library;
    FolderVideosSystem Videos{Library};
    std::vector<std::shared_ptr<Core::Services::Audio::AudioReader>> Sounds;
    Tests::LogCapture Logs;

private:
    Disposable _sounds;
};

TEST_F(VideoSequenceTest, ASampleClipPlaysThenTheOverlayGoesAndTheCallerResumes) {
    Boot();
    auto request = Service().DisplayVideoAwaitable(SHORT, "sfx-intro", 0.25f);
    // Waits for both conditions, because the scene is loaded before its clip is running.
    ASSERT_TRUE(Loop.RunUntil([&] { return Open() && Playing(SHORT); }, 600));
    EXPECT_EQ(Service().CurrentVideoKeyRx().Value(), std::optional<std::string>(SHORT));
    const auto& video = Part("Video");
    // The third argument of the request, 0.25, arrives as the vertical pivot of the video.
    EXPECT_FLOAT_EQ(dynamic_cast<const RectTransform&>(video.GetTransform()).Pivot().y, 0.25f);
    EXPECT_FLOAT_EQ(video.GetComponent<RawImage>()->GetColor().a, 1.0f);
    ASSERT_EQ(Sounds.size(), 1u);
    EXPECT_FALSE(Sounds[0]->IsDisposed());

    // A second request while this one plays is refused at once and changes nothing.
    auto second = Service().DisplayVideoAwaitable(LONG, "sfx-other", 0.5f);
    // Refusal shows as a task that is complete before the loop has stepped again; an accepted
    // request stays open.
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(Service().CurrentVideoKeyRx().Value(), std::optional<std::string>(SHORT));

    ASSERT_TRUE(Loop.RunUntil([&] { return request.IsCompleted(); }, 600));
    EXPECT_TRUE(request.IsSucceeded());
    EXPECT_FALSE(Open());
    EXPECT_FALSE(Service().IsPlaying());
    EXPECT_EQ(Service().CurrentVideoKeyRx().Value(), std::optional<std::string>(""));
    EXPECT_TRUE(Sounds[0]->IsDisposed());
    // Still one reader, so the refused request never started its own sound.
    EXPECT_EQ(Sounds.size(), 1u);
}

TEST_F(VideoSequenceTest, EachTapKeepsTheSkipButtonForTwoSeconds) {
    Boot();
    auto request = Service().DisplayVideoAwaitable(LONG, "sfx-intro", 0.5f);
    ASSERT_TRUE(Loop.RunUntil([&] { return Open() && Playing(LONG); }, 600));
    EXPECT_FALSE(SkipShown());
    Tap(Part("BgBtn"));
    EXPECT_TRUE(SkipShown());
    Loop.StepSeconds(1.5);
    EXPECT_TRUE(SkipShown());
    // The second tap, 1.5 seconds after the first, restarts the two seconds. The button is still
    // there 1.8 seconds later, 3.3 after the first tap, and gone at 2.1 seconds after the second.
    Tap(Part("BgBtn"));
    Loop.StepSeconds(1.8);
    EXPECT_TRUE(SkipShown());
    Loop.StepSeconds(0.3);
    EXPECT_FALSE(SkipShown());
    EXPECT_FALSE(request.IsCompleted());
}

TEST_F(VideoSequenceTest, SkipEndsPlaybackRemovesTheOverlayAndStopsTheSound) {
    Boot();
    auto request = Service().DisplayVideoAwaitable(LONG, "sfx-intro", 0.5f);
    ASSERT_TRUE(Loop.RunUntil([&] { return Open() && Playing(LONG); }, 600));
    Loop.StepSeconds(0.5);
    // The skip button is hidden at first, so the background has to be tapped before it can be.
    Tap(Part("BgBtn"));
    Tap(Part("SkipBtn"));
    ASSERT_TRUE(Loop.RunUntil([&] { return request.IsCompleted(); }, 120));
    EXPECT_TRUE(request.IsSucceeded());
    EXPECT_FALSE(Open());
    ASSERT_EQ(Sounds.size(), 1u);
    EXPECT_TRUE(Sounds[0]->IsDisposed());
    // Taken again afterwards.
    auto next = Service().DisplayVideoAwaitable(SHORT, "", 0.5f);
    EXPECT_FALSE(next.IsCompleted());
    ASSERT_TRUE(Loop.RunUntil([&] { return next.IsCompleted(); }, 600));
}

TEST_F(VideoSequenceTest, AnOverlayThatCannotLoadReleasesTheCallerAndLaterRequestsAreTaken) {
    Boot(false);
    auto request = Service().DisplayVideoAwaitable(SHORT, "sfx-intro", 0.5f);
    ASSERT_TRUE(Loop.RunUntil([&] { return request.IsCompleted(); }, 120));
    // The request succeeds even though nothing was played, so a caller waiting for an intro goes
    // on instead of hanging.
    EXPECT_TRUE(request.IsSucceeded());
    EXPECT_FALSE(Service().IsPlaying());
    auto again = Service().DisplayVideoAwaitable(SHORT, "sfx-intro", 0.5f);
    // Not complete at once means that it was accepted: the failed load has not left the service
    // marked as busy.
    EXPECT_FALSE(again.IsCompleted());
    ASSERT_TRUE(Loop.RunUntil([&] { return again.IsCompleted(); }, 120));
}

TEST_F(VideoSequenceTest, AVideoThatCannotBePreparedEndsTheRequest) {
    Boot();
    // This key has no entry in Videos.Local. The overlay must still go, and the sound must not
    // have started.
    auto request = Service().DisplayVideoAwaitable("not-in-the-cache", "sfx-intro", 0.5f);
    ASSERT_TRUE(Loop.RunUntil([&] { return request.IsCompleted(); }, 600));
    EXPECT_FALSE(Open());
    EXPECT_FALSE(Service().IsPlaying());
    EXPECT_TRUE(Sounds.empty());
}

TEST_F(VideoSequenceTest, DisposingTheServiceEndsTheWaitWithoutRemovingTheOverlay) {
    Boot();
    auto request = Service().DisplayVideoAwaitable(LONG, "", 0.5f);
    ASSERT_TRUE(Loop.RunUntil([&] { return Open() && Playing(LONG); }, 600));
    Service().Dispose();
    Loop.StepFrames(3);
    // Disposal cancels the wait, unlike a skip or a failed load, where the task succeeds. The
    // overlay stays loaded, so TearDown() has to unload it.
    EXPECT_TRUE(request.IsCanceled());
    EXPECT_TRUE(Open());
}

}  // namespace
