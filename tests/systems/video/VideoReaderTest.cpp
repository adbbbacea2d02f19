/*
 * Tests how one reader shares a single video among several surfaces, both UI images and renderers.
 * Create returns a reader whose player has its media but is not prepared, so surfaces bound at
 * that point are parked. Ready runs the preparation and then calls EndPreparation, which gives
 * them the video texture. From there the play and pause requests, the binding flags, the end of
 * the clip and the unbinding decide which surfaces are enabled and whether ReadEndEvent asks the
 * owner for a release.
 */
#include <gtest/gtest.h>

#include <deque>

#include "platform/ui/Canvas.h"
#include "systems/video/VideoFixture.h"
#include "systems/video/players/VideoPlayersHolder.h"
#include "systems/video/reader/VideoMaterialsLibrary.h"
#include "systems/video/reader/VideoReader.h"
#include "utils/TextureUtils.h"

using namespace VMR::Platform;
using namespace VMR::Core::Systems::Video;
using VMR::Core::Systems::Video::Files::VideoMaterialsLibrary;
using VMR::Core::Utils::TextureUtils;

namespace {

class VideoReaderTest : public VideoFixture {
protected:
    // A reader whose player is being prepared; Ready() finishes it.
    std::shared_ptr<VideoReader> Create(const std::string& sample, bool isLooping = true, bool releaseAtUnbind = true) {
        auto reader = std::make_shared<VideoReader>("intro", releaseAtUnbind);
        auto player = std::make_shared<HybridVideoPlayer>(&_holder.CreateVideoPlayer(), isLooping, false);
        player->SetMedia(Sample(sample));
        reader->Set(player);
        _releases.push_back(0);
        // Each reader has its own counter, and back() is that of the reader created last, so a
        // test must look at it before the next Create. A deque keeps its elements in place on
        // push_back, so pointers held by earlier subscriptions stay valid; a vector could move
        // them.
        int* releases = &_releases.back();
        reader->ReadEndEvent.Subscribe([releases](const Unit&) { ++*releases; });
        return reader;
    }

    void Ready(VideoReader& reader) {
        auto task = reader.Player->PrepareAsync();
        _loop.RunUntil([&] { return task.IsCompleted(); }, 100);
        ASSERT_TRUE(task.Result());
        // Must follow the finished preparation, because the parked surfaces are handed the
        // player's texture here.
        reader.EndPreparation();
    }

    RawImage& NewImage(const std::string& name = "Image") {
        return GameObject::Create(name, _canvas.GetTransform()).AddComponent<RawImage>();
    }
    MeshRenderer& NewRenderer(const std::string& name = "Card") {
        return GameObject::Create(name).AddComponent<MeshRenderer>();
    }

    GameObject& _host = GameObject::Create("VideoPlayersHolder");
    Native::VideoPlayersHolder& _holder = _host.AddComponent<Native::VideoPlayersHolder>();
    GameObject& _canvas = GameObject::Create("Canvas");
    VideoMaterialsLibrary _library;
    std::deque<int> _releases;
};

}  // namespace

TEST_F(VideoReaderTest, ParkedSurfaceIsServedAtTheEndOfPreparationAndSwitchedOnByThePlayRequest) {
    auto reader = Create("clip.mp4");
    auto& image = NewImage();
    // The flags are, in order, DisableUntilPrepared, EnableAtStart, DisableAtEnd and
    // ClearTextureAtEnd. The first one switches the image off at once, since the video is not
    // ready.
    reader->Bind(&image, _library.GetMaterial(&image), VideoBindParams(true, true, false));
    EXPECT_FALSE(image.Enabled());
    EXPECT_EQ(reader->PendingCount(), 1);
    EXPECT_EQ(reader->BindCount(), 0);
    // A parked surface already counts as used, although it is not in BindCount yet.
    EXPECT_TRUE(reader->IsUsing(&image));

    // A wish made before the video is ready is only remembered.
    reader->TryPlay();
    EXPECT_FALSE(reader->IsPlaying());
    EXPECT_EQ(reader->PreferedPlay, true);

    Ready(*reader);
    EXPECT_EQ(reader->PendingCount(), 0);
    EXPECT_EQ(reader->BindCount(), 1);
    EXPECT_EQ(image.GetTexture(), reader->Player->Texture());
    // EndPreparation delivers the texture but does not carry out the remembered wish, or
    // EnableAtStart would have switched the image on by now. The caller has to ask for playback
    // again.
    EXPECT_FALSE(image.Enabled());

    reader->TryPlay();
    EXPECT_TRUE(reader->IsPlaying());
    EXPECT_TRUE(image.Enabled());
}

TEST_F(VideoReaderTest, EnableAtStartActsOnceOnTheNextPlay) {
    auto reader = Create("clip.mp4");
    Ready(*reader);
    auto& image = NewImage();
    image.SetEnabled(false);
    reader->Bind(&image, _library.GetMaterial(&image), VideoBindParams::OnlyEnableAtStart());
    EXPECT_FALSE(image.Enabled());

    reader->TryPlay();
    EXPECT_TRUE(image.Enabled());
    // Switched off by hand, so a flag that acted a second time would show as an enabled image
    // after the next play.
    image.SetEnabled(false);
    reader->TryPause();
    reader->TryPlay();
    EXPECT_FALSE(image.Enabled());
}

TEST_F(VideoReaderTest, VideoPlaysWhileAnyServedSurfaceWantsIt) {
    auto reader = Create("clip.mp4");
    // No surface is served yet, so nothing wants the video and the wish is left at false.
    reader->CheckPaused();
    EXPECT_EQ(reader->PreferedPlay, false);

    Ready(*reader);
    auto& first = NewImage("First");
    auto& second = NewImage("Second");
    reader->Bind(&first, _library.GetMaterial(&first));
    reader->Bind(&second, _library.GetMaterial(&second));
    // Binding the same surface again makes no second link.
    reader->Bind(&first, _library.GetMaterial(&first));
    EXPECT_EQ(reader->BindCount(), 2);
    reader->TryPlay();

    // A pause for one surface withdraws only that surface's wish: the second still holds the video
    // running until it is paused too, and a single play for it starts the video again.
    reader->TryPause(&first);
    EXPECT_TRUE(reader->IsPlaying());
    reader->TryPause(&second);
    EXPECT_FALSE(reader->IsPlaying());
    reader->TryPlay(&second);
    EXPECT_TRUE(reader->IsPlaying());
}

TEST_F(VideoReaderTest, SingleShotClipEndSwitchesSurfacesOffAndAsksForRelease) {
    for (bool releaseAtUnbind : {true, false}) {
        auto reader = Create("clip.mp4", false, releaseAtUnbind);
        Ready(*reader);
        auto& image = NewImage();
        // This preset sets only the third flag, which ToString prints as DisableAtEnd, so the
        // image stays on during playback and goes off when the clip ends.
        reader->Bind(&image, _library.GetMaterial(&image), VideoBindParams::OnlyDisableAtStart());
        reader->TryPlay();
        _loop.StepSeconds(1.3, 0.1);
        EXPECT_FALSE(image.Enabled()) << releaseAtUnbind;
        // The image goes off under either policy; only the request for release depends on
        // releaseAtUnbind.
        EXPECT_EQ(_releases.back(), releaseAtUnbind ? 1 : 0) << releaseAtUnbind;
    }
    // A looping clip goes on through its end.
    auto looping = Create("clip.mp4", true);
    Ready(*looping);
    auto& image = NewImage();
    looping->Bind(&image, _library.GetMaterial(&image), VideoBindParams::OnlyDisableAtStart());
    looping->TryPlay();
    _loop.StepSeconds(1.3, 0.1);
    EXPECT_TRUE(image.Enabled());
    EXPECT_TRUE(looping->IsPlaying());
    EXPECT_EQ(_releases.back(), 0);
}

TEST_F(VideoReaderTest, UnbindingAppliesTheEndEffectsAndTheReleasePolicy) {
    for (bool releaseAtUnbind : {true, false}) {
        auto reader = Create("clip.mp4", true, releaseAtUnbind);
        Ready(*reader);
        auto& image = NewImage();
        auto& card = NewRenderer();
        // DisableAtEnd and ClearTextureAtEnd are both set for the image, while the card below is
        // bound with the defaults and so has no end effects.
        reader->Bind(&image, _library.GetMaterial(&image), VideoBindParams(false, false, true, true));
        reader->Bind(&card, _library.GetMaterial(&card));
        reader->TryPlay();

        EXPECT_TRUE(reader->Unbind(&image));
        EXPECT_EQ(image.GetTexture(), TextureUtils::Empty());
        EXPECT_FALSE(image.Enabled());
        // The card is still bound, so the video goes on and no release is asked for.
        EXPECT_TRUE(reader->IsPlaying());
        EXPECT_EQ(_releases.back(), 0);
        // The link is already gone, which Unbind reports as false.
        EXPECT_FALSE(reader->Unbind(&image));

        // This was the last surface: playback stops under both policies, but only a reader with
        // releaseAtUnbind raises ReadEndEvent.
        EXPECT_TRUE(reader->Unbind(&card));
        EXPECT_FALSE(reader->IsPlaying()) << releaseAtUnbind;
        EXPECT_EQ(_releases.back(), releaseAtUnbind ? 1 : 0) << releaseAtUnbind;
        // The renderer keeps its last frame: its link clears nothing.
        EXPECT_EQ(card.GetMaterial()->GetTexture("_ArtTexture"), reader->Player->Texture());
    }
}

TEST_F(VideoReaderTest, RendererGetsTheVideoMaterialAndImageItsAspectRatio) {
    auto reader = Create("clip.mp4");
    Ready(*reader);
    auto& card = NewRenderer();
    auto& flat = GameObject::Create("Flat").AddComponent<SpriteRenderer>();
    auto& image = NewImage();
    auto& fitter = image.GetGameObject().AddComponent<AspectRatioFitter>();
    reader->Bind(&card, _library.GetMaterial(&card));
    reader->Bind(&flat, _library.GetMaterial(&flat));
    reader->Bind(&image, _library.GetMaterial(&image), {}, &fitter);

    EXPECT_EQ(card.SharedMaterial()->ShaderName(), VideoMaterialsLibrary::CARD_3D_SHADER);
    EXPECT_EQ(flat.SharedMaterial()->ShaderName(), VideoMaterialsLibrary::DEFAULT_SHADER);
    // The sprite must have its own copy of the default material. Writing the video into the
    // library's instance would show it on other surfaces that use that material.
    EXPECT_NE(flat.SharedMaterial(), _library.DefaultMaterial);
    for (Renderer* renderer : {static_cast<Renderer*>(&card), static_cast<Renderer*>(&flat)}) {
        EXPECT_EQ(renderer->GetMaterial()->GetTexture("_ArtTexture"), reader->Player->Texture());
    }
    // The shared card material itself never carries one card's video.
    EXPECT_EQ(_library.Card3DMaterial->GetTexture("_ArtTexture"), nullptr);
    // The fitter takes the ratio from the sample's frame size, 64x48, which is about 1.33.
    EXPECT_FLOAT_EQ(fitter.AspectRatio(), 64.0f / 48.0f);
}

TEST_F(VideoReaderTest, DisposeEndsEveryLinkAndDestroysThePlayer) {
    auto reader = Create("clip.mp4");
    auto& parked = NewImage("Parked");
    // Ready is not called, so this link is still parked when the reader goes. DisableAtEnd must
    // take effect all the same.
    reader->Bind(&parked, _library.GetMaterial(&parked), VideoBindParams(false, false, true));
    // Fetched now, because Dispose sets reader->Player to null and leaves no way to reach the
    // engine player.
    Handle<VideoPlayer> engine = reader->Player->GetNative().Player;
    reader->Dispose();
    _loop.Step();
    EXPECT_FALSE(parked.Enabled());
    EXPECT_EQ(reader->Player, nullptr);
    EXPECT_EQ(reader->BindCount(), 0);
    EXPECT_FALSE(engine.IsAlive());
}

TEST_F(VideoReaderTest, TextForms) {
    VideoReader reader("intro");
    // A reader that was given no player must still produce its text, with both states printed as
    // False.
    EXPECT_EQ(reader.ToString(),
              "intro (releaseAtUnbind:True, realeaseWithScene:True)\nReady:False, Playing:False, bindCount:0, pendingCount:0");
    const auto flags = VideoBindParams::OnlyDisableAtStart();
    EXPECT_EQ(flags, VideoBindParams(false, false, true, false));
    // WithEnableAtStart adds its flag to those of the preset, so the first two are set together.
    EXPECT_EQ(VideoBindParams::OnlyDisableUntilPrepared().WithEnableAtStart(true).ToString(),
              "DisableUntilPrepared:True, EnableAtStart:True, DisableAtEnd:False, ClearTextureAtEnd:False");
}

TEST_F(VideoReaderTest, TextureFailuresAreLoggedAndChangeNothing) {
    auto& image = NewImage();
    VideoRenderer link(Handle<RawImage>(&image), nullptr);
    // A null texture is logged and dropped, so the image keeps what it had, here nothing.
    link.ApplyTexture(nullptr);
    EXPECT_TRUE(Logged("VideoRenderer | Given texture is null!"));
    // A link whose surface is null must log the failure instead of reaching through the handle.
    VideoRenderer empty(Handle<RawImage>(nullptr), nullptr);
    empty.ApplyTexture(TextureUtils::Empty());
    EXPECT_TRUE(Logged("VideoRenderer | VideoRenderer has no renderer, can't apply texture !"));
    EXPECT_EQ(image.GetTexture(), nullptr);
    EXPECT_EQ(TextureUtils::Empty()->Width(), 8);
}
