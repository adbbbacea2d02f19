/*
 * Runs the duel's root scene on a real frame loop and navigation, and checks which scenes load and
 * when, what the root's container resolves, and how the loading copes with an unload, an end step
 * or an editor run. The scene tests share one fixture and one order of calls: Start() registers
 * the scenes and starts the container, PushRoot() opens the root, then frames are stepped until a
 * condition holds or a frame limit runs out. Loaded and LoadFrames log the scene loads after
 * Start(), while Journal shows which replayed messages came through. The closing test needs no
 * scene and touches just the application's editor flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayRootWorld.h"
#include "duel/board/world/helpers/PlayAssetsService.h"
#include "duel/scene/gameplay/PlayActionsApplier.h"
#include "duel/scene/gameplay/PlayActionsEnricher.h"
#include "duel/scene/helpers/PlayCoordinatesService.h"
#include "duel/scene/helpers/PlayDelayService.h"
#include "duel/scene/helpers/PlayInputService.h"
#include "duel/scene/helpers/PlayLightsService.h"
#include "duel/scene/root/logic/PlayMockManager.h"
#include "duel/scene/root/logic/PlayNavigationManager.h"
#include "duel/scene/services/PlayAffinitiesService.h"
#include "duel/scene/services/PlayBlastService.h"
#include "duel/scene/services/PlayBoardService.h"
#include "duel/scene/services/PlayFieldService.h"
#include "duel/scene/services/PlayGraveyardService.h"
#include "duel/scene/services/PlayHandService.h"
#include "duel/scene/services/PlayParticipantsService.h"
#include "duel/scene/services/PlayRuneService.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "duel/scene/services/PlayTotemsService.h"
#include "duel/scene/supplement/PlaySupplementsApplier.h"
#include "duel/scene/supplement/services/PlayCapturePreviewService.h"
#include "duel/scene/supplement/services/PlayEmoteService.h"
#include "duel/scene/ui/PlayCardDetailsService.h"
#include "duel/scene/ui/PlayUiService.h"
#include "platform/app/Application.h"
#include "utils/env/EditorSwitch.h"

namespace VMR::Tests::DuelTesting {
namespace {

namespace Root = Core::Scenes::Main::Play::Root;
namespace StateServices = Core::Scenes::Main::Play::Root::Gameplay::Services;
using DTO::TcgGame::StepTypes;
using Strings = std::vector<std::string>;

// In load order, since the tests append this list to the root's name and compare it with Loaded.
// PlayFieldsScene has to stay last: AllSubScenesLoaded() looks for that scene alone. PlayEndScene
// is left out because it loads on an end step and not as part of the chain.
const Strings SUB_SCENES = {"PlayHelpersScene", "PlayWorldScene", "PlayUiScene",
                            "PlayEventScene",   "PlayBlastsScene", "PlayFieldsScene"};

// A history whose actions (deck sizes 3, 4, 6 and 7) reach the scene only once the facade is told ready.
std::vector<FGameMessage> RootHistory() {
    // The start step sits between two pairs of actions, so the expected journal a3, a4, start, a6,
    // a7 also shows whether the order around the start is kept.
    return {Step(1, StepTypes::INIT), Step(2, StepTypes::MULLIGAN), Action(3), Action(4),
            Step(5, StepTypes::START), Action(6), Action(7)};
}

class PlayRootSceneTest : public PlayRootWorld {};

TEST_F(PlayRootSceneTest, TheSixSubScenesLoadOneAfterAnotherAndOnlyThenIsTheReplayReleased) {
    Start();
    Facade().Clear();
    // The replay begins before the root exists and its task is kept, so it stays pending through
    // the whole loading and is finished further down.
    auto replay = Replay(RootHistory());
    // Drops what the replay has published so far, which is why init and mulligan are missing from
    // the journal expected below.
    Journal.clear();
    ASSERT_TRUE(PushRoot());
    Strings expected = {ROOT};
    expected.insert(expected.end(), SUB_SCENES.begin(), SUB_SCENES.end());
    // The replay waits for the sixth load: until then only the steps have been published.
    for (int frame = 0; frame < 200 && !AllSubScenesLoaded(); ++frame) {
        // Looked at before the frame is stepped, so actions released in the very frame that
        // completes the sixth load do not count as early.
        EXPECT_EQ(Journal, Strings{}) << "an action before the scenes: " << Loaded.size() << " loaded";
        Loop().StepFrames(1);
    }
    ASSERT_TRUE(AllSubScenesLoaded());
    EXPECT_EQ(Loaded, expected);
    // Loaded and LoadFrames grow in the same callback, so one index fits both. The comparison is
    // strict: two scenes arriving in the same frame fail it.
    for (size_t i = 1; i < LoadFrames.size(); ++i)
        EXPECT_LT(LoadFrames[i - 1], LoadFrames[i]) << Loaded[i] << " waited for " << Loaded[i - 1];
    ASSERT_TRUE(Finish(replay, 20));
    Loop().StepFrames(2);
    EXPECT_EQ(Journal, (Strings{"a3", "a4", "start", "a6", "a7"}));
    // Twenty idle frames give a stray extra load the time to show up in Loaded.
    Loop().StepFrames(20);
    EXPECT_EQ(Loaded, expected) << "nothing more is added";
}

TEST_F(PlayRootSceneTest, TheRootBindsTheRecordsAndOnlyTheServicesAskedForByClass) {
    Start();
    ASSERT_TRUE(PushRoot());
    auto& root = *RootContainer();
    // Resolvable is the expectation; the bool paired with the case is what the container answered.
    struct Case {
        const char* Name;
        bool Resolvable;
    };
    // The type is a template argument, so each row makes its own TryResolve call while the list is
    // built. Twenty rows expect an instance; the enricher, the supplements applier, the navigation
    // manager and the mock manager must come back null.
    const std::vector<std::pair<Case, bool>> services = {
        {{"PlayAssetsService", true}, root.TryResolve<Core::Scenes::Main::Play::Branches::World::Helpers::PlayAssetsService>() != nullptr},
        {{"PlaySwapTurnService", true}, root.TryResolve<StateServices::PlaySwapTurnService>() != nullptr},
        {{"PlayParticipantsService", true}, root.TryResolve<StateServices::PlayParticipantsService>() != nullptr},
        {{"PlayBoardService", true}, root.TryResolve<StateServices::PlayBoardService>() != nullptr},
        {{"PlayFieldService", true}, root.TryResolve<StateServices::PlayFieldService>() != nullptr},
        {{"PlayHandService", true}, root.TryResolve<StateServices::PlayHandService>() != nullptr},
        {{"PlayAffinitiesService", true}, root.TryResolve<StateServices::PlayAffinitiesService>() != nullptr},
        {{"PlayBlastService", true}, root.TryResolve<StateServices::PlayBlastService>() != nullptr},
        {{"PlayTotemsService", true}, root.TryResolve<StateServices::PlayTotemsService>() != nullptr},
        {{"PlayGraveyardService", true}, root.TryResolve<StateServices::PlayGraveyardService>() != nullptr},
        {{"PlayEmoteService", true}, root.TryResolve<Root::Supplement::Services::PlayEmoteService>() != nullptr},
        {{"PlayCapturePreviewService", true}, root.TryResolve<Root::Supplement::Services::PlayCapturePreviewService>() != nullptr},
        {{"PlayRuneService", true}, root.TryResolve<StateServices::PlayRuneService>() != nullptr},
        {{"PlayInputService", true}, root.TryResolve<Root::Helpers::PlayInputService>() != nullptr},
        {{"PlayCoordinatesService", true}, root.TryResolve<Root::Helpers::PlayCoordinatesService>() != nullptr},
        {{"PlayLightsService", true}, root.TryResolve<Root::Helpers::PlayLightsService>() != nullptr},
        {{"PlayDelayService", true}, root.TryResolve<Root::Helpers::PlayDelayService>() != nullptr},
        {{"PlayActionsApplier", true}, root.TryResolve<Root::Gameplay::PlayActionsApplier>() != nullptr},
        {{"PlayActionsEnricher", false}, root.TryResolve<Root::Gameplay::PlayActionsEnricher>() != nullptr},
        {{"PlaySupplementsApplier", false}, root.TryResolve<Root::Supplement::PlaySupplementsApplier>() != nullptr},
        {{"PlayNavigationManager", false}, root.TryResolve<Root::Logic::PlayNavigationManager>() != nullptr},
        {{"PlayMockManager", false}, root.TryResolve<Root::Logic::PlayMockManager>() != nullptr},
        {{"PlayUiService", true}, root.TryResolve<Root::UI::PlayUiService>() != nullptr},
        {{"PlayCardDetailsService", true}, root.TryResolve<Root::UI::PlayCardDetailsService>() != nullptr},
    };
    // A row added or removed has to change this number too.
    EXPECT_EQ(services.size(), 24u);
    for (const auto& [c, found] : services) EXPECT_EQ(found, c.Resolvable) << c.Name;
    namespace P = Root::Parameters;
    // The records are the application's instances, the glow record the application's own.
    EXPECT_EQ(&root.Resolve<P::PlayHandParameters>(), &Records->Hand);
    // Addresses are compared, so a copy with equal values would fail.
    EXPECT_EQ(&root.Resolve<P::Blasts::BlastDrawOfFateParameters>(), &Records->DrawOfFate);
    EXPECT_EQ(&root.Resolve<P::PlayEndDefeatParameters>(), &Records->EndDefeat);
    EXPECT_EQ(&root.Resolve<P::PlayGlowParameters>(), &*Glow);
}

// Stands for a service a sub-scene binds for the scenes after it.
struct HelpersProbe {};
// A type apart from HelpersProbe, so that each binding stands for a different scene in the parent
// chain.
struct WorldProbe {};
// Built by the blasts scene from what the root, the helpers and the world scenes bind.
class BlastsProbe {
public:
    using Inject = Platform::Deps<StateServices::PlayBoardService, HelpersProbe, WorldProbe>;
    // The two probes go unnamed because being resolvable is all that is asked of them; a missing
    // one would keep this class from being built.
    BlastsProbe(StateServices::PlayBoardService& board, HelpersProbe&, WorldProbe&) : Board(&board) { ++Built; }
    StateServices::PlayBoardService* Board;
    // Static, so it outlives a scene and a test; the test sets it to zero before loading.
    static inline int Built = 0;
};

TEST_F(PlayRootSceneTest, ALaterSubSceneResolvesTheRootsServicesAndThoseOfTheSubScenesBeforeIt) {
    auto& scenes = World.Scenes();
    // Has to be used before Start(), which registers the placeholders: a placeholder stands aside
    // for a builder that is already there.
    const auto withInstaller = [&scenes](const char* name, const char* parent, Platform::SceneInstaller installer) {
        // Captures by copy because the builder runs when the scene loads, long after this call has
        // returned.
        scenes.Register(std::string("Scenes/Play/") + name + ".scene", [=](Platform::SceneBuildContext& context) {
            context.CreateRoot(std::string(name) + "Root");
            context.SetParentScene(parent);
            context.SetInstaller(installer);
        });
    };
    withInstaller("PlayHelpersScene", "PlayRootScene", [](Platform::DiContainer& c) { c.Bind<HelpersProbe>().AsSingle(); });
    withInstaller("PlayWorldScene", "PlayHelpersScene", [](Platform::DiContainer& c) { c.Bind<WorldProbe>().AsSingle(); });
    // The parent is the event scene, so the helpers and world probes are reached through the
    // placeholders between them. NonLazy builds the probe with the scene, without anyone resolving
    // it.
    withInstaller("PlayBlastsScene", "PlayEventScene", [](Platform::DiContainer& c) { c.Bind<BlastsProbe>().AsSingle().NonLazy(); });
    BlastsProbe::Built = 0;
    Start();
    ASSERT_TRUE(PushRoot());
    ASSERT_TRUE(Until([&] { return AllSubScenesLoaded(); }, 200));
    // Checked before the Resolve below, so the single construction is the one made by the scene's
    // own loading.
    EXPECT_EQ(BlastsProbe::Built, 1);
    auto& probe = SceneOf("PlayBlastsScene")->Container()->Resolve<BlastsProbe>();
    EXPECT_EQ(probe.Board, &RootService<StateServices::PlayBoardService>());
}

TEST_F(PlayRootSceneTest, UnloadingTheRootWhileTheWorldLoadsAddsNothingMoreAndLeavesNothingLoaded) {
    Start();
    Facade().Clear();
    auto replay = Replay(RootHistory());
    Journal.clear();
    ASSERT_TRUE(PushRoot());
    ASSERT_TRUE(Until([&] { return SceneOf("PlayHelpersScene") != nullptr; }, 50));
    // Navigation already counts the world scene while the engine does not have it yet. Both checks
    // pin that moment; a frame earlier or later the unload would test something else.
    ASSERT_TRUE(Nav().IsTransitionSceneLoaded("PlayWorldScene"));
    ASSERT_EQ(SceneOf("PlayWorldScene"), nullptr) << "the world is still loading";
    // The root goes in the same frame-end as the world's load would complete: unloads come first.
    auto unload = World.Scenes().UnloadSceneAsync(ROOT);
    ASSERT_TRUE(Finish(unload, 20));
    EXPECT_TRUE(unload.Result());
    // Long enough for a load still under way to surface after the root has gone.
    Loop().StepFrames(60);
    for (const auto& name : SUB_SCENES) {
        EXPECT_EQ(SceneOf(name), nullptr) << name;
        EXPECT_FALSE(Nav().IsTransitionSceneLoaded(name)) << name;
    }
    // Loaded is a log of arrivals and unloading removes nothing from it, so the root and the
    // helpers still appear.
    EXPECT_EQ(Loaded, (Strings{ROOT, "PlayHelpersScene"}));
    EXPECT_FALSE(replay.IsCompleted()) << "the facade was never told ready";
    EXPECT_EQ(Journal, Strings{});
    Facade().Clear();
}

TEST_F(PlayRootSceneTest, AnEndStepDuringTheLoadingAddsTheEndSceneAtOnce) {
    Start();
    Enqueue(Step(1, StepTypes::INIT));
    ASSERT_TRUE(PushRoot());
    ASSERT_TRUE(Until([&] { return SceneOf("PlayWorldScene") != nullptr; }, 50));
    // Makes sure the end step really arrives in the middle of the chain.
    ASSERT_FALSE(AllSubScenesLoaded());
    Enqueue(Step(2, StepTypes::END));
    ASSERT_TRUE(Until([&] { return Status().End().Value() != nullptr; }, 20));
    // No frame is stepped between seeing the end status and this check, so the scene must have
    // been requested by then, even if it is still loading.
    EXPECT_TRUE(Nav().IsTransitionSceneLoaded("PlayEndScene")) << "added within the end step's publication";
    ASSERT_TRUE(Until([&] { return AllSubScenesLoaded(); }, 200));
    EXPECT_NE(SceneOf("PlayEndScene"), nullptr);
    // The root, the six sub-scenes and the end scene make eight.
    EXPECT_EQ(Loaded.size(), 8u) << "the six sub-scenes go on loading beside it";
}

TEST_F(PlayRootSceneTest, AMockDuelStartsOnlyInAnEditorRunOfARootOpenedWithoutADuel) {
    struct Case {
        const char* Name;
        bool Editor;
        bool Initialized;
        size_t Starts;
    };
    const std::vector<Case> cases = {
        {"editor run, no duel", true, false, 1},
        {"editor run, a duel pushed the root", true, true, 0},
        {"player's run, no duel", false, false, 0},
        {"player's run, a duel", false, true, 0},
    };
    Start();
    // The cases share one started application, so each pass has to undo its duel, its editor flag
    // and its pushed root.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Without this the init step of the second case would linger, and the third would no
        // longer be a root opened without a duel.
        Facade().Clear();
        Status().Clear();
        Platform::Application::SetEditor(c.Editor);
        if (c.Initialized) Enqueue(Step(1, StepTypes::INIT));
        // The count runs on across the cases, so the difference is compared: the line logged by
        // the first case must not count against the second.
        const auto before = Lines("Started from root play scene, will start from mock!");
        ASSERT_TRUE(PushRoot());
        EXPECT_EQ(Lines("Started from root play scene, will start from mock!") - before, c.Starts);
        Platform::Application::SetEditor(false);
        // The sub-scenes are still loading after the push, so the pop waits until navigation is
        // idle.
        ASSERT_TRUE(Until([&] { return !Nav().IsBusy(); }, 200));
        auto pop = Nav().PopAsync();
        ASSERT_TRUE(Until([&] { return SceneOf(ROOT) == nullptr && !Nav().IsBusy(); }, 200));
        Loop().StepFrames(5);
    }
}

TEST(EditorSwitchTest, ALiveBuildRefusesTheSwitchAndEveryOtherTakesIt) {
    struct Case {
        const char* Name;
        bool IsLive;
        bool Applied;
    };
    const std::vector<Case> cases = {{"live build", true, false}, {"non-live build", false, true}};
    for (const auto& c : cases) {
        // Resets the flag for each row, so a true read afterwards can come only from Apply.
        Platform::Application::SetEditor(false);
        EXPECT_EQ(Core::Utils::Env::EditorSwitch::Apply(c.IsLive), c.Applied) << c.Name;
        EXPECT_EQ(Platform::Application::IsEditor(), c.Applied) << c.Name;
    }
    // The flag is global and this test has no fixture whose destructor would reset it.
    Platform::Application::SetEditor(false);
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting
