/*
 * Runs whole chest and booster openings against a real loaded scene, stepping the loop through
 * simulated time and checking what each moment leaves behind. A run starts at the animation
 * service, which plays the chest, then the booster timeline, which lets the cards out; the tests
 * watch recorded sounds, materials, transforms, live cards and log lines. Most tests call Boot()
 * first, as the scene lookups need the loaded scene. Cards outlive their run, so a test that
 * starts several runs clears them in between. The second fixture turns on editor mode and binds a
 * chest library before Boot(), which gives the scene its tester.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoosterWorld.h"
#include "duel/scene/helpers/CardDisplayer3D.h"
#include "inventory/opening/BoosterAnimationLibrary.h"
#include "inventory/opening/ChestAnimationController.h"
#include "inventory/booster/BoosterAnimationTester.h"
#include "platform/app/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Random.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PlayableDirector.h"
#include "platform/render/Renderer.h"

using namespace VMR;
using namespace VMR::Platform;

namespace {

// Compares axis by axis with an absolute tolerance. Angles are not wrapped, so 180 and -180 count
// as different.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Looks scene objects up on each call instead of keeping them, because an unload and reload
// replaces them.
class BoosterAnimationTest : public Tests::Overlays::BoosterWorld {
protected:
    // Reseeds the shared generator so that random draws repeat from run to run, whichever tests
    // came before. Boot() is left to each test, since some have to bind or set things before the
    // container starts.
    void SetUp() override { Random::InitState(7); }

    GameObject& Booster() { return Get(SCENE, "BoosterAnimation/Booster"); }
    GameObject& SkipButton() { return Get(SCENE, "BoosterCanvas/SkipButton"); }
    // The part that moves. ChestStart and ChestEnd are separate marker objects, so their world
    // positions stay usable as references while this one travels.
    Transform& ChestRoot() { return Get(SCENE, "BoosterAnimation/Chest/ChestAndBase").GetTransform(); }
    Vector3 ChestStart() { return Get(SCENE, "BoosterAnimation/Chest/ChestStart").GetTransform().Position(); }
    PlayableDirector& BoosterTimeline() {
        return *Get(SCENE, "BoosterAnimation/BoosterTimeline").GetComponent<PlayableDirector>();
    }
    // Matches a part of the line, but the level has to be exactly the one asked for.
    bool Logged(LogLevel level, const std::string& text) {
        for (const auto& [at, line] : Logs.Lines)
            if (at == level && line.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(BoosterAnimationTest, AChestRunPlaysTheChestThenTheBoosterAndEndsAfterItsTimeline) {
    Boot();
    Animation().RunBoosterAnimation(Chest(), 3);
    // Running is reported as soon as the call returns, before a frame has passed; the skip button
    // is checked only after one step.
    EXPECT_TRUE(Animation().IsAnimationRunning());
    Loop.Step();
    EXPECT_TRUE(SkipButton().ActiveSelf());
    // The chest's own look, and its sound at the start of its timeline.
    auto& neon = *Get(SCENE, "BoosterAnimation/Chest/ChestAndBase/LeftNeon").GetComponent<MeshRenderer>();
    EXPECT_EQ(neon.GetMaterials()[0]->GetColor("_EmissionColor"), Color(0.2f, 0.9f, 1.0f, 1.0f));
    // Compares the whole list, so a door sound played too early would fail here as well.
    EXPECT_EQ(Sounds.Keys, std::vector<std::string>{"sfx-chest-start-animation"});
    auto& backdrop = *Get(SCENE, "BoosterAnimation/Background").GetComponent<MeshRenderer>();
    EXPECT_EQ(backdrop.GetMaterials()[0]->GetColor("_BackgroundColor"), Color(0.1f, 0.3f, 0.8f, 1.0f));

    // Risen by 1 s, at its end pose by 2.5 s, the doors then open in particles.
    Loop.StepSeconds(1.0);
    ExpectNear(ChestRoot().Position(), ChestStart(), 0.5f);
    // Brings the clock to 2.55 s after the first step, just past the 2.5 s at which the chest
    // reaches its end pose.
    Loop.StepSeconds(1.55);
    ExpectNear(ChestRoot().Position(), Get(SCENE, "BoosterAnimation/Chest/ChestEnd").GetTransform().Position(), 0.5f);
    EXPECT_TRUE(Get(SCENE, "BoosterAnimation/Chest/ChestAndBase/DoorParticles").GetComponent<ParticleSystem>()->IsPlaying());
    Loop.StepSeconds(0.3);
    // By about 2.85 s both door sounds have followed the start sound, in this order and once each.
    EXPECT_EQ(Sounds.Keys, (std::vector<std::string>{"sfx-chest-start-animation", "sfx-chest-doors-open",
                                                     "sfx-chest-doors-particles"}));
    EXPECT_TRUE(BoosterTimeline().IsPlaying());

    // The booster's looks are set as its part starts.
    auto& booster = *Booster().GetComponent<MeshRenderer>();
    EXPECT_EQ(booster.GetMaterials()[0]->GetTexture("_MainTexture"), Library._boosterAnimations[0].BoosterTexture);
    EXPECT_EQ(booster.GetMaterials()[1]->GetColor("_Color"), Color(1.5f, 1.5f, 1.5f, 1.0f));
    auto& opening = *Get(SCENE, "BoosterAnimation/OpeningParticles").GetComponent<ParticleSystem>();
    // The colour set as ParticlesColor in Look(), read from the particles' first custom data
    // stream rather than from their start colour.
    EXPECT_EQ(opening.CustomData.GetColor(ParticleSystemCustomData::Custom1).Evaluate(0.0f), Color(0.4f, 0.8f, 1.0f, 1.0f));
    // Red, green and blue equal the look's GodRaysColor, but its alpha of 0.3 is not carried over:
    // the explosion is expected opaque.
    EXPECT_EQ(Get(SCENE, "BoosterAnimation/TrailExplosion").GetComponent<ParticleSystem>()->Main.StartColor,
              Color(1.0f, 0.9f, 0.6f, 1.0f));
    EXPECT_TRUE(Logged(LogLevel::Info, "Set booster texture"));

    // The timeline (2 s) lets the cards out at 1.5 s; the run ends 1 s after it, cards landed or not.
    RunUntilCardsOut(120);
    EXPECT_EQ(LiveCards(), 3);
    EXPECT_TRUE(Animation().IsAnimationRunning());
    // The timeline is checked right after the run ends, to show that the run does not finish while
    // it still plays.
    ASSERT_TRUE(Loop.RunUntil([&] { return !Animation().IsAnimationRunning(); }, 120));
    EXPECT_FALSE(BoosterTimeline().IsPlaying());
    // Cards stay after the run.
    EXPECT_EQ(LiveCards(), 3);
    for (const auto& card : SceneManager().CurrentCardInstances()) EXPECT_TRUE(card->ActiveInHierarchy());
}

// Both limits are tried on each side: 0 and -3 are raised to 1, 41 is cut to 40, while 1 and 40
// pass unchanged.
TEST_F(BoosterAnimationTest, CardCountIsKeptBetweenOneAndForty) {
    Boot();
    struct Case {
        int Asked;
        int Shown;
    };
    for (const Case c : {Case{0, 1}, Case{-3, 1}, Case{1, 1}, Case{40, 40}, Case{41, 40}}) {
        SCOPED_TRACE(c.Asked);
        // Needed before each run: the previous case's cards are still there, and
        // RunUntilCardsOut() would return at once on a list that is not empty.
        SceneManager().DestroyCards();
        Animation().RunBoosterAnimation(Chest(), c.Asked);
        RunUntilCardsOut();
        EXPECT_EQ(LiveCards(), c.Shown);
        // Lets the run finish so that the next case does not start on top of it.
        ASSERT_TRUE(Loop.RunUntil([&] { return !Animation().IsAnimationRunning(); }, 200));
    }
}

// Covers the three landing cases: a lone card, a few cards that land together, and a count large
// enough for a real flight.
TEST_F(BoosterAnimationTest, CardsLandByTheirCountWithADropSoundEach) {
    Boot();
    // The landing times follow from the flight: 0.25 s is the 0.2 s opening step plus a margin of
    // 0.05 s, and sixteen cards add 2 s of flight, which gives 2.25 s.
    struct Case {
        int Cards;
        double Landing;  // after the cards are out
        int Sounds;
    };
    // Under 8 cards the flight takes no time: they land at once, one card with a sound, more without.
    for (const Case c : {Case{5, 0.25, 0}, Case{1, 0.25, 1}, Case{16, 2.25, 16}}) {
        SCOPED_TRACE(c.Cards);
        SceneManager().DestroyCards();
        // The recorder adds up over the whole test, so without this the drops of earlier cases
        // would be counted again.
        Sounds.Keys.clear();
        Animation().RunBoosterAnimation(Chest(), c.Cards);
        RunUntilCardsOut();
        Loop.StepSeconds(c.Landing);
        EXPECT_EQ(Sounds.Count(DROP), c.Sounds);
        const auto& cards = SceneManager().CurrentCardInstances();
        // Stops the test on a wrong count, so the loop below checks exactly the cards that were
        // asked for.
        ASSERT_EQ(static_cast<int>(cards.size()), c.Cards);
        for (size_t i = 0; i < cards.size(); ++i) {
            SCOPED_TRACE(i);
            // Alternating between the two paths, each ending face down.
            ExpectNear(cards[i]->GetTransform().Position(), PathEnd(static_cast<int>(i % 2)));
            // Turned half round the vertical axis. The tolerance is in degrees here, hence wider
            // than the one for positions.
            ExpectNear(cards[i]->GetTransform().EulerAngles(), {0, 180, 0}, 0.05f);
        }
        ASSERT_TRUE(Loop.RunUntil([&] { return !Animation().IsAnimationRunning(); }, 200));
    }
}

// Follows the drop sounds over time: none at 0.2 s, some at 0.6 s, more at 1.6 s, all sixteen at
// 2.3 s. The bounds in between are loose, so the test fixes the staggering and not the exact
// moment of each landing.
TEST_F(BoosterAnimationTest, SixteenCardsFlyForTwoSecondsEachForAFractionOfIt) {
    Boot();
    Animation().RunBoosterAnimation(Chest(), 16);
    RunUntilCardsOut();
    // The opening step (0.2 s) brings them all above the booster before any flies.
    Loop.StepSeconds(0.2);
    EXPECT_EQ(Sounds.Count(DROP), 0);
    Loop.StepSeconds(0.4);
    const int early = Sounds.Count(DROP);
    // At 0.6 s the flight has used 0.4 s of its 2 s, so at least one card but fewer than half
    // should be down.
    EXPECT_GE(early, 1);
    EXPECT_LT(early, 8);
    Loop.StepSeconds(1.0);
    const int middle = Sounds.Count(DROP);
    EXPECT_GT(middle, early);
    EXPECT_LT(middle, 16);
    // Total 2.3 s, which is 0.1 s past the end of the opening step and the flight together (0.2 +
    // 2 s).
    Loop.StepSeconds(0.7);
    EXPECT_EQ(Sounds.Count(DROP), 16);
    // A card mid-flight is neither at the start nor at its end.
    Loop.StepSeconds(0.5);
    EXPECT_EQ(Sounds.Count(DROP), 16);
}

// Uses 24 cards so that one second after they come out some have landed and others are still
// flying.
TEST_F(BoosterAnimationTest, ASkipMidFlightClearsTheCardsRewindsTheBoosterAndEndsTheRun) {
    Boot();
    Animation().RunBoosterAnimation(Chest(), 24);
    RunUntilCardsOut();
    Loop.StepSeconds(1.0);
    // These two checks prove the skip falls mid-flight; with no drops or all 24 the rest of the
    // test would show nothing.
    ASSERT_GT(Sounds.Count(DROP), 0);
    ASSERT_LT(Sounds.Count(DROP), 24);
    // Kept so that a drop sound arriving after the skip can be told from those before it.
    const int dropsAtSkip = Sounds.Count(DROP);

    Tap(SkipButton());
    EXPECT_FALSE(Animation().IsAnimationRunning());
    EXPECT_FALSE(SkipButton().ActiveSelf());
    EXPECT_TRUE(SceneManager().CurrentCardInstances().empty());
    // The booster's first pose, shown again; the chest hidden below its start, turned, doors shut.
    EXPECT_TRUE(Booster().ActiveSelf());
    ExpectNear(Booster().GetTransform().LocalPosition(), {0, -14, 14});
    EXPECT_FALSE(BoosterTimeline().IsPlaying());
    EXPECT_EQ(BoosterTimeline().Time(), 0.0);
    // The hidden chest is parked 300 units straight below its start marker, so the next run has to
    // bring it back up.
    ExpectNear(ChestRoot().Position(), ChestStart() - Vector3::Up() * 300.0f);
    EXPECT_NEAR(ChestRoot().LocalEulerAngles().y, 21.0f, 1e-2f);
    // A second is enough for further cards to land if the flight were still going, and gives
    // destroyed objects time to leave the scene.
    Loop.StepSeconds(1.0);
    // Nothing flies on, and the destroyed copies are gone from the scene.
    EXPECT_EQ(Sounds.Count(DROP), dropsAtSkip);
    int copies = 0;
    // Searches the hierarchy itself, since the manager's emptied list would not reveal copies left
    // behind. CardTemplate sits in the same group and is no copy, so its name is excluded.
    for (auto* card : Get(SCENE, "BoosterAnimation/Cards").GetComponentsInChildren<Core::Scenes::Main::Play::Root::Helpers::CardDisplayer3D>(true))
        copies += card->GetGameObject().Name() != "CardTemplate";
    EXPECT_EQ(copies, 0);
    EXPECT_FALSE(Animation().IsAnimationRunning());

    // The scene is ready for the next run.
    Animation().RunBoosterAnimation(Chest(), 2);
    // Waits on a list the skip has emptied, so the cards found here belong to the new run.
    RunUntilCardsOut();
    EXPECT_EQ(LiveCards(), 2);
}

// The skip comes at 0.5 s, while the chest is still rising and before the booster timeline has
// started.
TEST_F(BoosterAnimationTest, ASkipDuringTheChestEndsTheRunWithoutItsBooster) {
    Boot();
    Animation().RunBoosterAnimation(Chest(), 5);
    Loop.StepSeconds(0.5);
    Tap(SkipButton());
    EXPECT_FALSE(Animation().IsAnimationRunning());
    // Reaches 4.5 s in all, well past the point where an unskipped run starts its booster.
    Loop.StepSeconds(4.0);
    EXPECT_FALSE(BoosterTimeline().IsPlaying());
    // The play count is the stronger check: a timeline that had started and finished meanwhile
    // would also report that it is not playing.
    EXPECT_EQ(BoosterTimeline().PlayCount(), 0);
    EXPECT_TRUE(SceneManager().CurrentCardInstances().empty());
    ExpectNear(ChestRoot().Position(), ChestStart() - Vector3::Up() * 300.0f, 0.5f);
}

// Only the booster key is unknown; the chest parameters are complete. The missing booster is
// logged as an error, and the run still ends by itself instead of hanging.
TEST_F(BoosterAnimationTest, AnUnknownBoosterKeyPlaysTheChestAndCompletesTheRun) {
    Boot();
    Animation().RunBoosterAnimation(Chest("no-such-booster"), 5);
    Loop.StepSeconds(2.0);
    // Still running at 2 s: the missing booster does not cut the chest short.
    EXPECT_TRUE(Animation().IsAnimationRunning());
    ASSERT_TRUE(Loop.RunUntil([&] { return !Animation().IsAnimationRunning(); }, 120));
    EXPECT_TRUE(Logged(LogLevel::Error, "no-such-booster"));
    EXPECT_EQ(BoosterTimeline().PlayCount(), 0);
    EXPECT_TRUE(SceneManager().CurrentCardInstances().empty());
    // The last of the chest's three sounds, so the chest played through to its doors.
    EXPECT_EQ(Sounds.Count("sfx-chest-doors-particles"), 1);
}

TEST_F(BoosterAnimationTest, UnknownSoundKeysPlayNothingAndTheCardBackIsTheLooks) {
    Boot();
    SceneManager().OnSoundAnimationEvent("start");
    EXPECT_EQ(Sounds.Keys, std::vector<std::string>{""});
    Animation().RunBoosterAnimation(Chest(), 2);
    RunUntilCardsOut();
    SceneManager().OnSoundAnimationEvent("unknown");
    // Looks at the last entry only, because the run has added the chest's sounds to the list
    // before it.
    EXPECT_EQ(Sounds.Keys.back(), "");
    // The copies share the template's back face, which shows the booster's card back.
    for (const auto& card : SceneManager().CurrentCardInstances()) {
        auto* back = card->GetTransform().Find("Body/Back")->GetGameObject().GetComponent<MeshRenderer>();
        EXPECT_EQ(back->SharedMaterial()->GetTexture("_BaseMap"), Library._boosterAnimations[0].CardBackTexture);
    }
}

// Takes the service through load, unload in the middle of a run, a run without a scene, and a
// second load.
TEST_F(BoosterAnimationTest, UnloadingTheSceneLetsTheNextLoadWaitForItsNewManager) {
    Boot();
    // Loaded already: nothing happens.
    auto again = Animation().LoadSceneAsync();
    // Checked without stepping the loop: a load of a scene already there completes at once.
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_TRUE(Animation().IsReady());
    Animation().RunBoosterAnimation(Chest(), 3);
    Loop.StepSeconds(0.5);
    auto unload = Animation().UnloadSceneAsync();
    ASSERT_TRUE(Loop.RunUntil([&] { return unload.IsCompleted(); }, 300));
    EXPECT_FALSE(Animation().IsReady());
    // SceneManager() must not be used from here until the reload, as it goes through the scene
    // that is now gone.
    EXPECT_EQ(World.World.Scenes().GetSceneByName(SCENE), nullptr);
    // The run whose scene went ends, and a run now waits 3 s for a scene that does not come.
    Loop.StepSeconds(1.0);
    Animation().RunBoosterAnimation(Chest(), 3);
    // The 3 s wait plus 0.2 s of margin, after which the run gives up and logs its error.
    Loop.StepSeconds(3.2);
    EXPECT_FALSE(Animation().IsAnimationRunning());
    EXPECT_TRUE(Logged(LogLevel::Error, "Service initialization error"));

    auto load = Animation().LoadSceneAsync();
    ASSERT_TRUE(Loop.RunUntil([&] { return load.IsCompleted(); }, 600));
    ASSERT_TRUE(Animation().IsReady());
    Animation().RunBoosterAnimation(Chest(), 3);
    // The manager is resolved afresh on each call, so this watches the reloaded scene's cards and
    // not those of the old one.
    RunUntilCardsOut();
    EXPECT_EQ(LiveCards(), 3);
}

// While loaded, the animation's scene takes the objects created without a parent; before it goes, the
// scene that was active gets them again rather than the engine's own scene, which outlives every scene.
TEST_F(BoosterAnimationTest, TheLoadedSceneIsActiveUntilItsUnload_ThenTheSceneBeforeItIsActiveAgain) {
    Boot();
    Platform::Engine& engine = World.World;
    Platform::Scene* main = engine.Scenes().GetSceneByName(MAIN);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(&engine.ActiveScene(), &LoadedScene());
    // Creates an object without a parent to show where such objects really go, not just which
    // scene is reported as active.
    EXPECT_EQ(&engine.CreateGameObject("WhileLoaded").GetScene(), &LoadedScene());
    auto unload = Animation().UnloadSceneAsync();
    ASSERT_TRUE(Loop.RunUntil([&] { return unload.IsCompleted(); }, 300));
    EXPECT_EQ(&engine.ActiveScene(), main);
    EXPECT_EQ(&engine.CreateGameObject("AfterUnload").GetScene(), main);

    // A scene made active meanwhile keeps its place at the unload.
    auto load = Animation().LoadSceneAsync();
    ASSERT_TRUE(Loop.RunUntil([&] { return load.IsCompleted(); }, 600));
    EXPECT_EQ(&engine.ActiveScene(), &LoadedScene());
    // Takes the active place away from the animation's scene before the unload, which may hand
    // that place back only if its own scene still holds it.
    engine.SetActiveScene(engine.DefaultScene());
    auto again = Animation().UnloadSceneAsync();
    ASSERT_TRUE(Loop.RunUntil([&] { return again.IsCompleted(); }, 300));
    EXPECT_EQ(&engine.ActiveScene(), &engine.DefaultScene());
    // Leaves the main scene active for the teardown, as an ordinary unload does.
    engine.SetActiveScene(*main);
}

// Both calls wait up to READY_WAIT_SECONDS for the navigation and then complete rather than hang,
// without a scene and with one error line each.
TEST_F(BoosterAnimationTest, ANavigationNeverReadyEndsTheLoadAndTheUnloadAfterTheirWait_WithALineEach) {
    // The container never starts: the navigation never loads its setup scenes.
    World.BindShell();
    World.Container.BindInterfacesAndSelfTo<Service>().AsSingle();
    auto& service = World.Container.Resolve<Service>();
    auto load = service.LoadSceneAsync();
    // Half a second short of the limit, so a load that gave up early would be caught; the next 60
    // frames cover the rest.
    Loop.StepSeconds(Service::READY_WAIT_SECONDS - 0.5);
    EXPECT_FALSE(load.IsCompleted()) << "it waits for the navigation";
    ASSERT_TRUE(Loop.RunUntil([&] { return load.IsCompleted(); }, 60));
    EXPECT_FALSE(service.IsReady());
    EXPECT_EQ(World.World.Scenes().GetSceneByName(SCENE), nullptr);
    // Waits its full time again although no scene was loaded: the earlier timeout is not
    // remembered.
    auto unload = service.UnloadSceneAsync();
    Loop.StepSeconds(Service::READY_WAIT_SECONDS - 0.5);
    EXPECT_FALSE(unload.IsCompleted());
    ASSERT_TRUE(Loop.RunUntil([&] { return unload.IsCompleted(); }, 60));
    // Counts instead of using Logged(), which could not tell one line from two.
    int lines = 0;
    for (const auto& [level, line] : Logs.Lines) lines += level == LogLevel::Error && line.find("NavigationService never ready") != std::string::npos;
    EXPECT_EQ(lines, 2);
}

}  // namespace

namespace {

// The scene as an editor run of a build that is not live has it: with its developer tester.
class BoosterAnimationTesterTest : public BoosterAnimationTest {
protected:
    using Tester = Core::Scenes::Transition::BoosterAnimation::Logic::BoosterAnimationTester;
    // The editor flag and the chest library have to be in place before Boot(), because the flag
    // decides whether the loaded scene has a tester.
    void SetUp() override {
        BoosterAnimationTest::SetUp();
        Platform::Application::SetEditor(true);
        Chests._chestAnimations.push_back(Chest());
        World.Container.Bind<Core::Scenes::Transition::BoosterAnimation::Asset::ChestAnimationLibrary>().FromInstance(Chests);
    }
    // The flag is static and would carry over to later tests, such as the one that expects no
    // tester outside the editor.
    void TearDown() override { Platform::Application::SetEditor(false); }
    // Looks at the scene's root objects only and gives null when none of them carries the tester.
    Tester* FindTester() {
        for (GameObject* root : LoadedScene().GetRootGameObjects())
            if (auto* tester = root->GetComponent<Tester>()) return tester;
        return nullptr;
    }
    // Filled with a single chest in SetUp(), so 0 is the one valid index for RunChestAnimation().
    Core::Scenes::Transition::BoosterAnimation::Asset::ChestAnimationLibrary Chests;
};

TEST_F(BoosterAnimationTesterTest, RunsALookByItsIndexWithTenCardsByDefault_AndRefusesAnIndexOutOfTheList) {
    Boot();
    // Added after Boot(), so the tester has to see the bound library's present content. With two
    // looks, index 2 is the first one out of range.
    Library._boosterAnimations.push_back(Look("season-two-pack", {0.3f, 0.1f, 0.1f, 1.0f}, {0.1f, 0.6f, 0.1f, 1.0f}));
    Tester* tester = FindTester();
    ASSERT_NE(tester, nullptr);
    EXPECT_FALSE(tester->RunBoosterAnimation(2));
    EXPECT_FALSE(tester->RunChestAnimation(-1));
    EXPECT_TRUE(Logged(LogLevel::Error, "No booster animation at index 2"));
    ASSERT_TRUE(tester->RunBoosterAnimation(1));
    RunUntilCardsOut();
    // CardCount has not been touched yet, so this is the tester's default.
    EXPECT_EQ(LiveCards(), 10);
    auto& backdrop = *Get(SCENE, "BoosterAnimation/Background").GetComponent<MeshRenderer>();
    EXPECT_EQ(backdrop.GetMaterials()[0]->GetColor("_BackgroundColor"), Color(0.3f, 0.1f, 0.1f, 1.0f)) << "the second look";

    // Without this the ten cards of the first run would still be counted in the last check.
    SceneManager().DestroyCards();
    tester->CardCount = 3;
    ASSERT_TRUE(tester->RunChestAnimation(0));
    Loop.StepSeconds(0.5);
    Tap(SkipButton());
    // Long enough for an unskipped run to have played its chest and let its cards out, so zero
    // cards means the run was cancelled.
    Loop.StepSeconds(6.0);
    EXPECT_EQ(LiveCards(), 0) << "the skip cancelled the run before its booster";
}

// The same scene and Boot() as in the tester tests, with only the editor mode left off.
TEST_F(BoosterAnimationTest, OutsideEditorRunsTheSceneHasNoTester) {
    Boot();
    for (GameObject* root : LoadedScene().GetRootGameObjects())
        EXPECT_EQ(root->GetComponent<Core::Scenes::Transition::BoosterAnimation::Logic::BoosterAnimationTester>(), nullptr);
}

}  // namespace
