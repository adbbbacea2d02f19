/*
 * Steps a simulated frame loop by fixed time steps and checks what an audio source does with its
 * clip: where its time stands, whether it plays, and which events reach the play log. The fixture
 * builds a loop, an engine on that loop, and a source with a one-second clip that each test
 * assigns itself when it wants one. Time moves only while the loop is stepped, so a test sets the
 * source up, steps, then reads. The play log is shared static state, which is why expected counts
 * depend on it starting empty.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioPlayLog.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"

using namespace VMR::Platform;

namespace {

// Members are built in declaration order, so _loop has to stay above _engine, which is constructed
// from it. _source is only a reference to a component on a game object; the fixture does not own
// it.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { AudioPlayLog::Clear(); }
    void TearDown() override { AudioPlayLog::Clear(); }

    TestLoop _loop;
    Engine _engine{_loop.Loop()};
    AudioSource& _source = GameObject::Create("Source [1]").AddComponent<AudioSource>();
    std::shared_ptr<const AudioClip> _clip = std::make_shared<AudioClip>("sfx-ui-click", 1.0);
};

}  // namespace

TEST_F(AudioSourceTest, OneShotEndsAtItsLength) {
    _source.SetClip(_clip);
    _source.Play();
    _loop.StepFrames(9, 0.1);
    EXPECT_TRUE(_source.IsPlaying());
    EXPECT_NEAR(_source.Time(), 0.9, 1e-9);

    // Ten steps of 0.1 added up in doubles can fall just short of 1.0, so an eleventh makes sure
    // the end is passed. The time then reads exactly the clip length, not 1.1.
    _loop.StepFrames(2, 0.1);
    EXPECT_FALSE(_source.IsPlaying());
    EXPECT_DOUBLE_EQ(_source.Time(), _clip->Length());
    EXPECT_EQ(AudioPlayLog::Count(AudioPlayLog::Kind::Play, "sfx-ui-click"), 1);
    EXPECT_EQ(AudioPlayLog::Count(AudioPlayLog::Kind::End, "sfx-ui-click"), 1);
    EXPECT_EQ(AudioPlayLog::Count(AudioPlayLog::Kind::Loop, "sfx-ui-click"), 0);
}

TEST_F(AudioSourceTest, LoopWrapsToTheStartEachPass) {
    _source.SetClip(_clip);
    _source.Loop = true;
    _source.Play();
    // 25 frames of 0.1 s make 2.5 s: the one-second clip wraps twice, giving two Loop entries, and
    // stands at 0.5.
    _loop.StepFrames(25, 0.1);
    EXPECT_TRUE(_source.IsPlaying());
    EXPECT_NEAR(_source.Time(), 0.5, 1e-6);
    EXPECT_EQ(AudioPlayLog::Count(AudioPlayLog::Kind::Loop, "sfx-ui-click"), 2);
    EXPECT_EQ(AudioPlayLog::Count(AudioPlayLog::Kind::End, "sfx-ui-click"), 0);
}

TEST_F(AudioSourceTest, PauseHoldsTimeAndUnPauseResumesWhilePlayRestarts) {
    _source.SetClip(_clip);
    _source.Play();
    _loop.StepFrames(3, 0.1);
    _source.Pause();
    // Five frames go by while paused and add nothing: 0.3 before, 0.3 after, then 0.4 one frame
    // after UnPause.
    _loop.StepFrames(5, 0.1);
    EXPECT_FALSE(_source.IsPlaying());
    EXPECT_NEAR(_source.Time(), 0.3, 1e-9);
    _source.UnPause();
    _loop.StepFrames(1, 0.1);
    EXPECT_NEAR(_source.Time(), 0.4, 1e-9);
    _source.Play();
    EXPECT_EQ(_source.Time(), 0.0);
    _source.Stop();
    EXPECT_FALSE(_source.IsPlaying());
    // UnPause resumes a paused source only; after Stop it has nothing to resume.
    _source.UnPause();
    EXPECT_FALSE(_source.IsPlaying());
}

TEST_F(AudioSourceTest, SoundIgnoresTheTimeScale) {
    _loop.GetTime().TimeScale = 0.0;
    _source.SetClip(_clip);
    _source.Play();
    _loop.StepFrames(5, 0.1);
    EXPECT_NEAR(_source.Time(), 0.5, 1e-9);
}

TEST_F(AudioSourceTest, NoClipPlaysNothingAndChangingTheClipStops) {
    _source.Play();
    EXPECT_FALSE(_source.IsPlaying());
    _source.SetClip(_clip);
    _source.Play();
    _source.SetClip(std::make_shared<AudioClip>("bgm-hl-menu", 30.0));
    EXPECT_FALSE(_source.IsPlaying());
    EXPECT_EQ(_source.Time(), 0.0);
    // Volume is clamped to the range 0 to 1: 1.5 becomes 1 and -1 becomes 0.
    _source.SetVolume(1.5f);
    EXPECT_EQ(_source.Volume(), 1.0f);
    _source.SetVolume(-1.0f);
    EXPECT_EQ(_source.Volume(), 0.0f);
}

TEST_F(AudioSourceTest, DisablingStopsAndPlayOnAwakeStartsWhenEnabled) {
    _source.SetClip(_clip);
    _source.Loop = true;
    _source.Play();
    _loop.StepFrames(2, 0.1);
    _source.GetGameObject().SetActive(false);
    EXPECT_FALSE(_source.IsPlaying());
    EXPECT_EQ(AudioPlayLog::Count(AudioPlayLog::Kind::Stop, "sfx-ui-click"), 1);

    _source.PlayOnAwake = false;
    _source.GetGameObject().SetActive(true);
    EXPECT_FALSE(_source.IsPlaying());
    _source.SetEnabled(false);
    // PlayOnAwake is set while the component is disabled because it takes effect at the moment of
    // enabling. With it false, the reactivation above stayed silent.
    _source.PlayOnAwake = true;
    _source.SetEnabled(true);
    EXPECT_TRUE(_source.IsPlaying());
}

TEST_F(AudioSourceTest, InactiveObjectKeepsItsTime) {
    _source.SetClip(_clip);
    _source.PlayOnAwake = false;
    _source.Play();
    _loop.StepFrames(2, 0.1);
    auto& parent = GameObject::Create("InUse");
    // Moving under a new parent halfway must not restart or halt the sound: 0.2 s before plus 0.2
    // s after gives 0.4.
    _source.GetTransform().SetParent(&parent.GetTransform(), false);
    _loop.StepFrames(2, 0.1);
    EXPECT_NEAR(_source.Time(), 0.4, 1e-9);
}

TEST_F(AudioSourceTest, CloneCopiesSettingsButNotPlayback) {
    _source.SetClip(_clip);
    _source.SetVolume(0.25f);
    _source.Loop = true;
    // Without this the copy could start by itself on being instantiated, and the last check could
    // not tell that from copied playback.
    _source.PlayOnAwake = false;
    _source.Play();
    auto& copy = _engine.Instantiate(_source.GetGameObject());
    auto* cloned = copy.GetComponent<AudioSource>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->Clip(), _clip);
    EXPECT_EQ(cloned->Volume(), 0.25f);
    EXPECT_TRUE(cloned->Loop);
    EXPECT_FALSE(cloned->IsPlaying());
}

TEST_F(AudioSourceTest, PlayLogKeepsOnlyItsNewestEntries) {
    _source.SetClip(_clip);
    for (std::size_t i = 0; i < AudioPlayLog::MAX_ENTRIES; ++i) _source.Play();
    // The log is already full of Play entries, so this Pause pushes out the oldest one and leaves
    // MAX_ENTRIES - 1 of them.
    _source.Pause();
    ASSERT_EQ(AudioPlayLog::Entries().size(), AudioPlayLog::MAX_ENTRIES);
    EXPECT_EQ(AudioPlayLog::Entries().front().What, AudioPlayLog::Kind::Play);
    EXPECT_EQ(AudioPlayLog::Entries().back().What, AudioPlayLog::Kind::Pause);
    EXPECT_EQ(AudioPlayLog::Count(AudioPlayLog::Kind::Play, "sfx-ui-click"), static_cast<int>(AudioPlayLog::MAX_ENTRIES) - 1);
}
