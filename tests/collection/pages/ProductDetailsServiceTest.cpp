/*
 * Checks the service that holds the product list, the current design and the solo design behind
 * the details page. The fixture enters the collection in a complete test world and resolves the
 * service from the root scene's container, so openings run through real navigation. Navigation
 * takes several frames, so the cases call Settle before they read the scene stack. List, offset
 * and refresh cases read the service directly, and the last test needs no world because it calls a
 * free function.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "collection/pages/ProductDetailsService.h"
#include "collection/shell/CollectionWorld.h"
#include "craft/AwakeCardInfo.h"
#include "craft/PreviousDesignIan.h"

namespace VMR::Tests::Collection {
namespace {

using Core::Scenes::Main::NewCollection::ItemNavTab;
using Core::Scenes::Main::NewCollection::ProductCardModel;
using Core::Scenes::Main::NewCollection::ProductDetailsService;
using Core::Services::Cards::CardModel;
using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;

// The default of one copy matters to the awakening test, where losing one gives 0 and gaining one
// gives 2.
std::shared_ptr<CardModel> DetailsCard(const std::string& ian, int count = 1) {
    auto card = std::make_shared<CardModel>();
    card->IAN = ian;
    card->Count = count;
    return card;
}

// The number in the IAN is the index in the list, so Designs(3) holds IAN0 to IAN2, and Designs(0)
// is an empty list. Every entry gets a card of its own.
std::vector<ProductCardModel> Designs(int n) {
    std::vector<ProductCardModel> list(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) list[static_cast<size_t>(i)].CardModel = DetailsCard("IAN" + std::to_string(i));
    return list;
}

class ProductDetailsServiceTest : public ::testing::Test {
protected:
    // The service lives in the root scene's container, and FromRoot dereferences that scene
    // unchecked. A failed assertion here keeps the test body from running without it.
    void SetUp() override { ASSERT_TRUE(World.Open()); }
    ProductDetailsService& Details() { return World.FromRoot<ProductDetailsService>(); }
    std::string Top() { return World.Collection().MainScenes().front(); }
    // Returns "none" when no product is current and "?" when its card has no IAN, so a failed
    // comparison tells the two apart.
    std::string CurrentIan() {
        const auto& current = Details().CurrentProductRx().Value();
        return current ? current->CardModel->IAN.value_or("?") : "none";
    }

    // Must stay above World, which keeps a reference to it. Members are destroyed in reverse
    // order, so the loop outlives the world.
    Platform::TestLoop Loop;
    CollectionWorld World{Loop};
};

TEST_F(ProductDetailsServiceTest, AnUnknownIanStillPushesThePage_ACardOpeningOfAnUnknownDesignOpensNothing) {
    // No list was set, so this IAN matches nothing. Opening by IAN still records the IAN and the
    // tab and pushes the page.
    Details().Open("NOT-IN-ANY-LIST", ItemNavTab::Lore);
    ASSERT_TRUE(World.Settle());
    EXPECT_EQ(Top(), C::NEW_COLLECTION_PRODUCT_DETAILS_SCENE);
    EXPECT_EQ(Details().CurrentProductIAN(), "NOT-IN-ANY-LIST");
    EXPECT_EQ(Details().DefaultTab(), ItemNavTab::Lore);
    World.Collection().Back();
    ASSERT_TRUE(World.Settle());

    // The whole stack is compared, not just its top, so a page pushed lower down or twice would
    // show as well.
    const auto before = World.Collection().MainScenes();
    Details().Open(*DetailsCard("IAN9"));
    ASSERT_TRUE(World.Settle());
    EXPECT_EQ(World.Collection().MainScenes(), before);
    EXPECT_EQ(Details().SoloProduct(), nullptr);
}

TEST_F(ProductDetailsServiceTest, ACardOpeningKeepsTheIan_GoesSolo_AndCloseEndsSoloAndGoesBack) {
    Details().SetAllProducts(Designs(3));
    // Set to a different design than the one opened next, so the later check can show that a card
    // opening leaves this IAN alone.
    Details().SetCurrentProductIAN("IAN0");
    Details().Open(*DetailsCard("IAN2"));
    ASSERT_TRUE(World.Settle());
    EXPECT_EQ(Top(), C::NEW_COLLECTION_PRODUCT_DETAILS_SCENE);
    ASSERT_NE(Details().SoloProduct(), nullptr);
    EXPECT_EQ(Details().SoloProduct()->CardModel->IAN, "IAN2");
    EXPECT_EQ(Details().CurrentProductIAN(), "IAN0");
    Details().Close();
    ASSERT_TRUE(World.Settle());
    EXPECT_EQ(Details().SoloProduct(), nullptr);
    EXPECT_NE(Top(), C::NEW_COLLECTION_PRODUCT_DETAILS_SCENE);
}

TEST_F(ProductDetailsServiceTest, OffsetsWrapAtBothEnds_AnEmptyListMovesNowhere) {
    struct Case {
        int count;
        const char* from;
        int offset;
        const char* expected;
    };
    // With five designs, 4 + 1 = 5 wraps to 0 and 0 - 1 wraps to 4. The offset +12 from index 2
    // gives 14, and 14 mod 5 = 4, which covers more than one full turn. With no designs the IAN
    // stays as it was set.
    for (const Case c : {Case{5, "IAN4", +1, "IAN0"}, Case{5, "IAN0", -1, "IAN4"}, Case{5, "IAN1", +2, "IAN3"}, Case{5, "IAN2", +12, "IAN4"},
                         Case{1, "IAN0", +1, "IAN0"}, Case{0, "IAN0", +1, "IAN0"}}) {
        Details().SetAllProducts(Designs(c.count));
        Details().SetCurrentProductIAN(c.from);
        Details().ApplyIndexOffset(c.offset);
        EXPECT_EQ(Details().CurrentProductIAN(), c.expected) << c.count << " " << c.from << " " << c.offset;
    }
}

TEST_F(ProductDetailsServiceTest, RefreshingAnUnknownDesignLogsAndKeepsTheCurrentOne) {
    Details().SetAllProducts(Designs(2));
    Details().RefreshItem("IAN1");
    ASSERT_EQ(CurrentIan(), "IAN1");
    // Both calls must leave IAN1 current, yet they fail differently: one IAN is not in the list,
    // the other product is empty. Each has its own error text below.
    Details().RefreshItem("IAN7");
    Details().RefreshItem(ProductDetailsService::Product{});
    EXPECT_EQ(CurrentIan(), "IAN1");
    EXPECT_EQ(Details().CurrentProductIAN(), "IAN1");
    const auto errors = World.Log.LinesAt(Platform::LogLevel::Error);
    // Looks for a part of a line, so prefixes or further errors in the log do not matter, but the
    // wording must match letter for letter.
    auto has = [&](const std::string& text) {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("[ProductDetailsService:RefreshItem] No card founs with IAN7 to refresh."));
    EXPECT_TRUE(has("Product Details Refresh Item, given card is null or invalid"));
}

TEST_F(ProductDetailsServiceTest, TheListIsACopy_UpdateOneReplacesOnlyTheSameIan) {
    auto list = Designs(2);
    Details().SetAllProducts(list);
    // Changes the caller's card through its shared pointer. If the service had kept the pointer,
    // the count below would read 40 instead of 1.
    list[0].CardModel->Count = 40;
    EXPECT_EQ(Details().AllProducts()[0]->CardModel->Count, 1);
    ProductCardModel changed;
    changed.CardModel = DetailsCard("IAN1", 9);
    Details().AllProductsUpdateOne(changed);
    // IAN5 is not listed. The update must neither add it, so the count stays 2, nor touch another
    // entry.
    changed.CardModel = DetailsCard("IAN5", 9);
    Details().AllProductsUpdateOne(changed);
    ASSERT_EQ(Details().ProductCount(), 2);
    EXPECT_EQ(Details().AllProducts()[1]->CardModel->Count, 9);
    EXPECT_EQ(Details().AllProducts()[0]->CardModel->Count, 1);
}

TEST_F(ProductDetailsServiceTest, AnAwakeningShiftsOneCopyAndMakesTheCreatedDesignCurrent_AnUnlistedOneOnlyAsksForAFetch) {
    Details().SetAllProducts(Designs(3));
    Details().RefreshItem("IAN0");
    // The first card is the one spent, the second the one created. IAN9 is not in the list, so no
    // count moves and the current design stays; the flag alone asks for new data.
    Details().OnAwakeCard({DetailsCard("IAN0"), DetailsCard("IAN9")});
    EXPECT_TRUE(Details().ShouldRefreshCurrentProduct);
    EXPECT_EQ(CurrentIan(), "IAN0");
    EXPECT_EQ(Details().AllProducts()[0]->CardModel->Count, 1);

    // Cleared by hand, or the next check of the flag would pass on the value left by the first
    // awakening.
    Details().ShouldRefreshCurrentProduct = false;
    Details().OnAwakeCard({DetailsCard("IAN0"), DetailsCard("IAN2")});
    EXPECT_TRUE(Details().ShouldRefreshCurrentProduct);
    EXPECT_EQ(Details().AllProducts()[0]->CardModel->Count, 0);
    EXPECT_EQ(Details().AllProducts()[2]->CardModel->Count, 2);
    EXPECT_EQ(CurrentIan(), "IAN2");
    EXPECT_EQ(Details().CurrentProductIAN(), "IAN2");
}

TEST_F(ProductDetailsServiceTest, AShredRefreshFlagsTheNextLoadAndTellsTheLoadedPage_TheShortcutIsConsumedOnce) {
    int told = 0;
    auto subscription = Details().OnRefreshCurrentProductEvent().Subscribe([&](const Platform::Unit&) { ++told; });
    Details().RefreshAfterShred();
    EXPECT_TRUE(Details().ShouldRefreshCurrentProduct);
    EXPECT_EQ(told, 1);
    // The handler writes to a local variable while the service lives on in the fixture, so the
    // subscription ends before that variable does.
    subscription.Dispose();

    Details().NavigateToCardStack("IAN1", ItemNavTab::Overview);
    // Reading with false leaves the flag set, which is why the first consuming call still returns
    // true and the second returns false.
    EXPECT_TRUE(Details().GetOpenedFromCraftShortcut(false));
    EXPECT_TRUE(Details().ConsumeOpenedFromCraftShortcut());
    EXPECT_FALSE(Details().ConsumeOpenedFromCraftShortcut());
}

TEST(PreviousDesignIanTest, LowersTheFourDigitNumber_MalformedIansGiveNone) {
    using Core::Services::Craft::PreviousDesignIan;
    LogCapture log;
    struct Case {
        const char* ian;
        std::optional<std::string> expected;
    };
    // The four characters after the first six are the number: 0012 becomes 0011, 1000 becomes 0999
    // with its zero kept, and 0000 has nothing below it. The other refusals are a wrong length, a
    // letter among the digits, a minus sign and an empty text.
    for (const Case& c : {Case{"S03T01001200A", "S03T01001100A"}, Case{"S03T01100000A", "S03T01099900A"}, Case{"S03T01000100A", "S03T01000000A"},
                          Case{"S03T01000000A", std::nullopt}, Case{"S03T0100120A", std::nullopt}, Case{"S03T01001200AB", std::nullopt},
                          Case{"S03T0100x200A", std::nullopt}, Case{"S03T01-01200A", std::nullopt}, Case{"", std::nullopt}}) {
        EXPECT_EQ(PreviousDesignIan(c.ian), c.expected) << c.ian;
    }
    // One error for each of the six rows that expect no result, and none for the three that
    // succeed.
    EXPECT_EQ(log.LinesAt(Platform::LogLevel::Error).size(), 6u);
}

}  // namespace
}  // namespace VMR::Tests::Collection
