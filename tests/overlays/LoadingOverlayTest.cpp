/*
 * Drives the loading overlay frame by frame and checks when its scene comes and goes, what it
 * shows and when its animation stops. The fixture binds LoadingService with two doubles: one deals
 * a numbered set of cards, the other records each card painted and the cancellation token it came
 * with. Opening and closing take frames to finish, so a test makes its calls, steps the loop with
 * Settle or a longer run, and then reads the scene's parts, Events, the log or the doubles'
 * records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OverlayWorld.h"
#include "cards/DisplayCardsService.h"
#include "cards/LoadingCardsService.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "contracts/LogCapture.h"
#include "overlays/loading/BlockingCover.h"
#include "overlays/loading/LoadingService.h"
#include "platform/ui/Text.h"

using namespace VMR;
using namespace VMR::Platform;
using Core::Scenes::Transition::Loading::BlockingCover;
using Core::Scenes::Transition::Loading::LoadingService;
using Core::Services::Cards::CardModel;

namespace {

// A loading set of the given size, handed out in order.
class FixedLoadingCards final : public Core::Services::Cards::LoadingCardsService {
public:
    bool IsReady() const override { return true; }
    Task<std::vector<std::shared_ptr<CardModel>>> GetRandomStaticCardAsync(int count, CancellationToken) override {
        // Counts calls, not cards, so a test can tell one draw per cycle from a retry on each
        // frame.
        ++Draws;
        std::vector<std::shared_ptr<CardModel>> cards;
        // A set smaller than the request comes back short instead of failing: with Size 2, a
        // request for three yields card-0 and card-1.
        for (int i = 0; i < std::min(count, Size); ++i) {
            auto card = std::make_shared<CardModel>();
            card->IAN = "card-" + std::to_string(i);
            card->Season = 4;
            cards.push_back(card);
        }
        co_return cards;
    }
    int Size = 3;
    int Draws = 0;
};

class RecordingDisplay final : public Core::Services::Cards::DisplayCardsService {
public:
    RecordingDisplay() : DisplayCardsService(NoCollaborators{}) {}
    Task<> DisplayCardAsync(std::shared_ptr<CardModel> model, Core::Services::Cards::ICardDisplayer* displayer, bool isFull,
                            CancellationToken token, std::optional<bool>, std::optional<bool>, std::optional<Skin>,
                            bool displaySkeletonFirst, bool awaitArtDisplay, std::function<void(float)>, bool,
                            bool) override {
        // These checks are EXPECT and not ASSERT because a failing ASSERT executes a plain return,
        // which a coroutine may not contain.
        EXPECT_NE(displayer, nullptr);
        Painted.push_back(model->IAN.value_or(""));
        EXPECT_FALSE(isFull);
        EXPECT_TRUE(displaySkeletonFirst);
        EXPECT_FALSE(awaitArtDisplay);
        // Kept past the call so that a test can ask, after the scene has gone, whether the
        // painting was cancelled.
        Tokens.push_back(token);
        co_return;
    }
    std::vector<std::string> Painted;
    std::vector<CancellationToken> Tokens;
};

class LoadingOverlayTest : public Tests::Overlays::OverlayWorld {
protected:
    void SetUp() override {
        World.Container.Bind<LoadingService>().AsSingle();
        World.Container.Bind<Core::Services::Cards::LoadingCardsService>().FromInstance(Cards);
        World.Container.Bind<Core::Services::Cards::DisplayCardsService>().FromInstance(Display);
        Start({});
        // Subscribed after Start, so Events begins with what the test itself causes. Both handlers
        // capture the fixture and are disposed in TearDown, once the last removal has run.
        _loaded = World.World.Scenes().SceneLoadedRx().Subscribe([this](Scene* scene) { Events.push_back("+" + scene->Name()); });
        _unloaded = World.World.Scenes().SceneUnloadedRx().Subscribe([this](const std::string& name) { Events.push_back("-" + name); });
    }
    void TearDown() override {
        // The overlay goes while its doubles are still there.
        Loading().Hide();
        Loop.StepFrames(5);
        _loaded.Dispose();
        _unloaded.Dispose();
    }
    LoadingService& Loading() { return Resolve<LoadingService>(); }
    // Tells whether the scene is loaded, not which of its parts are active; tests check those
    // through Part.
    bool Shown() { return World.World.Scenes().GetSceneByName("LoadingScene") != nullptr; }
    GameObject& Part(const std::string& path) { return Get("LoadingScene", "LoadingCanvas/" + path); }
    void Settle() { Loop.StepFrames(5); }

    FixedLoadingCards Cards;
    RecordingDisplay Display;
    std::vector<std::string> Events;
    Tests::LogCapture Logs;

private:
    Disposable _loaded;
    Disposable _unloaded;
};

TEST_F(LoadingOverlayTest, OneCloseEndsEveryOpenAndTheFirstStartKeepsItsMessage) {
    // Closing with nothing open must do nothing: the Events check at the end would show a stray
    // load or unload from it.
    Loading().EnableBlockingLoading(false, std::nullopt);
    Settle();
    EXPECT_FALSE(Shown());
    // Both opens come before a frame runs, so one scene load serves them and shows the later
    // message, "Second". The plain Show further down arrives with the scene loaded and changes
    // neither message nor mode.
    Loading().EnableBlockingLoading(true, "First");
    Loading().EnableBlockingLoading(true, "Second");
    Settle();
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(Part("Blocking").ActiveSelf());
    EXPECT_FALSE(Part("Animated").ActiveSelf());
    EXPECT_EQ(Part("Blocking/Message").GetComponent<Text>()->GetText(), "Second");
    Loading().Show(std::string("Chests"));
    Settle();
    // Still the blocking overlay with the message it started with.
    EXPECT_EQ(Part("Blocking/Message").GetComponent<Text>()->GetText(), "Second");
    EXPECT_FALSE(Part("Animated").ActiveSelf());
    // Opens are not counted: this single close ends the two blocking opens and the Show.
    Loading().EnableBlockingLoading(false, std::nullopt);
    Settle();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Loading().IsOpened());
    EXPECT_EQ(Events, (std::vector<std::string>{"+LoadingScene", "-LoadingScene"}));
}

// The screen after one left during its load opens the cover the left one never closed.
TEST_F(LoadingOverlayTest, AnOpenWhileTheCoverShowsAddsNothingAndLogsNoError) {
    Loading().EnableBlockingLoading(true, std::nullopt);
    Settle();
    ASSERT_TRUE(Shown());
    Loading().EnableBlockingLoading(true, std::nullopt);
    Loading().Show();
    Settle();
    EXPECT_TRUE(Shown());
    for (const auto& [level, line] : Logs.Lines) EXPECT_EQ(line.find("already existing"), std::string::npos) << line;
    Loading().EnableBlockingLoading(false, std::nullopt);
    Settle();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Events, (std::vector<std::string>{"+LoadingScene", "-LoadingScene"}));
}

// A screen left during its wait closes its cover as its coroutine unwinds; a service gone first is not touched.
TEST_F(LoadingOverlayTest, ABlockingCoverClosesOnEveryWayOut) {
    {
        // The constructor opens the overlay and the destructor closes it at the end of the block,
        // with no explicit call.
        BlockingCover cover(Loading());
        Settle();
        ASSERT_TRUE(Shown());
    }
    Settle();
    EXPECT_FALSE(Shown());
    {
        BlockingCover cover(Loading());
        // Close also disarms the destructor. Show then opens the overlay for someone else, and the
        // cover's destruction at the brace must leave it open.
        cover.Close();
        Loading().Show();
    }
    Settle();
    EXPECT_TRUE(Shown()) << "a cover closed once does not close what opened after it";
}

TEST_F(LoadingOverlayTest, AnOpenInTheFrameOfACloseIsShownOnceTheRemovalEnds) {
    Loading().EnableBlockingLoading(true, std::nullopt);
    Settle();
    ASSERT_TRUE(Shown());
    // No frame runs between the close and the open, so the open meets a scene still being removed.
    // Events must show the old scene unloaded before the new one loads, not two at once.
    Loading().EnableBlockingLoading(false, std::nullopt);
    Loading().EnableBlockingLoading(true, std::string("Again"));
    Settle();
    EXPECT_EQ(Events, (std::vector<std::string>{"+LoadingScene", "-LoadingScene", "+LoadingScene"}));
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Part("Blocking/Message").GetComponent<Text>()->GetText(), "Again");
    // Closed again before the removal ends: nothing comes back.
    Loading().Hide();
    Loading().Show();
    Loading().Hide();
    Settle();
    EXPECT_FALSE(Shown());
}

TEST_F(LoadingOverlayTest, TheBlockingCoverStopsTaps) {
    Loading().EnableBlockingLoading(true, std::nullopt);
    Settle();
    TapAt({960, 540});
    TapAt({5, 5});
    EXPECT_EQ(BelowClicks, 0);
    Loading().EnableBlockingLoading(false, std::nullopt);
    Settle();
    // The same tap gets through once the cover is gone, which proves that the zero above came from
    // the cover and not from a target that cannot be hit.
    TapAt({960, 540});
    EXPECT_EQ(BelowClicks, 1);
}

TEST_F(LoadingOverlayTest, TheCardsTurnAndTheTextCycles) {
    Loading().Show();
    Loop.Step();
    ASSERT_TRUE(Loop.RunUntil([&] { return Shown(); }, 10));
    // Read in the middle of each 0.75 s step.
    Loop.StepFrames(20);
    const Text& text = *Part("Animated/LoadingText").GetComponent<Text>();
    std::vector<std::string> texts;
    bool faceSeen = false;
    for (int i = 0; i < 4; ++i) {
        texts.push_back(text.GetText());
        // 45 frames at 60 a second make one 0.75 s step. Starting about 20 frames in, the samples
        // fall near frames 20, 65, 110 and 155, well clear of the changes at multiples of 45.
        for (int f = 0; f < 45; ++f) {
            Loop.Step();
            faceSeen = faceSeen || Part("Animated/FirstCard/CardDisplayer").ActiveSelf();
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading..."}));
    EXPECT_TRUE(faceSeen);
    EXPECT_EQ(Display.Painted, (std::vector<std::string>{"card-0", "card-1", "card-2"}));
}

TEST_F(LoadingOverlayTest, ATwoCardSetLeavesTheCardsFaceDownWithoutFailing) {
    // Set before Show, so that the first draw is already one card short.
    Cards.Size = 2;
    Loading().Show();
    Loop.StepSeconds(9.0);
    ASSERT_TRUE(Shown());
    EXPECT_FALSE(Part("Animated/FirstCard/CardDisplayer").ActiveSelf());
    EXPECT_TRUE(Part("Animated/FirstCard/CardBack").ActiveSelf());
    EXPECT_TRUE(Display.Painted.empty());
    // One draw per cycle, never a spin.
    EXPECT_GE(Cards.Draws, 2);
    // Nine seconds are about 540 frames, so a loop that retried on each frame after a short draw
    // would go far past three.
    EXPECT_LE(Cards.Draws, 3);
    for (const auto& [level, line] : Logs.Lines) {
        EXPECT_EQ(line.find("LoadingManager"), std::string::npos) << line;
    }
}

TEST_F(LoadingOverlayTest, UnloadingStopsTheAnimation) {
    Loading().Show();
    Loop.StepSeconds(1.0);
    // Without a recorded token the cancellation loop below would pass without checking anything.
    ASSERT_FALSE(Display.Tokens.empty());
    Loading().Hide();
    Settle();
    EXPECT_FALSE(Shown());
    for (const auto& token : Display.Tokens) EXPECT_TRUE(token.IsCancellationRequested());
    // Taken after the unload has settled, so a loop still running would show as a difference after
    // the next eight seconds.
    const int draws = Cards.Draws;
    const size_t painted = Display.Painted.size();
    Loop.StepSeconds(8.0);
    EXPECT_EQ(Cards.Draws, draws);
    EXPECT_EQ(Display.Painted.size(), painted);
}

// A turn about y leaves the height of each of the card's axes as its tilt made it: those three heights
// are the card's own x and z tilt, whatever its turn.
TEST_F(LoadingOverlayTest, TheCardsKeepTheirOwnTiltWhileTheyTurn) {
    struct Case {
        const char* Card;
        Vector3 Tilt;
    };
    const std::vector<Case> cases = {{"FirstCard", {12, 0, -7}}, {"SecondCard", {0, 0, 15}}, {"ThirdCard", {-20, 0, 0}}};
    // Takes the y component of each rotated axis, which a turn about y cannot change. A tilt of
    // {0, 0, 15} gives right 0.259, up 0.966 and forward 0, whether the card is turned by 0 or 180
    // degrees.
    auto heights = [](Quaternion rotation) {
        return Vector3((rotation * Vector3::Right()).y, (rotation * Vector3::Up()).y, (rotation * Vector3::Forward()).y);
    };
    Loading().Show();
    // Shown is tested first because Part looks inside the loaded scene.
    ASSERT_TRUE(Loop.RunUntil([&] { return Shown() && !Part("Animated/ThirdCard/CardDisplayer").ActiveSelf(); }, 60));
    // Tilted while face down, as the scene could have set them.
    for (const Case& c : cases) Part("Animated/" + std::string(c.Card)).GetTransform().SetLocalEulerAngles({c.Tilt.x, 180, c.Tilt.z});
    bool faceSeen = false, backSeenAgain = false;
    // A whole cycle: three reveals, then three turns back.
    for (int frame = 0; frame < 300; ++frame) {
        Loop.Step();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Card);
            const Transform& card = Part("Animated/" + std::string(c.Card)).GetTransform();
            const Vector3 expected = heights(Quaternion::Euler(c.Tilt));
            const Vector3 actual = heights(card.LocalRotation());
            // ASSERT ends the test at the first bad frame, where EXPECT could report up to 2700
            // failures (300 frames, three cards, three axes). The trace above names the card.
            ASSERT_NEAR(actual.x, expected.x, 1e-4f) << "frame " << frame;
            ASSERT_NEAR(actual.y, expected.y, 1e-4f) << "frame " << frame;
            ASSERT_NEAR(actual.z, expected.z, 1e-4f) << "frame " << frame;
        }
        const bool faceUp = Part("Animated/FirstCard/CardDisplayer").ActiveSelf();
        // The cards start face down, so a back counts only after a face has been seen; otherwise
        // the first frame would satisfy it.
        backSeenAgain = backSeenAgain || (faceSeen && !faceUp);
        faceSeen = faceSeen || faceUp;
    }
    EXPECT_TRUE(faceSeen);
    EXPECT_TRUE(backSeenAgain);
}

}  // namespace
