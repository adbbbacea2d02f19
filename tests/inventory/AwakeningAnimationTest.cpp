/*
 * Plays the awakening reveal on a stepped loop and checks light, gems, particles, cameras and
 * scenes at chosen moments. A card with a grade lets the sequence run by itself, while a card
 * without one leaves the overlay idle, so that tests can set the stages by hand. Tests open the
 * overlay, step the clock, then end the run by its own course, a skip, a stop or a cancellation,
 * and wait until it is gone. Two further fixtures cover a navigation that lacks the overlay and
 * the tester for editor runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "AwakeningWorld.h"
#include "inventory/awakening/AwakeningAnimationTester.h"
#include "platform/app/Application.h"
#include "platform/loop/Time.h"
#include "platform/task/CancellationToken.h"

namespace VMR::Tests::Inventory {
namespace AwakeningAnimationTesting {

using namespace Platform;
using DTO::TcgCommon::CardGrade;

class AwakeningAnimationTest : public AwakeningWorld {
protected:
    // A failed ASSERT inside Boot returns from Boot alone; the wrapper makes it end SetUp as well.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Boot()); }
    // How far gem i has come from its start point towards its slot, 0 to 1.
    float Travelled(int i) {
        // Distance covered over the whole distance, so a gem at its start gives 0 and one in its
        // slot gives 1. Start and slot must be apart, or the division has no meaning.
        const auto& parts = Gems().GetParts();
        const Vector3 start = parts.StartSlots[static_cast<size_t>(i)]->Position();
        const Vector3 slot = parts.Slots[static_cast<size_t>(i)]->Position();
        const Vector3 at = parts.Gems[static_cast<size_t>(i)]->Position();
        return Vector3::Distance(start, at) / Vector3::Distance(start, slot);
    }
    std::vector<std::string> Errors() const { return Logs.LinesAt(LogLevel::Error); }
};

TEST_F(AwakeningAnimationTest, AGradeSCardRevealsInStagesFliesFiveGemsAndEndsTheOverlay_RestoringCameraAndScene) {
    Task<> run = Open(Card(CardGrade::S));
    ASSERT_NE(Manager(), nullptr);
    const double opened = Time::TimeSinceStart();
    // Takes times counted from the opening and steps just the remainder, so the overshoot of one
    // step does not add up over the test.
    auto stepTo = [&](double since) { Loop.StepSeconds(opened + since - Time::TimeSinceStart()); };
    ASSERT_EQ(Paints.Count, 1);
    const auto& paint = Paints.Last;
    auto* displayer = Overlay()->Container()->TryResolve<Core::Services::Cards::NewCardUIDisplayer>();
    ASSERT_NE(displayer, nullptr);
    EXPECT_EQ(paint.Model, Service().CurrentModel());
    EXPECT_EQ(paint.Displayer, static_cast<Core::Services::Cards::ICardDisplayer*>(displayer));
    EXPECT_TRUE(paint.IsFull);
    // Foil and Greyscale are optionals, so this tests whether a value was passed at all: an
    // explicit false would fail here too.
    EXPECT_FALSE(paint.Foil || paint.Greyscale || paint.Skin) << "no override";
    EXPECT_TRUE(paint.SkeletonFirst);
    EXPECT_FALSE(paint.AwaitArt || paint.Progress || paint.CheckVideo || paint.BorderOverwritten);
    EXPECT_TRUE(displayer->GetGameObject().ActiveSelf()) << "shown once painted";
    EXPECT_EQ(ActiveGems(), 5);

    Loop.Step();
    EXPECT_FALSE(MainCamera->GetGameObject().ActiveSelf()) << "the overlay's camera takes over";
    EXPECT_EQ(&World.World.ActiveScene(), Overlay());

    // The checks sit 0.05 s past the end of each one-second stage, so that a frame landing
    // slightly off still finds the stage finished.
    stepTo(1.05);
    EXPECT_NEAR(Add(), -0.5f, 0.01f) << "after the first light";
    EXPECT_TRUE(Reveal().GetParts().NorrhavenParticleSystem->GetGameObject().ActiveSelf());
    stepTo(2.05);
    EXPECT_NEAR(Add(), -0.25f, 0.01f) << "after the crystals";
    EXPECT_TRUE(Reveal().GetParts().GradeParticleSystem->GetGameObject().ActiveSelf());
    // The gems' tween runs 2.5 s from 2 s in; the last gem moves from 0.64 to 0.84 of it.
    stepTo(2.0 + 0.62 * 2.5);
    // The moment is 2.0 + 0.62 * 2.5 = 3.55 s, just before the last gem leaves at 3.6 s.
    EXPECT_NEAR(Travelled(4), 0.0f, 0.01f);
    stepTo(2.0 + 0.74 * 2.5);
    // 0.74 lies halfway through the window from 0.64 to 0.84, and easing turns 0.5 into 0.25. The
    // tolerance is wide because the gem is moving and frames do not land exactly on the asked
    // time.
    EXPECT_NEAR(Travelled(4), 0.25f, 0.06f) << "eased in: a quarter of the way at half its window";
    EXPECT_NEAR(Travelled(3), 1.0f, 0.01f) << "the fourth is home by 0.68";
    stepTo(2.0 + 0.86 * 2.5);
    EXPECT_NEAR(Travelled(4), 1.0f, 0.01f);
    // The last gem lands at 0.84 of the tween, which leaves 0.16 * 2.5 = 0.4 s in which the light
    // must hold its value.
    EXPECT_NEAR(Add(), -0.25f, 0.01f) << "the tween idles for its last 0.4 s";

    // The burst from 4.5 s: the full rate at its middle, the radius closing in its second half.
    stepTo(4.75);
    // Walks the burst frame by frame, since the peak lasts a moment and a single jump could miss
    // it. The walk runs to 5.25 s, past the expected peak at 5.0 s.
    float peak = 0.0f;
    double peakAt = 0.0;
    while (Time::TimeSinceStart() < opened + 5.25) {
        Loop.Step();
        if (Center().Emission.RateOverTime > peak) {
            peak = Center().Emission.RateOverTime;
            peakAt = Time::TimeSinceStart() - opened;
        }
        // The radius starts closing at 5.0 s; stopping this check at 4.95 s keeps the first
        // shrinking frame out of it.
        if (Time::TimeSinceStart() - opened < 4.95) {
            EXPECT_NEAR(Center().Shape.Radius, 15.5f, 1e-4f);
        }
    }
    EXPECT_NEAR(peak, 5000.0f, 50.0f);
    EXPECT_NEAR(peakAt, 5.0, 0.1);
    // The burst is over by now, yet the overlay must still stand and the call still be pending.
    stepTo(5.6);
    EXPECT_NEAR(Add(), 0.0f, 1e-4f);
    EXPECT_NEAR(Center().Emission.RateOverTime, 0.0f, 1e-3f);
    EXPECT_NEAR(Center().Shape.Radius, 0.0f, 1e-4f);
    EXPECT_NE(Overlay(), nullptr) << "half a second more before the end";
    EXPECT_FALSE(run.IsCompleted());

    ASSERT_TRUE(Loop.RunUntil([&] { return run.IsCompleted(); }, 40));
    EXPECT_TRUE(run.IsSucceeded());
    // A lower bound only: the steps that close the overlay may add time after the sequence.
    EXPECT_GE(Time::TimeSinceStart() - opened, 6.0);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_TRUE(MainCamera->GetGameObject().ActiveSelf());
    EXPECT_EQ(World.World.ActiveScene().Name(), "InitScene");
    EXPECT_EQ(Service().CurrentModel()->IAN, "awakened") << "the last card stays";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(AwakeningAnimationTest, TheGradeSetsHowManyGemsFly_TheOthersStayHidden) {
    struct Case {
        CardGrade Grade;
        int Gems;
    };
    // Unknown is the lowest case and still flies one gem, so a graded card is never without any.
    for (const Case& c : {Case{CardGrade::S, 5}, Case{CardGrade::A, 4}, Case{CardGrade::B, 3}, Case{CardGrade::C, 2},
                          Case{CardGrade::Unknown, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.Grade));
        EXPECT_EQ(AwakeningAnimationManager::GetGemCountFromGrade(c.Grade), c.Gems);
        Task<> run = Open(Card(c.Grade));
        ASSERT_NE(Manager(), nullptr);
        EXPECT_EQ(ActiveGems(), c.Gems);
        // Past both first stages and the gems' own 0.5 s each: every flying gem sits in its slot.
        Loop.StepSeconds(2.0 + 0.5 * c.Gems + 0.1);
        EXPECT_EQ(ActiveGems(), c.Gems);
        for (int i = 0; i < c.Gems; ++i) EXPECT_NEAR(Travelled(i), 1.0f, 0.01f) << "gem " << i;
        for (int i = c.Gems; i < GemsController::GEM_COUNT; ++i) EXPECT_NEAR(Travelled(i), 0.0f, 0.01f) << "hidden gem " << i;
        Skip();
        // The overlay must be gone before the next grade: Open waits for a manager, and one left
        // from this round would satisfy it at once.
        ASSERT_TRUE(Loop.RunUntil([&] { return run.IsCompleted() && !Overlay(); }, 10));
    }
}

TEST_F(AwakeningAnimationTest, EachGemFliesInItsOwnStaggeredWindowEasedIn) {
    Task<> run = Open(Card(std::nullopt));
    ASSERT_NE(Manager(), nullptr);
    struct Case {
        int Count;
        float Time;
        int Gem;
        float Travelled;
    };
    // Each window is 1/count of the tween wide, and the windows overlap. With five gems the first
    // flies from 0 to 0.2; with two gems the second leaves at 0.25 and is halfway through its
    // window at 0.5, so it has come a quarter of the way. A single gem uses the whole tween.
    for (const Case& c : {Case{5, 0.64f, 4, 0.0f}, Case{5, 0.74f, 4, 0.25f}, Case{5, 0.84f, 4, 1.0f}, Case{5, 0.1f, 0, 0.25f},
                          Case{5, 0.2f, 0, 1.0f}, Case{2, 0.25f, 1, 0.0f}, Case{2, 0.5f, 1, 0.25f}, Case{1, 0.5f, 0, 0.25f},
                          Case{1, 1.0f, 0, 1.0f}}) {
        SCOPED_TRACE(std::to_string(c.Count) + " gems at " + std::to_string(c.Time));
        // Puts the gems back before each case, so no case depends on where the one before left
        // them.
        Gems().SetGemsPositionToStart(c.Count);
        Gems().SetGemsAnimationNormalizedTime(c.Time, c.Count);
        EXPECT_NEAR(Travelled(c.Gem), c.Travelled, 1e-3f);
        for (int i = c.Count; i < GemsController::GEM_COUNT; ++i) {
            EXPECT_FALSE(Gems().GetParts().Gems[static_cast<size_t>(i)]->GetGameObject().ActiveSelf());
            EXPECT_NEAR(Travelled(i), 0.0f, 1e-4f) << "beyond the count nothing moves";
        }
    }
    Skip();
    ASSERT_TRUE(Loop.RunUntil([&] { return run.IsCompleted(); }, 10));
}

TEST_F(AwakeningAnimationTest, TheRevealStagesSetTheirEffectsAndAddOnEveryMaterial) {
    // Without a grade the sequence stops at once, leaving the stages to the test.
    Task<> run = Open(Card(std::nullopt));
    ASSERT_NE(Manager(), nullptr);
    auto& reveal = Reveal();
    // With a single material the check on all of them below would prove nothing more than one on
    // the first.
    ASSERT_GE(reveal.GetParts().MeshRenderer->SharedMaterials().size(), 2u);
    auto active = [](const Handle<ParticleSystem>& effect) { return effect->GetGameObject().ActiveSelf(); };
    struct Case {
        std::string Name;
        std::function<void()> Apply;
        float Add;
        bool Norrhaven, Grade;
        float Rate, Radius;
    };
    // The rows run in order on one reveal, and each expects what the rows before it left behind.
    // "crystals at 0" therefore still has the first light on and the radius at 0 from the finished
    // burst. The stages share one light scale: -1 to -0.5, then to -0.25, then to 0, so the burst
    // at 0.25 gives -0.25 + 0.25 * 0.25 = -0.1875. A time past 1 counts as 1.
    const std::vector<Case> cases{
        {"reset", [&] { reveal.ResetReveal(); }, -1.0f, false, false, 0.0f, 15.5f},
        {"first light at 0", [&] { reveal.SetNorrhavenRevealNormalizedTime(0.0f); }, -1.0f, false, false, 0.0f, 15.5f},
        {"first light at 0.5", [&] { reveal.SetNorrhavenRevealNormalizedTime(0.5f); }, -0.75f, true, false, 0.0f, 15.5f},
        {"first light past 1", [&] { reveal.SetNorrhavenRevealNormalizedTime(1.5f); }, -0.5f, true, false, 0.0f, 15.5f},
        {"crystals at 1", [&] { reveal.SetCrystalsRevealNormalizedTime(1.0f); }, -0.25f, true, true, 0.0f, 15.5f},
        {"burst at 0.25", [&] { reveal.SetFinalCardRevealNormalizedTime(0.25f); }, -0.1875f, true, true, 2500.0f, 15.5f},
        {"burst at 0.5", [&] { reveal.SetFinalCardRevealNormalizedTime(0.5f); }, -0.125f, true, true, 5000.0f, 15.5f},
        {"burst at 0.75", [&] { reveal.SetFinalCardRevealNormalizedTime(0.75f); }, -0.0625f, true, true, 2500.0f, 7.75f},
        {"burst at 1", [&] { reveal.SetFinalCardRevealNormalizedTime(1.0f); }, 0.0f, true, true, 0.0f, 0.0f},
        {"crystals at 0", [&] { reveal.SetCrystalsRevealNormalizedTime(0.0f); }, -0.5f, true, false, 0.0f, 0.0f},
        {"reset again", [&] { reveal.ResetReveal(); }, -1.0f, false, false, 0.0f, 15.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Apply();
        for (const auto& material : reveal.GetParts().MeshRenderer->SharedMaterials())
            EXPECT_NEAR(material->GetFloat(CardRevealController::ADD_PROPERTY), c.Add, 1e-5f);
        EXPECT_EQ(active(reveal.GetParts().NorrhavenParticleSystem), c.Norrhaven);
        EXPECT_EQ(active(reveal.GetParts().GradeParticleSystem), c.Grade);
        // The rate climbs to 5000 at half of the burst and falls back to 0, while the radius holds
        // at 15.5 until half and then shrinks: at 0.75 half of it is left, 7.75.
        EXPECT_NEAR(Center().Emission.RateOverTime, c.Rate, 0.5f);
        EXPECT_NEAR(Center().Shape.Radius, c.Radius, 1e-4f);
    }
    Skip();
    ASSERT_TRUE(Loop.RunUntil([&] { return run.IsCompleted(); }, 10));
}

TEST_F(AwakeningAnimationTest, ASkipAtAnyStageEndsTheOverlayWithinAFrame_AndNothingRunsAfter) {
    // One moment in each phase: first light, crystals, flying gems, burst and the pause before the
    // end.
    for (double at : {0.3, 1.5, 3.0, 4.9, 5.7}) {
        SCOPED_TRACE(at);
        Task<> run = Open(Card(CardGrade::S));
        ASSERT_NE(Manager(), nullptr);
        Loop.StepSeconds(at);
        Skip();
        Loop.Step();
        EXPECT_TRUE(Service().IsEnding());
        ASSERT_TRUE(Loop.RunUntil([&] { return run.IsCompleted(); }, 4)) << "removed at once";
        EXPECT_EQ(Overlay(), nullptr);
        EXPECT_TRUE(MainCamera->GetGameObject().ActiveSelf());
        EXPECT_EQ(World.World.ActiveScene().Name(), "InitScene");
        // Longer than the whole sequence of about 6 s, so any stage still scheduled would come due
        // here and show up in the error log.
        Loop.StepSeconds(7.0);
        EXPECT_TRUE(Errors().empty()) << "the stopped sequence touches nothing";
    }
}

TEST_F(AwakeningAnimationTest, ACardWithoutGradeIsNotPainted_TheOverlayWaitsForTheCallersCancellation) {
    CancellationTokenSource source;
    Task<> run = Open(Card(std::nullopt), source.Token());
    ASSERT_NE(Manager(), nullptr);
    // A graded reveal would have ended by itself well within 10 s, so an overlay still standing
    // shows that it waits for the caller.
    Loop.StepSeconds(10.0);
    EXPECT_EQ(Paints.Count, 0);
    EXPECT_NEAR(Add(), -1.0f, 1e-5f);
    EXPECT_NE(Overlay(), nullptr);
    EXPECT_FALSE(run.IsCompleted());
    source.Cancel();
    ASSERT_TRUE(Loop.RunUntil([&] { return run.IsCompleted(); }, 4));
    EXPECT_TRUE(run.IsSucceeded()) << "a cancellation ends the call normally";
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_TRUE(MainCamera->GetGameObject().ActiveSelf());
}

TEST_F(AwakeningAnimationTest, StopAnimationEndsARunningReveal_ACancelledCallerStopsItsSequence) {
    Task<> first = Open(Card(CardGrade::B));
    // Stops the run in its second stage, with the crystals under way.
    Loop.StepSeconds(1.2);
    Service().StopAnimation();
    ASSERT_TRUE(Loop.RunUntil([&] { return first.IsCompleted(); }, 4));
    EXPECT_EQ(Overlay(), nullptr);

    CancellationTokenSource source;
    Task<> second = Open(Card(CardGrade::B), source.Token());
    ASSERT_NE(Manager(), nullptr);
    // The stop of the first run must not carry over, or the second would end as soon as it began.
    EXPECT_FALSE(Service().IsEnding()) << "each run starts afresh";
    // Grade B flies three gems for 1.5 s from 2.0 s on, so the cancellation falls in mid-flight.
    Loop.StepSeconds(2.5);
    source.Cancel();
    ASSERT_TRUE(Loop.RunUntil([&] { return second.IsCompleted(); }, 4));
    EXPECT_EQ(Overlay(), nullptr);
    Loop.StepSeconds(5.0);
    EXPECT_TRUE(Errors().empty());
}

// The navigation of this world has no such overlay.
class AwakeningWithoutOverlayTest : public ::testing::Test {
protected:
    // Loop comes before Shell because Shell is built with it and is destroyed first.
    TestLoop Loop;
    LogCapture Logs;
    NavigationWorld Shell{Loop, {"InitScene"}};
};

TEST_F(AwakeningWithoutOverlayTest, AnOverlayTheNavigationDoesNotHoldEndsTheCall) {
    // The service is bound, but the overlay's scene is not registered as AwakeningWorld does it,
    // so the load has to fail.
    Shell.Container.Bind<AwakeningWorld::AwakeningAnimationService>().AsSingle();
    Shell.Start("InitScene");
    auto& service = Shell.Container.Resolve<AwakeningWorld::AwakeningAnimationService>();
    Task<> run = service.RunAnimation(AwakeningWorld::Card(CardGrade::A), {});
    // The token is empty and there is no skip button to press, so the failed load itself has to
    // complete the call.
    ASSERT_TRUE(Loop.RunUntil([&] { return run.IsCompleted(); }, 120)) << "nothing would ever end it";
    EXPECT_FALSE(Shell.Nav().IsTransitionSceneLoaded(AwakeningWorld::SCENE));
    ASSERT_FALSE(Logs.LinesAt(LogLevel::Error).empty());
    EXPECT_EQ(Logs.LinesAt(LogLevel::Error).back(),
              "AwakeningAnimationService | The awakening overlay could not be shown: The scene AwakeningAnimationScene could not be loaded");
}

class AwakeningTesterTest : public AwakeningAnimationTest {
protected:
    // The editor flag is static and outlives the test, so it is put back for whichever test runs
    // next in the process.
    void TearDown() override { Application::SetEditor(false); }
    using Tester = Core::Scenes::Transition::AwakeningAnimations::AwakeningAnimationTester;
    // Each call makes a new object, so the refused attempt and the accepted one do not share a
    // holder.
    GameObject& Holder() { return GameObject::Create("ItemDetails"); }
};

TEST_F(AwakeningTesterTest, OnlyEditorRunsHaveTheTester_ItRevealsTheShownCardAndStopsIt) {
    Application::SetEditor(false);
    EXPECT_FALSE(Tester::IsAllowed());
    EXPECT_EQ(Tester::AddTo(Holder()), nullptr);

    Application::SetEditor(true);
    ASSERT_TRUE(Tester::IsAllowed());
    Tester* tester = Tester::AddTo(Holder());
    ASSERT_NE(tester, nullptr);
    // The service is handed over by the test itself, and before the first run.
    tester->Construct(Service());
    EXPECT_FALSE(tester->RunAnimation()) << "no card shown";
    // Compares the whole list, so the refusal must log this one line and nothing else.
    EXPECT_EQ(Errors(), std::vector<std::string>{"AwakeningAnimationTester | No card to reveal"});

    tester->CurrentCard = Card(CardGrade::C);
    ASSERT_TRUE(tester->RunAnimation());
    ASSERT_TRUE(Loop.RunUntil([&] { return Manager() != nullptr; }, 60));
    // Both are shared pointers, so equality means the very same card and not a copy of it.
    EXPECT_EQ(Service().CurrentModel(), tester->CurrentCard);
    EXPECT_EQ(ActiveGems(), 2);
    tester->StopAnimation();
    ASSERT_TRUE(Loop.RunUntil([&] { return Overlay() == nullptr; }, 10));

    ASSERT_TRUE(tester->RunAnimation());
    ASSERT_TRUE(Loop.RunUntil([&] { return Manager() != nullptr; }, 60));
    // Here nobody calls StopAnimation: removing the object that holds the tester has to end the
    // overlay.
    Platform::Destroy(tester->GetGameObject());
    ASSERT_TRUE(Loop.RunUntil([&] { return Overlay() == nullptr; }, 10)) << "its run ends with it";
}

}  // namespace AwakeningAnimationTesting
}  // namespace VMR::Tests::Inventory
