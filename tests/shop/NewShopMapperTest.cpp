/*
 * Checks how the server's shop content becomes the model that the shop shows: which items stay on
 * a platform, and how prices, limits, claims and icons are filled in. MapFixture maps the content
 * the test server answers with, so a test that needs other content sets the answer first, and on
 * phones the store is started first. RowsOf and Item then flatten or search the result. Limits and
 * the mapping of many items at once are tested directly on the mapper, without a ShopWorld object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "contracts/api/records/FShopItem.h"
#include "platform/loop/TestLoop.h"
#include "platform/render/Texture.h"
#include "shop/ShopWorld.h"

namespace VMR::Tests::Shop {
namespace {

using namespace Platform;
using Core::Scenes::Main::NewShop::Common::Models::LimitType;
using Core::Scenes::Main::NewShop::Common::Models::NewShopContentModel;
using Core::Scenes::Main::NewShop::Common::Models::NewShopItemModel;
using DTO::TcgApi::EShopSection;

// The SKUs of each row of each section, "|" between rows.
std::vector<std::string> RowsOf(const NewShopContentModel& content) {
    // Rows {a, b} and {c} become "a,b|c". A section with one emptied row gives "", the same text
    // as a section without rows, so the number of entries is what shows that a section was kept.
    std::vector<std::string> sections;
    for (const auto& section : content.Sections) {
        std::string rows;
        for (size_t r = 0; r < section.Rows.size(); ++r) {
            if (r > 0) rows += "|";
            for (size_t i = 0; i < section.Rows[r].size(); ++i) rows += (i > 0 ? "," : "") + section.Rows[r][i].Sku;
        }
        sections.push_back(rows);
    }
    return sections;
}

// Returns the first item with exactly this SKU, case included, or null. The pointer reaches into
// content, so content must outlive it.
const NewShopItemModel* Item(const NewShopContentModel& content, const std::string& sku) {
    for (const auto& section : content.Sections)
        for (const auto& row : section.Rows)
            for (const auto& item : row)
                if (item.Sku == sku) return &item;
    return nullptr;
}

// Declared holds plain SKUs, while StoreKnows holds the store's identifiers with their prefix,
// such as dur_idud.ark_pack_small for ark_pack_small. With StoreAnswers false the store has not
// become ready when the content is mapped.
struct PlatformCase {
    const char* Name;
    PlatformKind Platform;
    std::vector<std::string> Declared;
    std::vector<std::string> StoreKnows;
    bool StoreAnswers;
    std::vector<std::string> Rows;
    // SKU -> the product identifier it carries, "" for none.
    std::vector<std::pair<std::string, std::string>> Products;
    std::string MoneyPrice;  // of showcase_money_bundle when kept
};

class NewShopMapperPlatformTest : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(NewShopMapperPlatformTest, KeepsWhatTheStoreSellsAndMatchesItsProducts) {
    const PlatformCase& c = GetParam();
    TestLoop loop;
    ShopWorld world(loop, c.Platform);
    ASSERT_TRUE(world.Ready());
    // The store must be set up before MapFixture, since the phone cases filter by what it lists.
    // The desktop case runs without one.
    if (c.Platform != PlatformKind::Desktop) {
        ASSERT_TRUE(world.StartStore(c.Declared, c.StoreKnows, c.StoreAnswers));
    }
    const auto content = world.MapFixture();

    // The EVENT section has no row at all and is left out; an emptied row stays.
    EXPECT_EQ(RowsOf(content), c.Rows);
    for (const auto& [sku, product] : c.Products) {
        // Looking up an expected SKU that was dropped fails here, before the pointer is used.
        const auto* item = Item(content, sku);
        ASSERT_NE(item, nullptr) << sku;
        EXPECT_EQ(item->Product ? item->Product->Definition.Id : "", product) << sku;
    }
    // The price is checked just when the item was kept; cases that drop it leave MoneyPrice empty.
    // The dollar price stays 6.99 even where the store's own text reads "4,99 €".
    if (const auto* money = Item(content, "showcase_money_bundle")) {
        EXPECT_EQ(money->Price.LocalizedPrice, c.MoneyPrice);
        // Phones never show a discount.
        EXPECT_EQ(money->Price.IsDiscounted(), c.Platform == PlatformKind::Desktop);
        ASSERT_TRUE(money->Price.UsdPrice.has_value());
        EXPECT_FLOAT_EQ(*money->Price.UsdPrice, 6.99f);
    }
}

// A phone whose store is not ready keeps the same rows as the desktop, with no products and the
// dollar price. Once the store has answered, items it does not sell drop out: listing
// ark_pack_small alone removes showcase_money_bundle and Showcase_Pack_01 and leaves one section
// with an empty row. An empty store empties all five sections, yet they stay. The last case shows
// that a SKU with capitals still finds its product.
INSTANTIATE_TEST_SUITE_P(
    Platforms, NewShopMapperPlatformTest,
    ::testing::Values(
        PlatformCase{"Desktop", PlatformKind::Desktop, {}, {}, true,
                     {"showcase_rir_bundle,showcase_money_bundle,Showcase_Pack_01", "ark_pack_small,stones_for_rir,ark_daily_deal",
                      "stone_pack_small,stone_pack_monthly,stone_pack_once", "limited_rir_offer", "perma_pack_vudoru"},
                     {{"showcase_money_bundle", ""}}, "$6.99"},
        PlatformCase{"PhoneBeforeStoreReady", PlatformKind::Phone, {"showcase_money_bundle"}, {"dur_idud.showcase_money_bundle"}, false,
                     {"showcase_rir_bundle,showcase_money_bundle,Showcase_Pack_01", "ark_pack_small,stones_for_rir,ark_daily_deal",
                      "stone_pack_small,stone_pack_monthly,stone_pack_once", "limited_rir_offer", "perma_pack_vudoru"},
                     {{"showcase_money_bundle", ""}, {"Showcase_Pack_01", ""}}, "$6.99"},
        PlatformCase{"PhoneStoreListsOnlyOne", PlatformKind::Phone, {"ark_pack_small"}, {"dur_idud.ark_pack_small"}, true,
                     {"showcase_rir_bundle", "ark_pack_small,stones_for_rir,ark_daily_deal", "stone_pack_small,stone_pack_monthly,stone_pack_once", "",
                      "perma_pack_vudoru"},
                     {{"ark_pack_small", "dur_idud.ark_pack_small"}, {"stones_for_rir", ""}}, ""},
        PlatformCase{"PhoneEmptyStore", PlatformKind::Phone, {}, {}, true, {"", "", "", "", ""}, {}, ""},
        PlatformCase{"PhoneMixedCaseSku", PlatformKind::Phone, {"Showcase_Pack_01", "showcase_money_bundle"},
                     {"dur_idud.Showcase_Pack_01", "dur_idud.showcase_money_bundle"}, true,
                     {"showcase_rir_bundle,showcase_money_bundle,Showcase_Pack_01", "stones_for_rir,ark_daily_deal",
                      "stone_pack_small,stone_pack_monthly,stone_pack_once", "", "perma_pack_vudoru"},
                     {{"Showcase_Pack_01", "dur_idud.Showcase_Pack_01"}, {"showcase_money_bundle", "dur_idud.showcase_money_bundle"}},
                     "4,99 €"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(NewShopMapperTest, ReadsPricesLimitsClaimsAndIcons) {
    TestLoop loop;
    ShopWorld world(loop);
    ASSERT_TRUE(world.Ready());
    const auto content = world.MapFixture();

    EXPECT_TRUE(content.CanClaimArks);
    // The claim counts are read whether or not the claim is open: the stones give 2 although they
    // can't be claimed now.
    EXPECT_EQ(content.ArkClaimCount, 20);
    EXPECT_FALSE(content.CanClaimStones);
    EXPECT_EQ(content.StoneClaimCount, 2);
    EXPECT_EQ(content.VipLevel, 2);
    ASSERT_EQ(content.Sections.size(), 5u);
    EXPECT_EQ(content.Sections[0].Type, EShopSection::SHOWCASE);
    EXPECT_EQ(content.Sections[0].Icon, world.Library.HourglassIcon);
    EXPECT_EQ(content.Sections[1].Icon, world.Library.ArkIcon);

    const auto* rir = Item(content, "showcase_rir_bundle");
    ASSERT_NE(rir, nullptr);
    EXPECT_EQ(rir->Price.LocalizedPrice, "<sprite name=ark>50");
    EXPECT_FLOAT_EQ(rir->Price.GetBasePrice(), 50.0f);
    // The limit is optional, so its presence is asserted before it is read.
    ASSERT_TRUE(rir->Limit.has_value());
    EXPECT_EQ(rir->Limit->Type, LimitType::Absolute);
    ASSERT_EQ(rir->Rewards.size(), 2u);
    EXPECT_NE(rir->Thumbnail, nullptr);
    EXPECT_EQ(rir->BoxSprite, world.Library.GenericBox);
    EXPECT_TRUE(rir->BuyableEndAt.has_value());

    const auto* money = Item(content, "showcase_money_bundle");
    ASSERT_NE(money, nullptr);
    ASSERT_TRUE(money->Limit.has_value());
    EXPECT_EQ(money->Limit->Type, LimitType::Daily);
    EXPECT_EQ(money->Limit->Current, 2);
    EXPECT_EQ(money->Limit->Max, 5);
    // A Reduction of 0.3 is a discount on the desktop.
    EXPECT_TRUE(money->Price.IsDiscounted());
    // The base price is the one before the discount: 9.99 less 30 percent is 6.993, which agrees
    // with the $6.99 on show.
    EXPECT_FLOAT_EQ(money->Price.GetBasePrice(), 9.99f);

    const auto* pack = Item(content, "Showcase_Pack_01");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->Limit->Type, LimitType::Monthly);
    // A missing thumbnail is a valid result and comes through as null, unlike the bundle checked
    // first.
    EXPECT_EQ(pack->Thumbnail, nullptr);
    // No end date sent: the sale does not end.
    EXPECT_FALSE(Item(content, "ark_pack_small")->BuyableEndAt.has_value());
}

TEST(NewShopMapperTest, LimitPrecedenceIsAbsoluteThenMonthlyThenDaily) {
    using DTO::TcgApi::FShopItem;
    using DTO::TcgApi::FShopItemLimit;
    // The first number of a limit is the current count and the second the maximum. Current is what
    // the chosen limit must carry.
    struct LimitCase {
        std::optional<FShopItemLimit> Absolute, Monthly, Daily;
        std::optional<LimitType> Expected;
        int Current;
    };
    // The numbers differ per kind, so Current also shows that the count came from the chosen
    // limit. Presence decides, not the count: an absolute limit of 0 out of 1 still wins over a
    // daily 3 out of 5.
    const LimitCase cases[] = {
        {FShopItemLimit{1, 1}, FShopItemLimit{2, 3}, FShopItemLimit{3, 5}, LimitType::Absolute, 1},
        {std::nullopt, FShopItemLimit{2, 3}, FShopItemLimit{3, 5}, LimitType::Monthly, 2},
        {FShopItemLimit{0, 1}, std::nullopt, FShopItemLimit{3, 5}, LimitType::Absolute, 0},
        {std::nullopt, std::nullopt, FShopItemLimit{3, 5}, LimitType::Daily, 3},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        FShopItem item;
        item.AbsoluteLimit = c.Absolute;
        item.MonthlyLimit = c.Monthly;
        item.DailyLimit = c.Daily;
        const auto limit = ShopWorld::Mapper::MapLimit(item);
        ASSERT_EQ(limit.has_value(), c.Expected.has_value());
        // Without a limit there is nothing more to compare, and reading through the empty optional
        // would be undefined.
        if (!limit) continue;
        EXPECT_EQ(limit->Type, *c.Expected);
        EXPECT_EQ(limit->Current, c.Current);
    }
}

TEST(NewShopMapperTest, ClaimWithoutCurrencyCountsZeroAndKeepsItsFlag) {
    TestLoop loop;
    ShopWorld world(loop);
    ASSERT_TRUE(world.Ready());
    // Null sections must map to an empty list. The first claim has a reward but no currency in it,
    // the second has no reward at all; both count 0 while canClaim stays true.
    world.Server().Api().AnswerData("ShopGetContent", boost::json::parse(R"({"shopGetContent": {"vipLevel": 0, "sections": null,
        "dailyGoldClaim": {"canClaim": true, "rewards": [{"type": "CHESTS", "count": 1, "payload": {"potentialCurrencies": []}}]},
        "dailyCraftingStoneStaticClaim": {"canClaim": true, "rewards": []}}})"));
    const auto content = world.MapFixture();
    EXPECT_TRUE(content.Sections.empty());
    EXPECT_TRUE(content.CanClaimArks);
    EXPECT_EQ(content.ArkClaimCount, 0);
    EXPECT_TRUE(content.CanClaimStones);
    EXPECT_EQ(content.StoneClaimCount, 0);
}

TEST(NewShopMapperTest, ManyAtOnceKeepsInputOrderWhenLaterOnesFinishFirst) {
    TestLoop loop;
    std::vector<int> started;
    // The waits are 7, 4 and 1 frames for 1, 2 and 3, so the last input finishes first. The
    // coroutine reaches its captures through this function object, which therefore has to live
    // until all the mappings are done.
    const std::function<Task<std::string>(int, CancellationToken)> slowFirst = [&](int n, CancellationToken token) -> Task<std::string> {
        started.push_back(n);
        co_await DelayFrame(10 - n * 3, token);
        co_return std::to_string(n);
    };
    auto task = ShopWorld::Mapper::MapMultipleAsync<int, std::string>(std::vector<int>{1, 2, 3}, slowFirst, {});
    // Every mapping started before any finished.
    EXPECT_EQ(started, (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 30));
    ASSERT_TRUE(task.Result().has_value());
    // Results go by input position. In order of finishing they would read 3, 2, 1.
    EXPECT_EQ(*task.Result(), (std::vector<std::string>{"1", "2", "3"}));
    // No input list gives no output list, which is not the same as an empty one, and the task is
    // complete without a loop step.
    auto none = ShopWorld::Mapper::MapMultipleAsync<int, std::string>(std::nullopt, slowFirst, {});
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_FALSE(none.Result().has_value());
}

}  // namespace
}  // namespace VMR::Tests::Shop
