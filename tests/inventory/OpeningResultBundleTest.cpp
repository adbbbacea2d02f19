/*
 * Pins how the data behind an opening's result screen is put together: the statistics copied from
 * the server's form, the text key of the close button with its fallback, and the bundles made for
 * a chest opening and for a mail recap. It works on plain objects, with no scene, loop or network.
 * Many of a bundle's fields are optional and an unset one differs from an empty one, so the tests
 * check presence before contents.
 */
#include <gtest/gtest.h>

#include "cards/CardModel.h"
#include "cards/chests/OpeningResultBundle.h"

namespace VMR::Tests::Inventory {
namespace OpeningResultBundleTest {

using Core::Scenes::Main::Loot::Models::CardChestOpeningStatsModel;
using Core::Scenes::Main::Loot::Models::ChestModel;
using Core::Scenes::Main::Loot::Models::OpeningResultBundle;

// The eight fixed fields hold the different numbers 1 to 8, so a value copied from the wrong one
// shows up in the comparison. The three counts that vary come from the caller.
DTO::TcgApi::FCardChestOpeningStats Stats(int countBefore, int countAfter, int total) {
    DTO::TcgApi::FCardChestOpeningStats stats;
    stats.Season = 1;
    stats.Set = 2;
    stats.CountBefore = countBefore;
    stats.FoilBefore = 3;
    stats.GradeSBefore = 4;
    stats.CountAfter = countAfter;
    stats.FoilAfter = 5;
    stats.GradeSAfter = 6;
    stats.Total = total;
    stats.FoilTotal = 7;
    stats.GradeSTotal = 8;
    return stats;
}

TEST(OpeningStatsModelTest, CopiesTheElevenCountsUnchecked) {
    struct Case {
        int before, after, total;
    };
    // The second case falls from 20 to 9, which a collection that only grows would not do. The
    // model must carry it over without clamping, swapping or refusing it.
    for (const Case c : {Case{12, 15, 40}, Case{20, 9, 40}}) {
        const CardChestOpeningStatsModel model(Stats(c.before, c.after, c.total));
        EXPECT_EQ(model.Season, 1);
        EXPECT_EQ(model.Set, 2);
        EXPECT_EQ(model.CountBefore, c.before);
        EXPECT_EQ(model.FoilBefore, 3);
        EXPECT_EQ(model.GradeSBefore, 4);
        EXPECT_EQ(model.CountAfter, c.after);
        EXPECT_EQ(model.FoilAfter, 5);
        EXPECT_EQ(model.GradeSAfter, 6);
        EXPECT_EQ(model.Total, c.total);
        EXPECT_EQ(model.FoilTotal, 7);
        EXPECT_EQ(model.GradeSTotal, 8);
        EXPECT_EQ(model.TotalNewCardsCount, "");
    }
}

// An unset key and an empty one both lead to the default; a key with text replaces it.
TEST(OpeningResultBundleTest, CloseButtonKeyFallsBackForNullAndEmpty) {
    OpeningResultBundle bundle;
    EXPECT_EQ(bundle.CloseButtonKeyOrDefault(), "loot/opening/add-to-collection");
    bundle.CloseButtonKey = "";
    EXPECT_EQ(bundle.CloseButtonKeyOrDefault(), "loot/opening/add-to-collection");
    bundle.CloseButtonKey = "common/close";
    EXPECT_EQ(bundle.CloseButtonKeyOrDefault(), "common/close");
}

// What each creator puts in: the chest opening and the mail recap.
TEST(OpeningResultBundleTest, CreatorsFillTheirOwnFields) {
    auto chest = std::make_shared<ChestModel>();
    chest->Type = "PRESALE_S1_LEGACY";
    // The stash data is optional, so it is created before the call; the creator then writes the
    // opening's uuid into it.
    chest->StashData.emplace();
    auto opening = OpeningResultBundle::ForOpening(chest, "opening-7");
    ASSERT_TRUE(opening->Chest && opening->Chest->StashData);
    EXPECT_EQ(opening->Chest->StashData->OpeningResultUuid, "opening-7");
    ASSERT_TRUE(opening->Rewards);
    EXPECT_TRUE(opening->Rewards->empty()) << "an empty list from the start";
    EXPECT_FALSE(opening->AllCardModels);
    EXPECT_FALSE(opening->ShowSummaryOnly);
    EXPECT_EQ(opening->CloseButtonKeyOrDefault(), "loot/opening/add-to-collection");

    DTO::TcgApi::FCardChestContentFromOpeningPreview content;
    // Two default cards are enough, because only their number is checked. Their mapped models are
    // passed to FillContent separately.
    content.Cards.emplace(2);
    content.Stats = std::vector{Stats(12, 15, 40), Stats(1, 2, 3)};
    auto mapped = std::make_shared<Core::Services::Cards::CardModel>();
    auto rewarded = std::make_shared<Core::Services::Cards::CardModel>();
    auto cardReward = std::make_shared<Core::Services::Cards::NewRewardModel>();
    cardReward->Type = DTO::TcgCommon::RewardType::SPECIFIC_CARDS;
    cardReward->CardRewardData.emplace().push_back({rewarded, std::nullopt, std::nullopt});
    // A reward without card data: it counts among the rewards but adds nothing to the card models.
    auto currency = std::make_shared<Core::Services::Cards::NewRewardModel>();
    currency->Type = DTO::TcgCommon::RewardType::CURRENCIES;
    opening->FillContent(content, {mapped}, {cardReward, currency});
    ASSERT_TRUE(opening->Cards && opening->AllCardModels && opening->CollectionsStats);
    EXPECT_EQ(opening->Cards->size(), 2u);
    // The 2 is one mapped card plus one card from the card reward, not the two cards of the
    // content, which are counted in Cards.
    ASSERT_EQ(opening->AllCardModels->size(), 2u);
    EXPECT_EQ((*opening->AllCardModels)[0], mapped) << "the content's cards first";
    EXPECT_EQ((*opening->AllCardModels)[1], rewarded) << "then the cards of card rewards";
    EXPECT_EQ(opening->Rewards->size(), 2u);
    ASSERT_EQ(opening->CollectionsStats->size(), 2u);
    // One value from each entry, 15 from the first and 3 from the second, shows that the
    // statistics keep their order.
    EXPECT_EQ((*opening->CollectionsStats)[0].CountAfter, 15);
    EXPECT_EQ((*opening->CollectionsStats)[1].Total, 3);

    // A recap has no opening behind it, so the chest, the content's cards and the statistics stay
    // unset, while the reward list is present and empty. It also sets its own close key, unlike
    // the opening above, which uses the default.
    auto recap = OpeningResultBundle::ForMailRecap({mapped});
    EXPECT_FALSE(recap->Chest);
    EXPECT_FALSE(recap->Cards);
    ASSERT_TRUE(recap->Rewards);
    EXPECT_TRUE(recap->Rewards->empty());
    ASSERT_TRUE(recap->AllCardModels);
    EXPECT_EQ(recap->AllCardModels->size(), 1u);
    EXPECT_FALSE(recap->CollectionsStats);
    EXPECT_TRUE(recap->ShowSummaryOnly);
    EXPECT_EQ(recap->CloseButtonKeyOrDefault(), "common/close");
}

}  // namespace OpeningResultBundleTest
}  // namespace VMR::Tests::Inventory
