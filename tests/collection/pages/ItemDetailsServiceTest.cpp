/*
 * Drives the item details service inside a whole collection world and checks which scene it
 * pushes, what its current-item stream tells a subscriber and when its one-shot flags clear. The
 * fixture opens the world, subscribes to the stream and writes each value it hears into one shared
 * list of strings, so a test compares the history of emissions and not just the last value. Where
 * a scene has to load, the test settles the world before it looks at the scene stack.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "collection/operations/NewCollectionCardStackService.h"
#include "collection/pages/ItemDetailsService.h"
#include "collection/shell/CollectionWorld.h"

namespace VMR::Tests::Collection {
namespace {

using Core::Scenes::Main::NewCollection::ItemDetailsService;
using Core::Scenes::Main::NewCollection::NewCollectionCardStackService;
using Core::Services::Cards::CardModel;
using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;

class ItemDetailsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(World.Open());
        // A null card is recorded as "none" and a card without a uuid as "?", so emptying the item
        // stays distinct from showing a card that has no id.
        _seen = Items().CurrentItemRx().Subscribe([this](const ItemDetailsService::CardPtr& card) {
            Seen.push_back(card ? card->Uuid.value_or("?") : "none");
        });
        // Drops whatever arrived while subscribing, so each history starts empty; the null-card
        // test depends on that.
        Seen.clear();
    }
    void TearDown() override { _seen.Dispose(); }
    ItemDetailsService& Items() { return World.FromRoot<ItemDetailsService>(); }
    // The front of the list is the top scene. The list must not be empty here.
    std::string Top() { return World.Collection().MainScenes().front(); }

    static std::shared_ptr<CardModel> Card(const std::string& uuid) {
        auto card = std::make_shared<CardModel>();
        card->Uuid = uuid;
        return card;
    }

    // Declared before World, which is built from it: members are initialised in declaration order.
    Platform::TestLoop Loop;
    CollectionWorld World{Loop};
    std::vector<std::string> Seen;

private:
    Platform::Disposable _seen;
};

TEST_F(ItemDetailsServiceTest, OpenWithoutACardChangesNothing) {
    const auto before = World.Collection().MainScenes();
    // Both flags are passed as true, so a null card that still stored them would show in the
    // checks below.
    Items().Open(nullptr, true, true);
    ASSERT_TRUE(World.Settle());
    EXPECT_EQ(World.Collection().MainScenes(), before);
    EXPECT_TRUE(Seen.empty());
    EXPECT_FALSE(Items().GetForceOpenOnCraftTab());
    EXPECT_FALSE(World.IsLoaded(C::NEW_COLLECTION_ITEM_DETAILS_SCENE));
}

TEST_F(ItemDetailsServiceTest, OpenPushesThePage_TheSameCopyAgainIsNotRetold_RefreshIs) {
    const auto copy = Card("copy-1");
    Items().Open(copy);
    ASSERT_TRUE(World.Settle());
    EXPECT_EQ(Top(), C::NEW_COLLECTION_ITEM_DETAILS_SCENE);
    EXPECT_TRUE(World.IsLoaded(C::NEW_COLLECTION_ITEM_DETAILS_SCENE));
    Items().Open(copy);
    // Two opens of the same copy left one entry. RefreshItem has no such check and emits again for
    // the same pointer.
    EXPECT_EQ(Seen, std::vector<std::string>{"copy-1"});
    Items().RefreshItem(copy);
    EXPECT_EQ(Seen, (std::vector<std::string>{"copy-1", "copy-1"}));
    Items().RefreshItem(Card("copy-2"));
    EXPECT_EQ(Items().CurrentItemRx().Value()->Uuid, "copy-2");
}

TEST_F(ItemDetailsServiceTest, CloseShowsTheCollectionHeaderAndEmptiesTheItem_ThenTheSameCopyOpensAgain) {
    const auto copy = Card("copy-1");
    Items().Open(copy);
    ASSERT_TRUE(World.Settle());
    Items().Close();
    EXPECT_EQ(World.Header(), "EternalStones,Rir,StaticStones,Vudoru");
    EXPECT_EQ(World.Layout().Header().Value()->Title, "");
    EXPECT_EQ(Items().CurrentItemRx().Value(), nullptr);
    Items().Open(copy);
    // The null sent by Close sits between the two opens, so the second one counts as a change and
    // is told.
    EXPECT_EQ(Seen, (std::vector<std::string>{"copy-1", "none", "copy-1"}));
}

TEST_F(ItemDetailsServiceTest, OneShotFlagsClearOnRead_CraftToAltAlsoClearsTheCardStacksFlag) {
    auto& stack = World.FromRoot<NewCollectionCardStackService>();
    stack.CraftToAlt = true;
    Items().Open(Card("copy-1"), true, true);
    EXPECT_TRUE(Items().ConsumeForceOpenOnCraftTab());
    EXPECT_FALSE(Items().GetForceOpenOnCraftTab());
    // Consuming the craft tab flag leaves the stack's flag alone; the GetCraftToAlt call below is
    // what clears it.
    EXPECT_TRUE(stack.CraftToAlt);
    EXPECT_TRUE(Items().GetCraftToAlt());
    EXPECT_FALSE(stack.CraftToAlt);
    // GetCraftToAlt has already used up the flag that Open set.
    EXPECT_FALSE(Items().ConsumeForceCraftToAlt());

    // Reading an unset flag still clears the stack's.
    stack.CraftToAlt = true;
    EXPECT_FALSE(Items().ConsumeForceCraftToAlt());
    EXPECT_FALSE(stack.CraftToAlt);
}

TEST_F(ItemDetailsServiceTest, ShredRequestsReachTheirSubscribers) {
    std::vector<std::string> shreds;
    int cancels = 0;
    auto shred = Items().ShredCardEvent().Subscribe([&](const ItemDetailsService::CardPtr& card) { shreds.push_back(*card->Uuid); });
    auto cancel = Items().CanceledShredCardEvent().Subscribe([&](const Platform::Unit&) { ++cancels; });
    Items().OnShredCard(Card("copy-1"));
    Items().OnCancelShredCard();
    EXPECT_EQ(shreds, std::vector<std::string>{"copy-1"});
    EXPECT_EQ(cancels, 1);
    shred.Dispose();
    cancel.Dispose();
}

}  // namespace
}  // namespace VMR::Tests::Collection
