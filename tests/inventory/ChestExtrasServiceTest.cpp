/*
 * Builds chest models through the catalogue, the owned-chest and the shop builder and compares
 * what each of them fills in. The helpers make a small input for a given IAN and run the
 * asynchronous build to its end, so most tests simply read the finished model. The same few chests
 * go through several builders, which brings out the differences in pictures, names and optional
 * parts. Builds that cannot work return no model and log an error line, whereas a missing shop
 * preview is a valid input and yields an empty model.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "cards/chests/ChestExtrasService.h"
#include "cards/models/CatalogChest.h"
#include "inventory/LootWorld.h"
#include "platform/loop/TestLoop.h"

namespace VMR::Tests::Inventory {
namespace ChestExtrasServiceTest {

using Core::Scenes::Main::Loot::Service::ChestExtrasService;
using DTO::TcgCommon::LootType;

class ChestExtrasServiceTest : public ::testing::Test {
protected:
    // Loading must have succeeded before a test runs, since the helpers use the catalogue and the
    // service without checking them.
    void SetUp() override { ASSERT_TRUE(World.Ready()); }

    // The count is handed through to the model's stash data; it does not come from the catalogue
    // entry.
    ChestExtrasService::ChestModelPtr FromCatalogue(const std::string& ian, int count = 1) {
        return World.Run(World.Chests->GetChestModelFromCatalogAsync(World.Catalogue(ian), count));
    }
    // Fills in distinct values for the identifier and the two costs, so the stash test can tell
    // that each of them landed in its own field.
    ChestExtrasService::ChestModelPtr ForStash(const std::string& ian, int count) {
        DTO::TcgApi::FGqlCardChest chest;
        chest.Ian = ian;
        chest.Uuid = "chest-" + ian;
        chest.Mintable = true;
        chest.MintFreeMintCost = 2;
        chest.MintVmrTokenCost = 70;
        return World.Run(World.Chests->GetChestModelForStashAsync(chest, count));
    }
    ChestExtrasService::ChestModelPtr ForShop(DTO::TcgApi::FGqlCardChestPreview preview) {
        return World.Run(World.Chests->GetChestModelForShopAsync(std::move(preview)));
    }
    // Static, so the lambdas in the table of failing builds can call it without capturing the
    // fixture.
    static DTO::TcgApi::FGqlCardChestPreview Preview(const std::string& ian) {
        DTO::TcgApi::FGqlCardChestPreview preview;
        preview.Ian = ian;
        preview.Stock = 7;
        return preview;
    }

    // World is built on top of Loop, so their order of declaration matters.
    Platform::TestLoop Loop;
    LootWorld World{Loop};
};

// The cut-out picture the catalogue builder loads, by the chest's type key.
TEST_F(ChestExtrasServiceTest, CatalogueBuilderPicksTheCutOutByTypeKey) {
    struct Case {
        const char* ian;
        const char* typeKey;
        const char* expected;
    };
    // The last two rows show the plain rule, which appends "-transparency" to the type key. The
    // rows before them differ: some get a prefix instead, and some borrow the picture of another
    // name, as free-s1-welcome does with the weekly one.
    const Case cases[] = {
        {"2010500000002", "free-s1-general-level-5", "free-s1-general-transparency"},
        {"2010500000003", "free-s1-welcome", "free-s1-weekly-t3-transparency"},
        {"2010500000001", "presale-s1-legacy", "cards-pack-presale-s1-legacy"},
        {"2010500000004", "presale-s1-gems-pack", "cards-pack-presale-s1-gems-pack"},
        {"2010500000005", "free-s1-onboard", "free-s1-promotion-affinity-transparency"},
        {"2010500000006", "paid-gems-pack-small", "tcg-paid-gems-pack-small"},
        {"2010500000007", "paid-golden-gems-pack", "paid-golden-gems-pack-transparency"},
        {"2010500000008", "season-one-chest", "season-one-chest-transparency"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ian);
        // Checks the mapping alone first and then the complete build, so a failure shows whether
        // the key or the loading of the picture is at fault.
        EXPECT_EQ(ChestExtrasService::CatalogueTransparencyKey(c.typeKey), c.expected);
        auto model = FromCatalogue(c.ian);
        ASSERT_TRUE(model);
        EXPECT_EQ(KeyOf(model->TransparencySprite), c.expected);
    }
    EXPECT_TRUE(World.Errors().empty()) << ::testing::PrintToString(World.Errors());
}

// The presale chest's cut-out differs between the catalogue builder and the owned-chest builder.
TEST_F(ChestExtrasServiceTest, PresaleLegacyThroughCatalogueAndStash) {
    auto catalogue = FromCatalogue("2010500000001");
    ASSERT_TRUE(catalogue);
    // The model carries the type in upper case with underscores, while the picture keys use lower
    // case and hyphens.
    EXPECT_EQ(catalogue->Type, "PRESALE_S1_LEGACY");
    EXPECT_EQ(KeyOf(catalogue->TransparencySprite), "cards-pack-presale-s1-legacy");
    auto stash = ForStash("2010500000001", 3);
    ASSERT_TRUE(stash);
    EXPECT_EQ(stash->Type, "PRESALE_S1_LEGACY");
    EXPECT_EQ(KeyOf(stash->TransparencySprite), "presale-s1-legacy-transparency");
}

TEST_F(ChestExtrasServiceTest, CatalogueBuilderFillsChestFreeMintAndMintPass) {
    auto chest = FromCatalogue("2010500000001", 4);
    ASSERT_TRUE(chest && chest->StashData);
    EXPECT_EQ(chest->Name, "Legacy Presale");
    EXPECT_EQ(chest->NumberBoosterPacks, 5);
    EXPECT_EQ(chest->CardsPerPack, 8);
    // Five packs of eight cards make 5 * 8 = 40.
    EXPECT_EQ(chest->TotalCards(), 40);
    EXPECT_EQ(chest->StashData->Count, 4);
    EXPECT_EQ(chest->StashData->LootType, LootType::CARD_CHEST);
    EXPECT_EQ(chest->StashData->DisplayType, DTO::TcgCommon::EDisplayType::PACK);
    EXPECT_TRUE(chest->StashData->SkipPackPreview);
    EXPECT_EQ(chest->StashData->bulkOpenAmountLimit, 10);
    EXPECT_EQ(chest->BlockchainStateChest, DTO::TcgCommon::BlockchainState::NOT_MINTABLE);
    EXPECT_EQ(chest->AudioKey, "audio-presale");
    EXPECT_EQ(chest->OpeningVideoKey, "video-presale");
    EXPECT_EQ(chest->BackgroundVideoKey, "background-presale");
    ASSERT_TRUE(chest->DropRates);
    ASSERT_EQ(chest->DropRates->size(), 3u);
    EXPECT_EQ((*chest->DropRates)[1].RarityName, "Special rare");
    EXPECT_FLOAT_EQ((*chest->DropRates)[1].Value, 30.0f);
    EXPECT_TRUE((*chest->DropRates)[0].RarityIcon);

    auto freeMint = FromCatalogue("2010500000009", 2);
    ASSERT_TRUE(freeMint && freeMint->StashData);
    // A free mint has no chest type, so its picture and loot type cannot be derived from one.
    EXPECT_EQ(freeMint->Type, "");
    EXPECT_EQ(freeMint->Name, "Free mint");
    EXPECT_EQ(freeMint->Description, "Mints one card for free");
    EXPECT_EQ(KeyOf(freeMint->TransparencySprite), "pass-mint-free");
    EXPECT_EQ(freeMint->StashData->LootType, LootType::FREE_MINT);
    EXPECT_EQ(freeMint->StashData->Count, 2);
    EXPECT_EQ(freeMint->TotalCards(), 0);
    // The drop rates are absent here, not an empty list; a chest without odds gets an empty list
    // instead.
    EXPECT_FALSE(freeMint->DropRates);

    auto pass = FromCatalogue("2010500000010", 1);
    ASSERT_TRUE(pass && pass->StashData);
    EXPECT_EQ(pass->Name, "Blue pass");
    EXPECT_EQ(KeyOf(pass->TransparencySprite), "mint-pass-blue");
    EXPECT_EQ(pass->StashData->LootType, LootType::MINT_PASS);
}

TEST_F(ChestExtrasServiceTest, StashBuilderCopiesTheOwnedChest) {
    // A count of zero still gives a complete model with stash data.
    auto model = ForStash("2010500000008", 0);
    ASSERT_TRUE(model && model->StashData);
    EXPECT_EQ(model->StashData->Count, 0);
    ASSERT_TRUE(model->DropRates);
    EXPECT_TRUE(model->DropRates->empty());
    EXPECT_EQ(model->StashData->Uuid, "chest-2010500000008");
    EXPECT_TRUE(model->StashData->Mintable);
    EXPECT_EQ(model->StashData->FreeMintCost, 2);
    EXPECT_EQ(model->StashData->TokenCost, 70);
    // The input built by ForStash sets no limit, so this value has to come from elsewhere, just
    // like the limit of 10 on the presale chest.
    EXPECT_EQ(model->StashData->bulkOpenAmountLimit, 3);
    EXPECT_EQ(model->StashData->LootType, LootType::CARD_CHEST);
    EXPECT_FALSE(model->ShopData);
    // The owned-chest builder leaves this state unset, although the catalogue builder fills it in.
    EXPECT_FALSE(model->BlockchainStateChest);
}

// A chest without a name text: the catalogue builder falls back to the catalogue name, the others do not.
TEST_F(ChestExtrasServiceTest, MissingNameTextFallsBackOnlyInTheCatalogueBuilder) {
    auto catalogue = FromCatalogue("2010500000008");
    auto stash = ForStash("2010500000008", 1);
    auto shop = ForShop(Preview("2010500000008"));
    ASSERT_TRUE(catalogue && stash && shop);
    EXPECT_EQ(catalogue->Name, "SEASON_ONE_CHEST");
    EXPECT_EQ(stash->Name, "");
    EXPECT_EQ(shop->Name, "");
    // The same chest does have a description, so the empty name above is not a sign of a failed
    // lookup for the whole chest.
    EXPECT_EQ(shop->Description, "A chest of the first season");
}

TEST_F(ChestExtrasServiceTest, ShopBuilderReadsLimitsClockAndBackground) {
    // The season chest ends in one hour on the server clock and has its own background card.
    const auto* season = World.Catalogue("2010500000008");
    ASSERT_TRUE(season && season->EndDate);
    // Sets the server clock from the chest's own end date, so the remaining time is exactly one
    // hour whatever date the catalogue holds.
    World.Time.Now = *season->EndDate - std::chrono::hours(1);
    auto preview = Preview("2010500000008");
    // Only the flag is set at first. The limit must take effect once a count of 3 is added further
    // down.
    preview.Limited = true;
    auto limitedWithoutCount = ForShop(preview);
    ASSERT_TRUE(limitedWithoutCount && limitedWithoutCount->ShopData);
    EXPECT_FALSE(limitedWithoutCount->ShopData->IsLimited) << "the flag alone does not limit";
    ASSERT_TRUE(limitedWithoutCount->ShopData->remainingTime);
    EXPECT_EQ(*limitedWithoutCount->ShopData->remainingTime, std::chrono::hours(1));
    EXPECT_EQ(KeyOf(limitedWithoutCount->BackgroundLimitedSprite), "1020110001001-full");
    EXPECT_EQ(limitedWithoutCount->ShopData->Stock, 7);
    EXPECT_EQ(limitedWithoutCount->Ian, "2010500000008");
    // Checked before the dereference: the list must exist even though it holds nothing.
    ASSERT_TRUE(limitedWithoutCount->DropRates);
    EXPECT_TRUE(limitedWithoutCount->DropRates->empty()) << "no odds in the catalogue";

    preview.LimitCount = 3;
    preview.PurchasedCount = 1;
    auto limited = ForShop(preview);
    ASSERT_TRUE(limited && limited->ShopData);
    EXPECT_TRUE(limited->ShopData->IsLimited);
    EXPECT_EQ(limited->ShopData->LimitCount, 3);
    EXPECT_EQ(limited->ShopData->PurchaseCount, 1);

    // No end date, an empty background IAN: the default card's full art.
    auto presale = ForShop(Preview("2010500000001"));
    ASSERT_TRUE(presale && presale->ShopData && presale->StashData);
    EXPECT_FALSE(presale->ShopData->remainingTime);
    EXPECT_EQ(KeyOf(presale->BackgroundLimitedSprite), "1020110136001-full");
    EXPECT_EQ(KeyOf(presale->TransparencySprite), "presale-s1-legacy-transparency");
    // A missing price turns into 0 and fails the comparison, where reading an empty optional would
    // be undefined.
    EXPECT_FLOAT_EQ(presale->ShopData->Price.value_or(0), 19.5f);
    EXPECT_EQ(presale->StashData->bulkOpenAmountLimit, 10);
    // The shop builder creates stash data as well, to carry the bulk limit, but nothing is owned
    // yet.
    EXPECT_EQ(presale->StashData->Count, 0);
    // Its catalogue entry names no bonus card: nothing is asked for ("-transparency" alone before).
    EXPECT_FALSE(presale->BonusCardImage);
    // A bonus picture built from an empty name would ask for the key "-transparency", so no
    // warning may mention it.
    for (const std::string& line : World.Warnings())
        EXPECT_EQ(line.find("invalid key -transparency"), std::string::npos) << line;
}

TEST_F(ChestExtrasServiceTest, AbsentPreviewGivesAnEmptyModelAtOnce) {
    auto build = World.Chests->GetChestModelForShopAsync(std::nullopt);
    // No step of the loop lies between the call and this check, and Result is read only once
    // completion is certain.
    ASSERT_TRUE(build.IsCompleted()) << "no frame waited";
    auto model = build.Result();
    // The model itself exists and just has no parts, unlike the failed builds, which give a null
    // pointer.
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Type, "");
    EXPECT_FALSE(model->ShopData);
    EXPECT_FALSE(model->StashData);
    EXPECT_FALSE(model->DropRates);
    EXPECT_TRUE(World.Errors().empty());
}

// Failures are values: no model and one error line naming the chest.
TEST_F(ChestExtrasServiceTest, MissingInputOrCatalogueEntryGivesNoModelAndOneLine) {
    struct Case {
        const char* name;
        // Holds the call and not a running task, so each build starts inside the loop and its
        // error line can be counted separately.
        std::function<Platform::Task<ChestExtrasService::ChestModelPtr>(ChestExtrasService&)> build;
        const char* named;
    };
    DTO::TcgApi::FGqlCardChest unknown;
    unknown.Ian = "2019999999999";
    const Case cases[] = {
        {"shop, unknown chest", [](ChestExtrasService& s) { return s.GetChestModelForShopAsync(Preview("2019999999999")); }, "2019999999999"},
        {"stash, unknown chest", [&](ChestExtrasService& s) { return s.GetChestModelForStashAsync(unknown, 1); }, "2019999999999"},
        {"stash, no chest", [](ChestExtrasService& s) { return s.GetChestModelForStashAsync(std::nullopt, 1); }, "''"},
        {"catalogue, no entry", [](ChestExtrasService& s) { return s.GetChestModelFromCatalogAsync(nullptr, 1); }, "''"},
    };
    size_t before = World.Errors().size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto build = c.build(*World.Chests);
        ASSERT_TRUE(Loop.RunUntil([&] { return build.IsCompleted(); }, 100));
        // The task must end normally with a null result; a caller tests the model and need not
        // handle a failed task.
        EXPECT_TRUE(build.IsSucceeded());
        EXPECT_FALSE(build.Result());
        const auto errors = World.Errors();
        ASSERT_EQ(errors.size(), before + 1);
        // The line must name the chest, or show an empty pair of quotes when there was no chest to
        // take an IAN from.
        EXPECT_NE(errors.back().find(c.named), std::string::npos) << errors.back();
        // Moves the baseline on, so the next case again expects exactly one new line.
        before = errors.size();
    }
}

TEST_F(ChestExtrasServiceTest, TextKeysOfChests) {
    EXPECT_EQ(World.Chests->GetChestName("2010500000001"), "Legacy Presale");
    EXPECT_EQ(World.Chests->GetChestDescription("2010500000001"), "Five packs of the first season");
    // A chest without texts yields an empty name and not its IAN or a placeholder.
    EXPECT_EQ(World.Chests->GetChestName("2019999999999"), "");
}

}  // namespace ChestExtrasServiceTest
}  // namespace VMR::Tests::Inventory
