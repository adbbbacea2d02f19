/*
 * Tests playback that runs over several frames: a flipbook that shows sprites in turn and then
 * hides, and a wrapper that lets a caller await a timeline. Each play call returns a Task that the
 * test holds while stepping the loop, then checks against what is shown, logged or still playing.
 * Cancellation is tested for both, as it ends the waiting without hiding the flipbook or stopping
 * the timeline.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "platform/render/PlayableDirector.h"
#include "platform/render/Texture.h"
#include "platform/task/CancellationToken.h"
#include "platform/ui/UiFixture.h"
#include "ui/pointer/Flipbook.h"
#include "ui/pointer/PlayableDirectorExtension.h"

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using VMR::Core::UI::Flipbook;
using VMR::Core::UI::PlayableDirectorExtension;

namespace {

class FlipbookTest : public UiFixture {
protected:
    Flipbook& Book(int frames) {
        RectTransform& rect = Box("Impact", {0, 0}, {50, 50});
        // Starts hidden, so an active object later on can only be the work of the play call.
        rect.GetGameObject().SetActive(false);
        // Overwritten by each call, so Shown reports on the book built last.
        image = rect.GetGameObject().GetComponent<Image>();
        Flipbook& book = rect.GetGameObject().AddComponent<Flipbook>();
        book.SetImage(image);
        std::vector<std::shared_ptr<Sprite>> sprites;
        auto texture = Texture2D::Create("impact", 8, 8);
        for (int i = 0; i < frames; ++i) sprites.push_back(Sprite::Create("f" + std::to_string(i), texture));
        book.SetFrames(sprites);
        return book;
    }
    std::string Shown() const { return image->GetSprite() ? image->SpriteName() : ""; }

    Image* image = nullptr;
};

TEST_F(FlipbookTest, FiveFramesOverOneSecondShowForAFifthEachThenHide) {
    Flipbook& book = Book(5);
    Task<> play = book.PlayAsync(1.0f, {});
    EXPECT_TRUE(book.GetGameObject().ActiveSelf());
    std::vector<std::string> seen;
    // Sampled in the middle of each frame's 0.2 s.
    for (int sample = 0; sample < 5; ++sample) {
        // Samples fall at 0.1, 0.3, 0.5, 0.7 and 0.9 s, each 0.1 s away from a sprite change, so
        // small timing errors cannot alter the result.
        loop.StepSeconds(sample == 0 ? 0.1 : 0.2, 0.01);
        seen.push_back(Shown());
        EXPECT_TRUE(book.GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"f0", "f1", "f2", "f3", "f4"}));
    // Reaches 1.05 s, just past the full duration.
    loop.StepSeconds(0.15, 0.01);
    EXPECT_TRUE(play.IsSucceeded());
    EXPECT_FALSE(book.GetGameObject().ActiveSelf());
}

TEST_F(FlipbookTest, ADurationOfZeroPlaysWithinATenthOfASecond) {
    Flipbook& book = Book(4);
    Task<> play = book.PlayAsync(0.0f, {});
    loop.StepSeconds(0.12, 0.01);
    EXPECT_TRUE(play.IsSucceeded());
    EXPECT_FALSE(book.GetGameObject().ActiveSelf());
}

TEST_F(FlipbookTest, NoFramesLogsAndNeverShows) {
    VMR::Tests::LogCapture logs;
    Flipbook& book = Book(0);
    Task<> play = book.PlayWithDelay(0.1f, 1.0f, {});
    // Covers the delay of 0.1 s but not the duration of 1 s after it, so a finished task shows
    // that an empty book ends without waiting out its duration.
    loop.StepSeconds(0.5, 0.05);
    EXPECT_TRUE(play.IsSucceeded());
    EXPECT_FALSE(book.GetGameObject().ActiveSelf());
    ASSERT_EQ(logs.Lines.size(), 1u);
    EXPECT_EQ(logs.Lines[0].first, LogLevel::Error);
    EXPECT_NE(logs.Lines[0].second.find("Flipbook"), std::string::npos);
    EXPECT_NE(logs.Lines[0].second.find("Flip has no frame! ("), std::string::npos);
    EXPECT_NE(logs.Lines[0].second.find("Canvas/Impact"), std::string::npos) << logs.Lines[0].second;
}

TEST_F(FlipbookTest, ACancelBetweenFramesEndsNormallyAndDuringAWaitEndsCancelled) {
    VMR::Tests::LogCapture logs;
    {
        // Cancelled before a frame is due: logged, a normal end, still showing.
        Flipbook& book = Book(3);
        CancellationTokenSource source;
        source.Cancel();
        Task<> play = book.PlayAsync(0.3f, source.Token());
        // No step comes before these checks: the call itself shows the first sprite, notices the
        // cancelled token and finishes.
        EXPECT_TRUE(play.IsSucceeded());
        EXPECT_TRUE(book.GetGameObject().ActiveSelf());
        EXPECT_EQ(Shown(), "f0");
        ASSERT_EQ(logs.Lines.size(), 1u);
        EXPECT_EQ(logs.Lines[0].first, LogLevel::Info);
        EXPECT_NE(logs.Lines[0].second.find("Flipbook has been canceled!"), std::string::npos);
    }
    logs.Lines.clear();
    {
        Flipbook& book = Book(3);
        CancellationTokenSource source;
        Task<> play = book.PlayAsync(0.3f, source.Token());
        // Each sprite lasts 0.3 / 3 = 0.1 s, so the cancel arrives in the middle of the second
        // one's wait.
        loop.StepSeconds(0.15, 0.01);
        source.Cancel();
        loop.Step();
        EXPECT_TRUE(play.IsCanceled());
        // A caller that cancels gets no hiding: the current sprite stays on screen in both cases.
        EXPECT_TRUE(book.GetGameObject().ActiveSelf());
        EXPECT_EQ(Shown(), "f1");
        EXPECT_TRUE(logs.Lines.empty());
    }
}

class DirectorTest : public UiFixture {};

TEST_F(DirectorTest, AnAwaitedTimelineEndsInTheFirstFrameItNoLongerPlays) {
    GameObject& object = GameObject::Create("Opening");
    PlayableDirector& director = object.AddComponent<PlayableDirector>();
    auto asset = std::make_shared<TimelineAsset>(TimelineAsset{"Opening", 0.5, {{0.25, "Burst"}}});
    std::vector<std::string> signals;
    Disposable subscription = director.SignalRx().Subscribe([&](const std::string& name) { signals.push_back(name); });
    Task<> play = PlayableDirectorExtension::PlayAsync(director, asset, {});
    // The asset and its duration are already on the director when the call returns, before any
    // frame has run.
    EXPECT_EQ(director.PlayableAsset(), asset);
    EXPECT_DOUBLE_EQ(director.Duration, 0.5);
    int frames = 0;
    // The cap makes a director that does not stop fail the check below instead of hanging the
    // test.
    while (director.IsPlaying() && frames < 100) {
        EXPECT_TRUE(play.IsPending());
        loop.Step(0.05);
        ++frames;
    }
    EXPECT_FALSE(director.IsPlaying());
    // No extra step comes after the loop, so the task has to finish in the same frame in which the
    // director stops.
    EXPECT_TRUE(play.IsSucceeded());
    EXPECT_EQ(signals, std::vector<std::string>{"Burst"});
    subscription.Dispose();
}

TEST_F(DirectorTest, ALoopingTimelineEndsOnlyWhenTheWaitIsCancelled) {
    GameObject& object = GameObject::Create("Idle");
    PlayableDirector& director = object.AddComponent<PlayableDirector>();
    auto asset = std::make_shared<TimelineAsset>(TimelineAsset{"Idle", 0.5, {}});
    CancellationTokenSource source;
    Task<> play = PlayableDirectorExtension::PlayAsync(director, asset, DirectorWrapMode::Loop, source.Token());
    // Six times the timeline's length, so a wait that ended with the first pass would show here.
    loop.StepSeconds(3.0, 0.05);
    EXPECT_TRUE(play.IsPending());
    source.Cancel();
    loop.Step();
    EXPECT_TRUE(play.IsCanceled());
    // The token ends the wait, not the timeline.
    EXPECT_TRUE(director.IsPlaying());
}

}  // namespace
