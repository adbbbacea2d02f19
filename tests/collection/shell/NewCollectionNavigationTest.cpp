/*
 * Checks the collection's navigation: a history of main branches with the newest first, additive
 * scenes held in a separate set, and the header, popups, events and log lines that go with a
 * change. Requests hand back tasks that progress as the test loop steps frames, so a test waits
 * for the task and lets the world settle before it reads the history or the loaded scenes. The
 * shared fixture has already opened the collection on its set list, while the start and bundle
 * tests build their own world because they must act before it opens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/shell/CollectionWorld.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "platform/task/Awaiters.h"
#include "platform/task/Tasks.h"
#include "support/VectorExpectations.h"

namespace VMR::Tests::Collection {
namespace {

using Core::Scenes::Main::NewCollection::NewCollectionNavigationService;
using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;
using Platform::LogLevel;

const std::string SETS(C::NEW_COLLECTION_SETS_SCENE);
const std::string DECKS(C::NEW_COLLECTION_DECK_SELECTION_SCENE);
const std::string PRODUCTS(C::NEW_COLLECTION_PRODUCTS_SCENE);
const std::string DETAILS(C::NEW_COLLECTION_PRODUCT_DETAILS_SCENE);
const std::string STACK(C::NEW_COLLECTION_CARD_STACK_SCENE);
const std::string MERGE(C::NEW_COLLECTION_MERGE_SCENE);
const std::string FILTERS(C::NEW_COLLECTION_FILTERS_SCENE);

// Each test begins with the collection open and a history of just SETS, which is why that name
// closes the expected histories below.
class NewCollectionNavigationTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(World.Open()); }
    NewCollectionNavigationService& Collection() { return World.Collection(); }
    // Takes a request that is already under way and keeps its task alive until it completes.
    // Settling afterwards lets scene work that outlasts the task finish, so the checks that follow
    // see the final state. A refused request must complete as well, or the wait for it fails.
    void Run(Platform::Task<> task) {
        ASSERT_TRUE(Loop.RunUntil([&] { return task.IsCompleted(); }, 100));
        ASSERT_TRUE(World.Settle());
    }
    // Holds the error lines logged by this world so far, so comparing the whole list also catches
    // an unexpected extra line.
    std::vector<std::string> Errors() const { return World.Log.LinesAt(LogLevel::Error); }

    Platform::TestLoop Loop;
    CollectionWorld World{Loop};
};

// The bundle flags set before opening and the branch that should result. Start points to one of
// the constants above, so it is read only when the test runs.
struct StartCase {
    const char* Name;
    bool CreateDeck;
    bool EditDeck;
    const std::string* Start;
};

// Does not use the fixture above, whose SetUp would open the collection before the flags could be
// set.
class NewCollectionStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(NewCollectionStartTest, OpensOnItsStartBranchWithTheFilterPanel) {
    Platform::TestLoop loop;
    CollectionWorld world(loop);
    // The start branch is chosen while opening, so both flags have to be in place before Open().
    // Either one alone leads to the deck list; with neither, the set list opens.
    world.Bundle().CreateDeck = GetParam().CreateDeck;
    if (GetParam().EditDeck) world.Bundle().SetEditDeckBundle("deck-7");
    ASSERT_TRUE(world.Open());
    EXPECT_EQ(world.Collection().MainScenes(), std::vector<std::string>{*GetParam().Start});
    EXPECT_TRUE(world.IsLoaded(*GetParam().Start));
    EXPECT_TRUE(world.IsLoaded(FILTERS));
    // The filter panel is the collection's, not an additive scene of a branch.
    EXPECT_TRUE(world.Collection().GetActiveTransitionScenes().empty());
    EXPECT_TRUE(world.Log.LinesAt(LogLevel::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(Flags, NewCollectionStartTest,
                         ::testing::Values(StartCase{"None", false, false, &SETS}, StartCase{"CreateDeck", true, false, &DECKS},
                                           StartCase{"EditDeck", false, true, &DECKS}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(NewCollectionNavigationTest, ForceBackDropsWhatLiesAboveTheNamedBranchWithoutLoadingIt) {
    // The three pushes leave STACK, DETAILS, PRODUCTS, SETS. Only the top stays loaded: a covered
    // branch is unloaded and keeps nothing but its place in the history.
    for (const std::string& branch : {PRODUCTS, DETAILS, STACK}) Run(Collection().PushAsync(branch));
    ASSERT_EQ(Collection().MainScenes(), (std::vector<std::string>{STACK, DETAILS, PRODUCTS, SETS}));
    ASSERT_TRUE(World.IsLoaded(STACK));
    EXPECT_FALSE(World.IsLoaded(DETAILS));
    Collection().ForceBack(PRODUCTS);
    ASSERT_TRUE(World.Settle());
    EXPECT_EQ(Collection().MainScenes(), (std::vector<std::string>{PRODUCTS, SETS}));
    EXPECT_FALSE(World.IsLoaded(STACK));
    EXPECT_TRUE(World.IsLoaded(PRODUCTS));
    EXPECT_FALSE(World.IsLoaded(DETAILS));
    // DETAILS was loaded once, by its own push, so the way back passed over it. PRODUCTS counts
    // two loads: the push and the return.
    EXPECT_EQ(World.LoadCount(DETAILS), 1);
    EXPECT_EQ(World.LoadCount(PRODUCTS), 2);
}

TEST_F(NewCollectionNavigationTest, ForceBackToTheStartBranchLeavesItAlone) {
    for (const std::string& branch : {PRODUCTS, DETAILS, STACK}) Run(Collection().PushAsync(branch));
    Collection().ForceBack(SETS);
    ASSERT_TRUE(World.Settle());
    EXPECT_EQ(Collection().MainScenes(), std::vector<std::string>{SETS});
    EXPECT_TRUE(World.IsLoaded(SETS));
    // One load each from the pushes; a third would mean that a branch was loaded on the way down
    // to SETS.
    EXPECT_EQ(World.LoadCount(PRODUCTS) + World.LoadCount(DETAILS), 2);
}

TEST_F(NewCollectionNavigationTest, ForceBackToANameNotStackedOrOnlyOnTopGoesBackOnce) {
    // MERGE is nowhere in the history and STACK is only its top, so neither names a branch to
    // return to. Both act as a single step back, from STACK to PRODUCTS.
    for (const std::string& name : {MERGE, STACK}) {
        Run(Collection().PushAsync(PRODUCTS));
        Run(Collection().PushAsync(STACK));
        int backs = 0;
        auto subscription = Collection().OnBackEvent().Subscribe([&](const Platform::Unit&) { ++backs; });
        Collection().ForceBack(name);
        ASSERT_TRUE(World.Settle());
        // The handler refers to the counter of this round, so it is disposed before the counter
        // goes out of scope, and before the extra Back() that is not part of the check.
        subscription.Dispose();
        EXPECT_EQ(backs, 1) << name;
        EXPECT_EQ(Collection().MainScenes(), (std::vector<std::string>{PRODUCTS, SETS})) << name;
        EXPECT_TRUE(World.IsLoaded(PRODUCTS)) << name;
        EXPECT_FALSE(World.IsLoaded(STACK)) << name;
        // Takes PRODUCTS off as well, so the second name starts again from SETS alone.
        Collection().Back();
        ASSERT_TRUE(World.Settle());
    }
}

// The deck list pushed over a deck page that the list then replaces: round trips keep one entry of each.
TEST_F(NewCollectionNavigationTest, AReplaceWithABranchAlreadyInTheHistoryReturnsToItsEntry) {
    const std::string page(C::NEW_COLLECTION_DECK_CONTENT_SCENE);
    Run(Collection().PushAsync(DECKS));
    Run(Collection().ReplaceAsync(page));
    for (int visit = 1; visit <= 3; ++visit) {
        SCOPED_TRACE(visit);
        Run(Collection().PushAsync(DECKS));
        ASSERT_EQ(Collection().MainScenes(), (std::vector<std::string>{DECKS, page, SETS}));
        Run(Collection().ReplaceAsync(page));
        ASSERT_EQ(Collection().MainScenes(), (std::vector<std::string>{page, SETS}));
        EXPECT_TRUE(World.IsLoaded(page));
        EXPECT_FALSE(World.IsLoaded(DECKS));
    }
    // Leaving for the start branch leaves it alone in the history, loaded afresh.
    Run(Collection().ReplaceAsync(SETS));
    EXPECT_EQ(Collection().MainScenes(), std::vector<std::string>{SETS});
    EXPECT_TRUE(World.IsLoaded(SETS));
    EXPECT_FALSE(World.IsLoaded(page));
    // The top replaced by its own name stays one entry.
    Run(Collection().PushAsync(STACK));
    Run(Collection().ReplaceAsync(STACK));
    EXPECT_EQ(Collection().MainScenes(), (std::vector<std::string>{STACK, SETS}));
    EXPECT_TRUE(World.IsLoaded(STACK));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(NewCollectionNavigationTest, BackFromTheStartBranchLogsAndKeepsIt) {
    int backs = 0;
    auto subscription = Collection().OnBackEvent().Subscribe([&](const Platform::Unit&) { ++backs; });
    Collection().Back();
    ASSERT_TRUE(World.Settle());
    EXPECT_EQ(Collection().MainScenes(), std::vector<std::string>{SETS});
    EXPECT_TRUE(World.IsLoaded(SETS));
    // The refused step must not raise the back event, since listeners would otherwise react to a
    // change that did not happen.
    EXPECT_EQ(backs, 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{"NewCollectionNavigationService | Cannot back because there is no previous scene!"});
}

TEST_F(NewCollectionNavigationTest, BackRaisesItsEventBeforeEitherSceneChangeEnds) {
    Run(Collection().PushAsync(PRODUCTS));
    // Both flags start out as the opposite of what is expected, so the test also fails if the
    // event is never raised.
    bool productsLoadedAtEvent = false;
    bool setsLoadedAtEvent = true;
    auto subscription = Collection().OnBackEvent().Subscribe([&](const Platform::Unit&) {
        productsLoadedAtEvent = World.IsLoaded(PRODUCTS);
        setsLoadedAtEvent = World.IsLoaded(SETS);
    });
    Collection().Back();
    // Checked without stepping a frame, so the event has to be raised inside Back() itself. At
    // that moment the old branch is still loaded and the one below is not yet.
    EXPECT_TRUE(productsLoadedAtEvent);
    EXPECT_FALSE(setsLoadedAtEvent);
    ASSERT_TRUE(World.Settle());
    EXPECT_TRUE(World.IsLoaded(SETS));
    EXPECT_FALSE(World.IsLoaded(PRODUCTS));
}

// A scene, whether it is added or pushed, and the header text expected afterwards. The text names
// the currencies in display order, so the same four in another order count as a different header.
struct HeaderCase {
    const char* Name;
    std::string_view Scene;
    bool Additive;
    const char* Header;
};

class NewCollectionHeaderTest : public NewCollectionNavigationTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(NewCollectionHeaderTest, TheEnteredSceneSetsTheHeaderOrLeavesIt) {
    // A header no collection scene sets, so that a scene that changes nothing shows it still.
    World.Layout().ShowHeader(std::make_shared<const Core::Services::Layout::LayoutHeaderModel>(
        std::string("Profile"), Core::Services::Layout::LayoutHeaderModel::Currencies{Core::Services::Layout::LayoutHeaderCurrency::FreeMint}));
    const std::string scene(GetParam().Scene);
    Run(GetParam().Additive ? Collection().AddAsync(scene) : Collection().PushAsync(scene));
    EXPECT_EQ(World.Header(), GetParam().Header);
    // Leaving a branch changes nothing: the header stays as the last entered scene set it.
    if (!GetParam().Additive) {
        // Back enters SETS again, and SETS sets its own header. The Products row shows this best,
        // going from the untouched FreeMint to the set list's four currencies.
        Collection().Back();
        ASSERT_TRUE(World.Settle());
        EXPECT_EQ(World.Header(), "Rir,StaticStones,EternalStones,Vudoru");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, NewCollectionHeaderTest,
    ::testing::Values(HeaderCase{"DeckPage", C::NEW_COLLECTION_DECK_CONTENT_SCENE, false, "EternalStones,Rir,StaticStones,Vudoru"},
                      HeaderCase{"ItemDetails", C::NEW_COLLECTION_ITEM_DETAILS_SCENE, false, "VmrToken,FreeMint"},
                      HeaderCase{"ItemDetailsAdded", C::NEW_COLLECTION_ITEM_DETAILS_SCENE, true, "VmrToken,FreeMint"},
                      HeaderCase{"AutoDeck", C::NEW_COLLECTION_AUTO_DECK_SCENE, false, "hidden"},
                      HeaderCase{"Products", C::NEW_COLLECTION_PRODUCTS_SCENE, false, "FreeMint"},
                      HeaderCase{"CraftRewardAdded", C::NEW_COLLECTION_CRAFT_REWARD_SCENE, true, "FreeMint"}),
    [](const auto& info) { return std::string(info.param.Name); });

// No request is made first, so the header comes from opening alone; the header cases above expect
// the same text after going back.
TEST_F(NewCollectionNavigationTest, TheStartBranchShowsTheSetListHeader) { EXPECT_EQ(World.Header(), "Rir,StaticStones,EternalStones,Vudoru"); }

TEST_F(NewCollectionNavigationTest, AdditiveScenesAreRecordedAndTheirEventsRaisedEvenForANameNeverAdded) {
    const std::string reward(C::NEW_COLLECTION_CRAFT_REWARD_SCENE);
    std::vector<std::string> added, removed;
    auto onAdd = Collection().AddEvent().Subscribe([&](const std::string& name) { added.push_back(name); });
    auto onRemove = Collection().RemoveEvent().Subscribe([&](const std::string& name) { removed.push_back(name); });
    Run(Collection().AddAsync(reward));
    EXPECT_TRUE(World.IsLoaded(reward));
    // An added scene enters the active set and leaves the main history as it was.
    EXPECT_EQ(Collection().GetActiveTransitionScenes(), std::set<std::string>{reward});
    EXPECT_EQ(Collection().MainScenes(), std::vector<std::string>{SETS});
    // MERGE was never added, yet its removal completes and raises the event. Listeners therefore
    // can't take a remove event as proof that the scene had been there.
    Run(Collection().RemoveAsync(MERGE));
    Run(Collection().RemoveAsync(reward));
    EXPECT_FALSE(World.IsLoaded(reward));
    EXPECT_TRUE(Collection().GetActiveTransitionScenes().empty());
    EXPECT_EQ(added, std::vector<std::string>{reward});
    EXPECT_EQ(removed, (std::vector<std::string>{MERGE, reward}));
    onAdd.Dispose();
    onRemove.Dispose();
}

// Selects the request a table row makes; the lock and the blank name tests both switch on it.
enum class Operation { Push, Replace, Add, Remove };

// A request made while the external test setting is on, and whether it should be refused. Removal
// of a locked scene and a push of an unlocked one are the rows that must go through.
struct LockCase {
    const char* Name;
    Operation Op;
    std::string_view Scene;
    bool Refused;
};

class NewCollectionExternalTestLockTest : public NewCollectionNavigationTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(NewCollectionExternalTestLockTest, LockedBranchesAreRefusedWithThePopupAndRemovalNever) {
    // Set after the collection was opened, so the lock has to be looked up when a request comes
    // and not once at the start.
    World.Shell.Env.Set(Core::Systems::Env::EnvVariables::KEY_IS_EXTERNAL_TEST, "True");
    const std::string scene(GetParam().Scene);
    int removed = 0;
    auto onRemove = Collection().RemoveEvent().Subscribe([&](const std::string&) { ++removed; });
    // Read before the request so that a refusal can be shown to leave the header alone.
    const auto header = World.Header();
    switch (GetParam().Op) {
        case Operation::Push: Run(Collection().PushAsync(scene)); break;
        case Operation::Replace: Run(Collection().ReplaceAsync(scene)); break;
        case Operation::Add: Run(Collection().AddAsync(scene)); break;
        case Operation::Remove: Run(Collection().RemoveAsync(scene)); break;
    }
    onRemove.Dispose();
    if (GetParam().Refused) {
        EXPECT_EQ(World.Popups().Shown, std::vector<std::string>{"Warning: Unavailable during external test."});
        // For ReplaceMerge this shows that the refusal comes before the current branch is given
        // up.
        EXPECT_EQ(Collection().MainScenes(), std::vector<std::string>{SETS});
        EXPECT_TRUE(Collection().GetActiveTransitionScenes().empty());
        EXPECT_FALSE(World.IsLoaded(scene));
        EXPECT_EQ(World.Header(), header);
    } else {
        EXPECT_TRUE(World.Popups().Shown.empty());
        // MERGE was never loaded in the removal row, so the event is the only sign that the
        // request was carried out.
        if (GetParam().Op == Operation::Remove) EXPECT_EQ(removed, 1);
        else EXPECT_TRUE(World.IsLoaded(scene));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NewCollectionExternalTestLockTest,
                         ::testing::Values(LockCase{"PushMerge", Operation::Push, C::NEW_COLLECTION_MERGE_SCENE, true},
                                           LockCase{"ReplaceMerge", Operation::Replace, C::NEW_COLLECTION_MERGE_SCENE, true},
                                           LockCase{"AddMerge", Operation::Add, C::NEW_COLLECTION_MERGE_SCENE, true},
                                           LockCase{"PushItemDetails", Operation::Push, C::NEW_COLLECTION_ITEM_DETAILS_SCENE, true},
                                           LockCase{"AddShred", Operation::Add, C::NEW_COLLECTION_SHRED_SCENE, true},
                                           LockCase{"RemoveMerge", Operation::Remove, C::NEW_COLLECTION_MERGE_SCENE, false},
                                           LockCase{"PushProducts", Operation::Push, C::NEW_COLLECTION_PRODUCTS_SCENE, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A request with a blank name and the message it should log. SceneName must not be null, because a
// std::string is built from it.
struct BlankCase {
    const char* Name;
    Operation Op;
    const char* SceneName;
    const char* Error;
};

class NewCollectionBlankNameTest : public NewCollectionNavigationTest, public ::testing::WithParamInterface<BlankCase> {};

TEST_P(NewCollectionBlankNameTest, ABlankNameIsLoggedAndChangesNothing) {
    int events = 0;
    auto onAdd = Collection().AddEvent().Subscribe([&](const std::string&) { ++events; });
    auto onRemove = Collection().RemoveEvent().Subscribe([&](const std::string&) { ++events; });
    // Opening has already loaded scenes, so the count is taken here and must be the same at the
    // end.
    const int loads = static_cast<int>(World.Loads.size());
    const std::string scene(GetParam().SceneName);
    switch (GetParam().Op) {
        case Operation::Push: Run(Collection().PushAsync(scene)); break;
        case Operation::Replace: Run(Collection().ReplaceAsync(scene)); break;
        case Operation::Add: Run(Collection().AddAsync(scene)); break;
        case Operation::Remove: Run(Collection().RemoveAsync(scene)); break;
    }
    onAdd.Dispose();
    onRemove.Dispose();
    // The match is exact and covers the whole list: one line per request, with a wording for
    // Replace that differs from the one shared by Push, Add and Remove.
    EXPECT_EQ(Errors(), std::vector<std::string>{std::string("NewCollectionNavigationService | ") + GetParam().Error});
    EXPECT_EQ(Collection().MainScenes(), std::vector<std::string>{SETS});
    EXPECT_TRUE(World.IsLoaded(SETS));
    EXPECT_EQ(static_cast<int>(World.Loads.size()), loads);
    EXPECT_EQ(events, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, NewCollectionBlankNameTest,
                         ::testing::Values(BlankCase{"PushEmpty", Operation::Push, "", "Given scene name is null or empty!"},
                                           BlankCase{"PushSpaces", Operation::Push, "  ", "Given scene name is null or empty!"},
                                           BlankCase{"ReplaceEmpty", Operation::Replace, "", "The given scene name is null or empty !"},
                                           BlankCase{"AddTab", Operation::Add, "\t", "Given scene name is null or empty!"},
                                           BlankCase{"RemoveEmpty", Operation::Remove, "", "Given scene name is null or empty!"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(NewCollectionNavigationTest, LeaveClosesEveryCollectionSceneAndPopsBackToTheDashboard) {
    const std::string reward(C::NEW_COLLECTION_CRAFT_REWARD_SCENE);
    Run(Collection().PushAsync(PRODUCTS));
    Run(Collection().AddAsync(reward));
    // Leave() is not awaited; the world is settled instead. The list below covers an additive
    // scene, the filter panel, the top branch, the covered one and the root, so nothing of the
    // collection may stay behind.
    Collection().Leave();
    ASSERT_TRUE(World.Settle());
    for (const std::string& scene : {reward, FILTERS, PRODUCTS, SETS, std::string(C::NEW_COLLECTION_ROOT_SCENE)})
        EXPECT_FALSE(World.IsLoaded(scene)) << scene;
    EXPECT_EQ(World.Nav().CurrentSceneName(), "DashboardV2Scene");
}

TEST_F(NewCollectionNavigationTest, ReplacingTheMainSceneUnloadsTheCollectionAndItsBranches) {
    Run(Collection().PushAsync(PRODUCTS));
    // Goes past the collection's own service and replaces the main scene directly, so the branches
    // and the filter panel have to go with the root without Leave() being called.
    World.Nav().Replace("DashboardV2Scene", {}, false, false);
    ASSERT_TRUE(World.Settle());
    for (const std::string& scene : {FILTERS, PRODUCTS, std::string(C::NEW_COLLECTION_ROOT_SCENE)})
        EXPECT_FALSE(World.IsLoaded(scene)) << scene;
    EXPECT_EQ(World.Nav().CurrentSceneName(), "DashboardV2Scene");
    EXPECT_TRUE(World.Nav().GetActiveScenesNames().size() >= 1u);
}

// A double tap on what opens a branch: the second request comes while the first is still on its way.
struct RepeatCase {
    const char* Name;
    bool Replace;
    int FramesBetween;
};

class NewCollectionRepeatTest : public NewCollectionNavigationTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(NewCollectionRepeatTest, ABranchAskedForAgainOnItsWayIsEnteredOnceAndBackLeavesIt) {
    Run(Collection().PushAsync(PRODUCTS));
    // From PRODUCTS over SETS, the push rows should end in DETAILS, PRODUCTS, SETS and the replace
    // rows in STACK, SETS.
    const std::string& target = GetParam().Replace ? STACK : DETAILS;
    auto open = [&] { return GetParam().Replace ? Collection().ReplaceAsync(target) : Collection().PushAsync(target); };
    auto first = open();
    Loop.StepFrames(GetParam().FramesBetween);
    auto second = open();
    // Both tasks must complete, so the repeated request may not be left hanging even though it
    // adds no entry.
    ASSERT_TRUE(Loop.RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 100));
    ASSERT_TRUE(World.Settle());
    const std::vector<std::string> below = GetParam().Replace ? std::vector<std::string>{SETS} : std::vector<std::string>{PRODUCTS, SETS};
    std::vector<std::string> stacked{target};
    stacked.insert(stacked.end(), below.begin(), below.end());
    EXPECT_EQ(Collection().MainScenes(), stacked);
    EXPECT_TRUE(World.IsLoaded(target));
    // The way out: one back shows the branch below.
    Collection().Back();
    ASSERT_TRUE(World.Settle());
    // With a second entry for the target, this one step would land on the same branch again and
    // not on the one below.
    EXPECT_EQ(Collection().MainScenes(), below);
    EXPECT_TRUE(World.IsLoaded(below.front()));
    EXPECT_FALSE(World.IsLoaded(target));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, NewCollectionRepeatTest,
                         ::testing::Values(RepeatCase{"PushSameFrame", false, 0}, RepeatCase{"PushNextFrame", false, 1},
                                           RepeatCase{"PushTwoFramesOn", false, 2}, RepeatCase{"ReplaceSameFrame", true, 0},
                                           RepeatCase{"ReplaceNextFrame", true, 1}, RepeatCase{"ReplaceTwoFramesOn", true, 2}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The footer's tab, tapped during a frame's input: the main scene is replaced from inside the frame.
Platform::Task<> LeaveForTheDashboardNextFrame(Core::Services::Navigation::NavigationService& navigation) {
    co_await Platform::NextFrame();
    navigation.Replace("DashboardV2Scene", {}, false, false);
}

// A set opened a few frames before the footer leaves the collection: its branch is not built after the
// root has gone, and nothing of it stays registered to refuse the next visit.
class NewCollectionLeftMidChangeTest : public NewCollectionNavigationTest, public ::testing::WithParamInterface<int> {};

// The parameter is the number of frames the branch gets before the root is left; the replace
// itself comes one frame later still.
TEST_P(NewCollectionLeftMidChangeTest, ABranchOnItsWayWhenTheRootIsLeftIsDroppedQuietly) {
    auto open = Collection().ReplaceAsync(PRODUCTS);
    Loop.StepFrames(GetParam());
    auto leave = LeaveForTheDashboardNextFrame(World.Nav());
    ASSERT_TRUE(World.Settle());
    // Confirms that the main scene really was replaced; otherwise the checks below would say
    // nothing about leaving.
    ASSERT_TRUE(leave.IsCompleted());
    EXPECT_FALSE(World.IsLoaded(C::NEW_COLLECTION_ROOT_SCENE));
    EXPECT_FALSE(World.IsLoaded(PRODUCTS));
    // Being unloaded is not enough: the name must also be gone from the navigation's transition
    // scenes, or the next visit could not open the branch.
    EXPECT_FALSE(World.Nav().IsTransitionSceneLoaded(PRODUCTS));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    ASSERT_TRUE(World.Open());
    // Repeats the same request on a fresh visit. The log is the same one as before, so the final
    // error check covers both visits.
    Run(Collection().ReplaceAsync(PRODUCTS));
    EXPECT_TRUE(World.IsLoaded(PRODUCTS));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Range leaves out its end, so this runs with 0 to 4 frames and leaves the root at different
// stages of the branch change.
INSTANTIATE_TEST_SUITE_P(FramesBefore, NewCollectionLeftMidChangeTest, ::testing::Range(0, 5));

TEST(NewCollectionDeckBundleTest, TheFlagsFollowTheHandOverAndTheCreationChoiceOpensTheDeckList) {
    Platform::TestLoop loop;
    CollectionWorld world(loop);
    auto& bundle = world.Bundle();
    EXPECT_FALSE(bundle.CreateDeck);
    EXPECT_FALSE(bundle.EditDeck);
    EXPECT_EQ(bundle.UuidDeckEdit, "");
    // The flag and the deck's id are set by one call and cleared by one call, so the id is empty
    // whenever the checks here find the flag down.
    bundle.SetEditDeckBundle("deck-3");
    EXPECT_TRUE(bundle.EditDeck);
    EXPECT_EQ(bundle.UuidDeckEdit, "deck-3");
    bundle.ClearBundle();
    EXPECT_FALSE(bundle.EditDeck);
    EXPECT_EQ(bundle.UuidDeckEdit, "");
    // The world was never opened, so this call has to bring up the collection itself. The flag is
    // raised at once, and the start on DECKS follows from it as in the start cases.
    bundle.ShowDeckCreationChoice();
    EXPECT_TRUE(bundle.CreateDeck);
    // Waits for both conditions, since the deck list can be loaded while the navigation is still
    // finishing the change.
    ASSERT_TRUE(loop.RunUntil([&] { return world.IsLoaded(DECKS) && !world.Nav().IsBusy(); }, 400));
    EXPECT_EQ(world.Nav().CurrentSceneName(), C::NEW_COLLECTION_ROOT_SCENE);
    EXPECT_EQ(world.Collection().MainScenes(), std::vector<std::string>{DECKS});
    // The deck list consumes it; a later opening starts on the set list again.
    bundle.ConsumeCreateDeck();
    EXPECT_FALSE(bundle.CreateDeck);
    // An edit request alone is untouched by the consumption of a creation.
    bundle.SetEditDeckBundle("deck-4");
    // Consuming clears the creation flag only; if it cleared the whole bundle, a pending edit
    // would be lost.
    bundle.ConsumeCreateDeck();
    EXPECT_TRUE(bundle.EditDeck);
}

}  // namespace
}  // namespace VMR::Tests::Collection
