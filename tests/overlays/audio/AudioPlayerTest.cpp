/*
 * Drives the audio service and the scene that plays its readers together, frame by frame, and
 * checks which clips play, how loud they are and where their pooled sources end up. Each test
 * calls Start first, then asks for audio directly or by navigating to a scene, and steps Loop
 * until the play log, the log lines or the pool tree show the outcome. Step lengths are chosen
 * against the clip lengths in AUDIO_CONTENT: 0.4 s sounds, a 1 s loop and 3 s musics.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "AudioWorld.h"
#include "platform/audio/AudioClip.h"

using namespace VMR;
using namespace VMR::Platform;
using Core::Services::Audio::AudioLoopTransition;
using Core::Services::Audio::AudioMusics;
using Core::Services::Audio::AudioReader;
using Core::Services::Audio::AudioUiSounds;
using Strings = std::vector<std::string>;

namespace {

class AudioPlayerTest : public Tests::Audio::AudioWorld {};

TEST_F(AudioPlayerTest, AKeyWithoutAClipIsLoggedAndItsHandleEndsDisposedOffTheList) {
    Start();
    auto handle = Audio().PlaySound("sfx-no-such-clip");
    ASSERT_NE(handle, nullptr);
    // The list has a value only in editor mode, which the AudioWorld constructor turns on. The
    // handle is on it before its clip has been looked up.
    EXPECT_EQ(Audio().GetSounds()->size(), 1u);
    ASSERT_TRUE(Loop.RunUntil([&] { return handle->IsDisposed(); }, 300));
    EXPECT_TRUE(Logged("AudioManager | Failed to find audio file for sfx-no-such-clip"));
    EXPECT_TRUE(Audio().GetSounds()->empty());
    EXPECT_TRUE(PoolTree().empty());
}

TEST_F(AudioPlayerTest, ADelayCountsFromTheRequestAndADisposedDelayedSoundNeverPlays) {
    Start();
    KeepSoundsLoaded();
    // About 0.3 s of loading.
    Content->HoldKeyForFrames("sfx-ui-click", 18);
    // Taken before the request, so the measured time includes the loading.
    const double asked = Time::RealtimeSinceStartup();
    auto delayed = Audio().PlaySound(AudioUiSounds::sfx_ui_click, std::nullopt, 0.5f);
    const double started = RunUntilPlaying(delayed);
    // A delay counted from the end of loading would start the sound at about 0.3 + 0.5 = 0.8 s and
    // miss the upper bound, which is three frames past 0.5 s.
    EXPECT_GE(started - asked, 0.5);
    EXPECT_LT(started - asked, 0.5 + 3 * TestLoop::DefaultFrame);

    Content->HoldKeyForFrames("sfx-ui-toggle", 6);
    auto dropped = Audio().PlaySound(AudioUiSounds::sfx_ui_toggle, std::nullopt, 0.5f);
    // The clip is held for 6 frames, about 0.1 s, so at 0.3 s the sound is waiting out its delay
    // when it is disposed. The full second after that goes well past the 0.5 s at which it would
    // have started.
    Loop.StepSeconds(0.3);
    dropped->Dispose();
    Loop.StepSeconds(1.0);
    EXPECT_EQ(Plays("sfx-ui-toggle"), 0);
    EXPECT_TRUE(Logged("AudioManager | Reading of audio sfx-ui-toggle has been disposed!"));
}

TEST_F(AudioPlayerTest, AOneShotEndsByItselfAndItsSourceGoesBackToThePool) {
    Start();
    KeepSoundsLoaded();
    auto click = Audio().PlaySound(AudioUiSounds::sfx_ui_click);
    RunUntilPlaying(click);
    EXPECT_EQ(PoolTree(), (Strings{"InUse [1]", "  Source [1]", "Available [0]"}));
    // The compensation curve is a gentle ease: 0.6 asked gives a little more.
    EXPECT_GT(SourceOf(click)->Volume(), 0.6f);
    EXPECT_LT(SourceOf(click)->Volume(), 0.7f);
    // Longer than the 0.4 s clip, so nobody has to dispose the handle for the source to come back.
    Loop.StepSeconds(0.5);
    EXPECT_TRUE(click->IsDisposed());
    EXPECT_EQ(PoolTree(), (Strings{"InUse [0]", "Available [1]", "  Source [1]"}));
    EXPECT_TRUE(Audio().GetSounds()->empty());
}

TEST_F(AudioPlayerTest, AReleasedLoopFadesOutOverAQuarterSecondBeforeItsSourceIsIdle) {
    Start();
    KeepSoundsLoaded();
    auto loop = Audio().PlaySound("sfx-engine-loop", AudioLoopTransition::Raw);
    RunUntilPlaying(loop);
    AudioSource* source = SourceOf(loop);
    const float full = source->Volume();
    // Goes past the end of the 1 s clip, so a source still playing must have looped.
    Loop.StepSeconds(1.5);
    EXPECT_TRUE(source->IsPlaying()) << "a raw loop goes on";
    EXPECT_FLOAT_EQ(source->Volume(), full);
    loop->Dispose();
    // About halfway through the fade: the volume lies between zero and full, and the source still
    // counts as in use. The next 0.2 s brings the total to 0.32 s, past the quarter second.
    Loop.StepSeconds(0.12);
    EXPECT_GT(source->Volume(), 0.0f);
    EXPECT_LT(source->Volume(), full);
    EXPECT_EQ(Controller().InUseCount(), 1);
    Loop.StepSeconds(0.2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), nullptr);
    EXPECT_EQ(PoolTree(), (Strings{"InUse [0]", "Available [1]", "  Source [1]"}));
}

TEST_F(AudioPlayerTest, OfSeventeenSourcesGivenBackTheSeventeenthIsDestroyed) {
    Start();
    KeepSoundsLoaded();
    std::vector<Core::Services::Audio::AudioService::Handle> clicks;
    for (int i = 0; i < 17; ++i) clicks.push_back(Audio().PlaySound(AudioUiSounds::sfx_ui_click));
    // All seventeen must overlap for the pool to grow that far. The kept bundle makes them load
    // quickly, and each then lasts 0.4 s.
    ASSERT_TRUE(Loop.RunUntil([&] { return Controller().InUseCount() == 17; }, 300));
    // Entry 0 is the InUse holder, so the seventeen sources sit at 1 to 17.
    EXPECT_EQ(PoolTree()[17], "  Source [17]");
    ASSERT_TRUE(Loop.RunUntil([&] { return Controller().InUseCount() == 0; }, 300));
    Loop.Step();
    const Strings tree = PoolTree();
    // Two holders and sixteen idle sources. With InUse empty, the Available holder is entry 1 and
    // its first source is entry 2.
    ASSERT_EQ(tree.size(), 18u);
    EXPECT_EQ(tree[0], "InUse [0]");
    EXPECT_EQ(tree[1], "Available [16]");
    // The source idle longest is taken first.
    auto next = Audio().PlaySound(AudioUiSounds::sfx_ui_click);
    RunUntilPlaying(next);
    // The substr drops the two-space indent that PoolTree puts before a source's name.
    EXPECT_EQ(SourceOf(next)->GetGameObject().Name(), tree[2].substr(2));
    EXPECT_EQ(Controller().AvailableCount(), 15);
}

TEST_F(AudioPlayerTest, AFadeLoopDipsToSilenceAtTheEndOfEachPassAndComesBack) {
    Start();
    KeepSoundsLoaded();
    auto music = Audio().PlayMusic("bgm-hl-menu", AudioLoopTransition::Fade);
    const double started = RunUntilPlaying(music);
    AudioSource* source = SourceOf(music);
    const float full = source->Volume();
    // Per pass: the lowest volume of its last quarter second, and the volume once the next has begun.
    struct Pass {
        // Both defaults fail the final checks, so a pass that was never sampled cannot go
        // unnoticed.
        float Lowest = 1.0f;
        float AfterWrap = 0.0f;
    };
    std::vector<Pass> passes(2);
    // Two full passes of 3 s, plus enough of the third to sample the volume after the second wrap.
    while (Time::RealtimeSinceStartup() - started < 6.2) {
        Loop.Step();
        const double at = Time::RealtimeSinceStartup() - started;
        const double phase = std::fmod(at, 3.0);
        const size_t pass = static_cast<size_t>(at / 3.0);
        // The middle of a pass must stay at full volume. The edges are left out, as the fade and
        // the frame offset fall there.
        if (phase > 0.1 && phase < 2.7) {
            EXPECT_FLOAT_EQ(source->Volume(), full) << at;
        }
        if (pass < 2 && phase > 2.75) passes[pass].Lowest = std::min(passes[pass].Lowest, source->Volume());
        // The sample belongs to the pass that has just ended: at 3.15 s, pass is 1 and phase is
        // 0.15, so it goes to passes[0]. At 5.8 s the line above fills passes[1].
        if (pass >= 1 && phase > 0.1 && phase < 0.2) passes[pass - 1].AfterWrap = source->Volume();
    }
    for (const Pass& pass : passes) {
        EXPECT_LT(pass.Lowest, 0.05f * full);
        EXPECT_FLOAT_EQ(pass.AfterWrap, full);
    }
    EXPECT_FALSE(music->IsDisposed());
}

TEST_F(AudioPlayerTest, EnteringTheDuelSwitchesToTheFightMusicWhileTheMenuMusicFadesOut) {
    Start();
    Navigate("NewCollectionScene");
    ASSERT_TRUE(Loop.RunUntil([&] { return Plays("bgm-hl-menu") == 1; }, 300));
    Loop.StepSeconds(0.5);
    AudioSource* menu = nullptr;
    // Found by its clip's name, because the pool may hold other sources as well.
    for (auto* source : Controller().GetComponentsInChildren<AudioSource>())
        if (source->Clip() && source->Clip()->Name() == "bgm-hl-menu") menu = source;
    ASSERT_NE(menu, nullptr);
    const float full = menu->Volume();

    Navigate("PlayRootScene");
    ASSERT_TRUE(Loop.RunUntil([&] { return Plays("bgm-hl-fight") == 1; }, 300));
    EXPECT_TRUE(menu->IsPlaying());
    EXPECT_LT(menu->Volume(), full);
    // Outlasts the quarter-second fade of a released source.
    Loop.StepSeconds(0.3);
    EXPECT_FALSE(menu->IsPlaying());
    EXPECT_EQ(Plays("bgm-hl-menu"), 1);
    // The menu clip went with its source: nothing holds the music bundle but the fight music.
    Strings live = Content->LiveHandles();
    EXPECT_EQ(std::count_if(live.begin(), live.end(), [](const std::string& h) { return h.find("bgm-hl-menu") != std::string::npos; }),
              0)
        << ::testing::PrintToString(live);
}

TEST_F(AudioPlayerTest, MovingBetweenMenuScenesKeepsTheMenuMusicAndItsClip) {
    Start();
    Navigate("NewCollectionScene");
    ASSERT_TRUE(Loop.RunUntil([&] { return Plays("bgm-hl-menu") == 1; }, 300));
    Loop.Step();
    AudioSource* menu = Controller().GetComponentInChildren<AudioSource>();
    ASSERT_NE(menu, nullptr);
    // A raw pointer, so the test itself does not keep the clip alive while it checks that the
    // player does.
    const AudioClip* clip = menu->Clip().get();
    for (const char* scene : {"InventoryScene", "DashboardV2Scene"}) {
        Navigate(scene);
        Loop.StepSeconds(0.5);
        EXPECT_TRUE(menu->IsPlaying()) << scene;
        EXPECT_EQ(menu->Clip().get(), clip) << scene;
        EXPECT_FALSE(Content->IsReleased(clip)) << scene;
    }
    EXPECT_EQ(Plays("bgm-hl-menu"), 1);
    EXPECT_TRUE(Audio().IsMusicReading());
}

// The sign-in screen asks for its music before the start-up sequence initialises the content.
TEST_F(AudioPlayerTest, AMenuMusicAskedForBeforeTheContentIsInitialisedPlays) {
    // Nothing in this test calls InitializeContent, before or after the request.
    Start(false);
    Navigate("NewCollectionScene");
    ASSERT_TRUE(Loop.RunUntil([&] { return Plays("bgm-hl-menu") == 1; }, 300));
    EXPECT_TRUE(Audio().IsMusicReading());
}

TEST_F(AudioPlayerTest, AMenuMusicWhoseClipFailedPlaysAtTheNextSceneChange) {
    // The content server cannot give its catalogue when the menu music is first asked for.
    Server.Files().SetStatus("catalog.json", 503);
    Start(false);
    Navigate("NewCollectionScene");
    ASSERT_TRUE(Loop.RunUntil([&] { return Logged("AudioManager | Failed to find audio file for bgm-hl-menu"); }, 300));
    // The failed reader no longer counts as the current music, which lets the same key be accepted
    // at the next scene instead of being taken for one already playing.
    EXPECT_FALSE(Audio().IsMusicReading());
    Server.Files().SetStatus("catalog.json", 0);
    InitializeContent();
    Navigate("InventoryScene");
    ASSERT_TRUE(Loop.RunUntil([&] { return Plays("bgm-hl-menu") == 1; }, 300));
    EXPECT_TRUE(Audio().IsMusicReading());
}

}  // namespace
