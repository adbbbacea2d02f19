/*
 * Checks the services behind the collection's card operations: opening and closing the card stack,
 * opening the merge screen, and the data a merge works on. The first group runs inside a
 * CollectionWorld with real navigation, where a request is followed by Settle before the branch
 * list is read. The merge data service needs no scenes, so its tests create it directly. Across
 * both groups the tests pin down which changes are published, in what order, and what a refused
 * request leaves untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "collection/operations/NewCollectionCardStackService.h"
#include "collection/operations/NewCollectionMergeDataService.h"
#include "collection/operations/NewCollectionMergeService.h"
#include "collection/shell/CollectionWorld.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "contracts/api/records/FCardCraftPriceData.h"

namespace VMR::Tests::Collection {
namespace {

using Core::Scenes::Main::NewCollection::NewCollectionCardStackService;
using Core::Scenes::Main::NewCollection::NewCollectionConsultationService;
using Core::Scenes::Main::NewCollection::Merge::Logic::FooderCardModel;
using Core::Scenes::Main::NewCollection::Merge::Logic::MergeTargetData;
using Core::Scenes::Main::NewCollection::Merge::Service::NewCollectionMergeDataService;
using Core::Scenes::Main::NewCollection::Merge::Service::NewCollectionMergeService;
using Core::Services::Cards::CardModel;
using DTO::TcgCommon::GqlCraftingState;
using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;

// Makes a separate card object on each call; two cards with the same IAN stand for two copies of
// one card, told apart by their uuid.
std::shared_ptr<CardModel> Copy(const std::string& uuid, const std::string& ian) {
    auto card = std::make_shared<CardModel>();
    card->Uuid = uuid;
    card->IAN = ian;
    return card;
}

// Keeps the order of the list, which the expectations rely on. A card without a uuid becomes "?";
// a null card is not allowed here.
std::vector<std::string> Uuids(const std::vector<std::shared_ptr<CardModel>>& cards) {
    std::vector<std::string> uuids;
    for (const auto& card : cards) uuids.push_back(card->Uuid.value_or("?"));
    return uuids;
}

class CollectionOperationsTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the bodies can use the world
    // without checking it again.
    void SetUp() override { ASSERT_TRUE(World.Open()); }
    NewCollectionCardStackService& Stack() { return World.FromRoot<NewCollectionCardStackService>(); }
    NewCollectionMergeService& Merge() { return World.FromRoot<NewCollectionMergeService>(); }
    // The front entry is the top branch.
    std::vector<std::string> Branches() { return World.Collection().MainScenes(); }

    // Declared before World, which keeps working with it and so has to be destroyed first.
    Platform::TestLoop Loop;
    CollectionWorld World{Loop};
};

// The first opening adds a branch on top; the second, made while the card stack is already there,
// loads the scene anew in its place. The branch list alone cannot show this, so the load count of
// 2 does.
TEST_F(CollectionOperationsTest, CardStackPushesOrReplacesTheTopBranch) {
    const std::string stack(C::NEW_COLLECTION_CARD_STACK_SCENE);
    const auto start = Branches();
    Stack().OpenCardStack("1020110001001", 3, true, false, true, false, false);
    ASSERT_TRUE(World.Settle());
    auto pushed = start;
    pushed.insert(pushed.begin(), stack);
    EXPECT_EQ(Branches(), pushed);
    EXPECT_EQ(World.FromRoot<NewCollectionConsultationService>().CurrentOpenedCardCount, 3);

    Stack().OpenCardStack("1020110001002", 5, false, true, true, true, true);
    ASSERT_TRUE(World.Settle());
    EXPECT_EQ(Branches(), pushed);
    EXPECT_EQ(World.LoadCount(stack), 2);
    EXPECT_EQ(Stack().CurrentCardStackIan, "1020110001002");
    // The third argument was the only false one in the second call, and this is the only flag that
    // reads back false.
    EXPECT_FALSE(Stack().CurrentCardIsStandard);
    EXPECT_TRUE(Stack().ForceCraftTabWhenItemDetails && Stack().CanShred && Stack().CraftToAlt);
    EXPECT_EQ(World.FromRoot<NewCollectionConsultationService>().CurrentOpenedCardCount, 5);
}

// Opening a stack drops the copies of the previous one at once, before any scene has loaded, so a
// new screen cannot show old cards. Settling must not bring them back either.
TEST_F(CollectionOperationsTest, CardStackCopiesAreAbsentFromTheOpeningUntilSet) {
    std::vector<bool> seen;
    auto cards = Stack().CardsRx().Subscribe([&](const NewCollectionCardStackService::CardsPtr& list) { seen.push_back(list != nullptr); });
    // An empty list is still a list: it is published as present, unlike the null that stands for
    // copies not yet set.
    Stack().SetCards(std::make_shared<const NewCollectionCardStackService::Cards>());
    Stack().OpenCardStack("1020110001001", 1, true, false, true, false, false);
    EXPECT_EQ(Stack().CardsRx().Value(), nullptr);
    ASSERT_TRUE(World.Settle());
    EXPECT_EQ(Stack().CardsRx().Value(), nullptr);
    Stack().SetCards(std::make_shared<const NewCollectionCardStackService::Cards>(1, Copy("a", "1020110001001")));
    // In order: the null held when subscribing, the empty list, the null from the opening, and the
    // list with one copy.
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
    cards.Dispose();
}

TEST_F(CollectionOperationsTest, CloseCardStackTellsItsListenersAndKeepsCraftToAlt) {
    Stack().OpenCardStack("1020110001001", 1, true, true, true, true, false);
    bool forcedWhenTold = false;
    int fetches = 0, shreds = 0;
    // Reads the flag from inside the event, because the order matters: listeners are told first
    // and the flag is reset afterwards, so they can still act on it.
    auto close = Stack().CloseCardStackEvent().Subscribe([&](const Platform::Unit&) { forcedWhenTold = Stack().ForceCraftTabWhenItemDetails; });
    auto fetch = Stack().FetchCardEvent().Subscribe([&](const Platform::Unit&) { ++fetches; });
    auto shred = Stack().OpenShredEvent().Subscribe([&](const Platform::Unit&) { ++shreds; });
    Stack().CloseCardStack();
    EXPECT_TRUE(forcedWhenTold);
    EXPECT_FALSE(Stack().ForceCraftTabWhenItemDetails);
    EXPECT_TRUE(Stack().CraftToAlt);
    Stack().FetchCards();
    Stack().OpenCardStackShred();
    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(shreds, 1);
    // Still true after the close and both requests, so CloseCardStack alone does not turn it off.
    EXPECT_TRUE(Stack().Show().Value());
    close.Dispose();
    fetch.Dispose();
    shred.Dispose();
}

TEST_F(CollectionOperationsTest, MergeOpensAsABranchOrOverTheCurrentOne_WithoutACardNowhere) {
    const std::string merge(C::NEW_COLLECTION_MERGE_SCENE);
    const auto start = Branches();
    // Both ways of opening refuse a null card: no branch, no target and no transition mark.
    Merge().OpenMerge(nullptr, true, true);
    Merge().OpenMergeAsTransition(nullptr, true, true);
    ASSERT_TRUE(World.Settle());
    EXPECT_EQ(Branches(), start);
    EXPECT_FALSE(Merge().Target.has_value());
    EXPECT_FALSE(Merge().IsTransition);

    Merge().OpenMergeAsTransition(Copy("t", "1020110001001"), true, false);
    ASSERT_TRUE(World.Settle());
    // As a transition the merge scene lies over the current branch, so it appears among the active
    // transition scenes and the branch list stays as it was.
    EXPECT_EQ(Branches(), start);
    EXPECT_EQ(World.Collection().GetActiveTransitionScenes().count(merge), 1u);
    ASSERT_TRUE(Merge().Target.has_value());
    EXPECT_TRUE(Merge().IsTransition);
    EXPECT_TRUE(Merge().Target->IsEternal);
    EXPECT_FALSE(Merge().Target->IsFoil);

    // A failed opening keeps the last request.
    Merge().OpenMerge(nullptr, false, true);
    EXPECT_TRUE(Merge().IsTransition);
    EXPECT_EQ(Merge().Target->CardModel->Uuid, "t");

    // The overlay is removed first, so that the next opening can be seen to add the merge scene as
    // a branch.
    World.Collection().RemoveAsync(merge).Forget();
    ASSERT_TRUE(World.Settle());
    Merge().OpenMerge(Copy("u", "1020110001002"), false, true);
    ASSERT_TRUE(World.Settle());
    EXPECT_EQ(Branches().front(), merge);
    EXPECT_EQ(Branches().size(), start.size() + 1);
    EXPECT_FALSE(Merge().IsTransition);
    EXPECT_EQ(Merge().Target->CardModel->Uuid, "u");
    EXPECT_TRUE(Merge().Target->IsFoil);
}

TEST_F(CollectionOperationsTest, MergeEventReachesSubscribersInTheirOrder) {
    std::vector<int> order;
    auto first = Merge().MergeEvent().Subscribe([&](const Platform::Unit&) { order.push_back(1); });
    auto second = Merge().MergeEvent().Subscribe([&](const Platform::Unit&) { order.push_back(2); });
    Merge().NotifyMergeEvent();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    first.Dispose();
    second.Dispose();
}

// Only owned preview cards are taken over, in preview order. A pick is appended at the end, and if
// its IAN is already present the first card with that IAN makes way for it.
TEST(NewCollectionMergeDataServiceTest, ManualFoodersFollowThePreviewThenThePlayersPicks) {
    struct Case {
        std::string name;
        std::vector<std::pair<std::string, GqlCraftingState>> preview;  // uuid (IAN is its first letter)
        std::string picked;                                              // empty: no pick
        std::vector<std::string> expected;
    };
    using enum GqlCraftingState;
    // In the third case a1, b1, a2 and the pick a3 give b1, a2, a3: a1 goes, while a2 stays
    // although it has the same IAN.
    const std::vector<Case> cases = {
        {"NothingOwned", {{"a1", NOT_OWNED}, {"b1", OWNED_BUT_NEED_POWER_UP}}, "", {}},
        {"OwnedOnlyInOrder", {{"a1", OWNED}, {"b1", NOT_OWNED}, {"c1", OWNED}}, "", {"a1", "c1"}},
        {"DoubledIanReplacesTheFirstOnly", {{"a1", OWNED}, {"b1", OWNED}, {"a2", OWNED}}, "a3", {"b1", "a2", "a3"}},
        {"NewIanAppends", {{"a1", OWNED}}, "b2", {"a1", "b2"}},
    };
    for (const auto& test : cases) {
        NewCollectionMergeDataService data;
        auto fooders = std::make_shared<std::vector<FooderCardModel>>();
        for (const auto& [uuid, state] : test.preview) fooders->push_back({Copy(uuid, uuid.substr(0, 1)), state});
        data.SetFooders(fooders);
        if (!test.picked.empty()) data.AddManualFooder(Copy(test.picked, test.picked.substr(0, 1)));
        EXPECT_EQ(Uuids(data.ManualFooders()), test.expected) << test.name;
        // The published list is still the same object, so a manual pick changes only the manual
        // list and never the preview.
        EXPECT_EQ(data.FoodersRx().Value(), fooders) << test.name;
    }
}

// The flag streams stay silent when set to the value they already have, while lists and prices go
// out on each set, even when the new content equals the old.
TEST(NewCollectionMergeDataServiceTest, FlagsPublishOnChangeOnly_ListsAndPricesAlways_ClearPublishesNothing) {
    NewCollectionMergeDataService data;
    std::vector<std::string> published;
    auto foil = data.IsTargetFoilRx().Subscribe([&](bool value) { published.push_back(std::string("foil:") + (value ? "1" : "0")); });
    auto eternal = data.IsTargetEternalRx().Subscribe([&](bool value) { published.push_back(std::string("eternal:") + (value ? "1" : "0")); });
    auto fooders = data.FoodersRx().Subscribe([&](const auto& list) { published.push_back(list ? "fooders" : "no fooders"); });
    auto price = data.PriceRx().Subscribe([&](const auto& value) { published.push_back(value ? "price" : "no price"); });
    // Drops whatever subscribing itself published, so that only the calls below are recorded.
    published.clear();

    // Sets both flags to true, eternal before foil in the expected order. The two setters that
    // follow repeat those values and publish nothing; only the change to false does.
    data.SetTarget(MergeTargetData(Copy("t", "x"), true, true));
    EXPECT_EQ(data.Target()->Uuid, "t");
    data.SetFoilTarget(true);
    data.SetStateTarget(true);
    data.SetFoilTarget(false);
    const auto same = std::make_shared<const std::vector<FooderCardModel>>();
    data.SetFooders(same);
    // Another list, just as empty as the first, and it is published all the same.
    data.SetFooders(std::make_shared<const std::vector<FooderCardModel>>());
    data.SetPriceData(std::make_shared<const DTO::TcgApi::FCardCraftPriceData>());
    data.SetPriceData(std::make_shared<const DTO::TcgApi::FCardCraftPriceData>());
    data.ClearManualFooders();
    // A null pick is ignored: nothing is published and the manual list stays empty.
    data.AddManualFooder(nullptr);
    EXPECT_EQ(published, (std::vector<std::string>{"eternal:1", "foil:1", "foil:0", "fooders", "fooders", "price", "price"}));
    EXPECT_TRUE(data.ManualFooders().empty());

    foil.Dispose();
    eternal.Dispose();
    fooders.Dispose();
    price.Dispose();
}

}  // namespace
}  // namespace VMR::Tests::Collection
