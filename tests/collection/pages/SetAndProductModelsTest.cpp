#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "cards/CardModel.h"
#include "collection/pages/NewCollectionSetModel.h"
#include "collection/pages/NewCollectionSetsNetService.h"
#include "collection/pages/ProductCardModel.h"
#include "contracts/api/records/FCollectionSetSummary.h"
#include "net/NetworkTestSupport.h"
#include "contracts/ContractJson.h"

namespace VMR::Tests::CardPages {
namespace {

using Core::Scenes::Main::NewCollection::NewCollectionSetModel;
using Core::Scenes::Main::NewCollection::NewCollectionSetsNetService;
using Core::Scenes::Main::NewCollection::ProductCardModel;
using DTO::TcgApi::FCollectionSetSummary;

// A summary as the server writes it, with the given mission statuses (name to the claimable flags of its thresholds).
FCollectionSetSummary Summary(int season, int set, bool prestige, const std::string& missions) {
    // The physical set is season * 10 + set, so season 1 and set 2 give 12. The card counts are
    // fixed, and later tests rely on 119 of 120, 12 of 40 and 3 of 120. The missions text goes
    // into the array unchanged: the caller puts commas between several missions, and an empty text
    // gives an empty array.
    const std::string document = R"({"season":)" + std::to_string(season) + R"(,"set":)" + std::to_string(set) +
                                 R"(,"physicalSets":[)" + std::to_string(season * 10 + set) + R"(],"isPrestige":)" +
                                 (prestige ? "true" : "false") +
                                 R"(,"cardsData":{"userCount":119,"total":120},"foilCardsData":{"userCount":12,"total":40},)"
                                 R"("gradeSCardsData":{"userCount":3,"total":120},"missionsStatus":[)" + missions + "]}";
    FCollectionSetSummary summary;
    DTO::ContractJson::Read(document, summary);
    return summary;
}

// Thresholds rise in steps of 25: {false, true} gives 25, not claimable, and 50, claimable. An
// empty vector gives a mission that is present but has no thresholds.
std::string Mission(const std::string& name, std::vector<bool> canClaim) {
    std::string thresholds;
    int threshold = 25;
    for (bool claim : canClaim) {
        // The comma goes before each threshold except the first, which keeps the array valid JSON.
        thresholds += (thresholds.empty() ? "" : ",") + std::string(R"({"threshold":)") + std::to_string(threshold) +
                      R"(,"canClaim":)" + (claim ? "true" : "false") + R"(,"alreadyClaimed":false})";
        threshold += 25;
    }
    return R"({"name":")" + name + R"(","thresholds":[)" + thresholds + "]}";
}

// Keeps a missing flag apart from a false one, and makes failures readable.
std::string Flag(const std::optional<bool>& flag) { return flag ? (*flag ? "yes" : "no") : "absent"; }

// A flag is absent when its mission is not in the summary, "yes" when at least one threshold can
// be claimed, and "no" otherwise.
TEST(NewCollectionSetModelTest, ClaimableFlagsFollowTheFirstStatusOfEachMission) {
    struct Case {
        std::string missions;
        std::string foil, cards, grade;
    };
    // In the second row the claimable threshold is not the first one, and the answer is still
    // "yes". In the last row the mission exists without thresholds, which gives "no" and not
    // "absent".
    const std::vector<Case> cases = {
        {"", "absent", "absent", "absent"},
        {Mission("ALL_CARDS", {false, true}), "absent", "yes", "absent"},
        {Mission("ALL_FOIL", {false, false}) + "," + Mission("ALL_S", {true}), "no", "absent", "yes"},
        // A later status of the same mission is not read.
        {Mission("ALL_CARDS", {false}) + "," + Mission("ALL_CARDS", {true}), "absent", "no", "absent"},
        {Mission("ALL_S", {}), "absent", "absent", "no"},
    };
    for (const auto& test : cases) {
        const NewCollectionSetModel set(Summary(1, 1, false, test.missions), nullptr, "Set");
        EXPECT_EQ(Flag(set.IsFoilClaimable), test.foil) << test.missions;
        EXPECT_EQ(Flag(set.IsCardClaimable), test.cards) << test.missions;
        EXPECT_EQ(Flag(set.IsMaxGradeClaimable), test.grade) << test.missions;
    }
}

TEST(NewCollectionSetModelTest, NormalSummaryCountsAndIdentity_PrestigeKeepsZerosAndAbsentFlags) {
    const NewCollectionSetModel normal(Summary(1, 2, false, Mission("ALL_CARDS", {true})), nullptr, "Second");
    EXPECT_EQ(normal.SetData.Season, 1);
    EXPECT_EQ(normal.SetData.Set, 2);
    EXPECT_EQ(normal.SetData.PhysicalSets, std::vector<int32_t>{12});
    EXPECT_EQ(normal.CardsCount, 119);
    EXPECT_EQ(normal.CardsMaxCount, 120);
    EXPECT_EQ(normal.FoilCount, 12);
    EXPECT_EQ(normal.FoilMaxCount, 40);
    EXPECT_EQ(normal.GradeCount, 3);
    EXPECT_EQ(normal.GradeMaxCount, 120);
    EXPECT_EQ(normal.Title, "Second");
    EXPECT_FALSE(normal.IsPrestige);

    // Same numbers and missions as the normal summary, with just the prestige switch changed. The
    // normal model would have 119 cards here and a claimable card flag, so the zeros and absent
    // flags come from that switch alone.
    const NewCollectionSetModel prestige(Summary(1, 2, true, Mission("ALL_CARDS", {true})), nullptr, "Second");
    EXPECT_TRUE(prestige.IsPrestige);
    EXPECT_EQ(prestige.SetData.Set, 2);
    for (int count : {prestige.CardsCount, prestige.CardsMaxCount, prestige.FoilCount, prestige.FoilMaxCount, prestige.GradeCount,
                      prestige.GradeMaxCount})
        EXPECT_EQ(count, 0);
    EXPECT_FALSE(prestige.IsCardClaimable.has_value());
    EXPECT_FALSE(prestige.IsFoilClaimable.has_value());
    EXPECT_FALSE(prestige.IsMaxGradeClaimable.has_value());
}

TEST(NewCollectionSetModelTest, CollabIsSeasonTwoSetTwoOnly) {
    // The rows with set 1 and with seasons 1 and 3 show that neither the season nor the set is
    // enough by itself.
    for (auto [season, set, collab] : std::vector<std::tuple<int, int, bool>>{{2, 2, true}, {2, 1, false}, {1, 2, false}, {3, 2, false}}) {
        const NewCollectionSetModel model(Summary(season, set, false, ""), nullptr, "");
        EXPECT_EQ(model.IsCollab, collab) << season << "/" << set;
        EXPECT_EQ(model.IsGreySentry(), collab) << season << "/" << set;
    }
}

TEST(NewCollectionSetModelTest, RefreshMovesOwnedCountsAndFlags_KeepsTotalsBoxAndTitle) {
    NewCollectionSetModel set(Summary(1, 1, false, Mission("ALL_CARDS", {true})), nullptr, "First");
    auto newer = Summary(1, 1, false, Mission("ALL_CARDS", {false}) + "," + Mission("ALL_FOIL", {true}));
    newer.CardsData->UserCount = 120;
    // The total and the physical set differ from the first summary on purpose, so a refresh that
    // copied them would be noticed below.
    newer.CardsData->Total = 999;
    newer.PhysicalSets = std::vector<int32_t>{99};
    set.UpdateSetOnRefresh(newer);
    // The owned count moves from 119 to 120. The maximum is also 120, but that is the first
    // summary's total, not the 999 sent now.
    EXPECT_EQ(set.CardsCount, 120);
    EXPECT_EQ(set.CardsMaxCount, 120);
    EXPECT_EQ(set.SetData.PhysicalSets, std::vector<int32_t>{11});
    EXPECT_EQ(Flag(set.IsCardClaimable), "no");
    // This flag was absent before the refresh, so a mission that appears later is picked up.
    EXPECT_EQ(Flag(set.IsFoilClaimable), "yes");
    EXPECT_EQ(set.Title, "First");

    // A prestige answer only changes the two kinds.
    auto prestige = Summary(2, 2, true, "");
    // A count of 1 would show up below if a prestige refresh copied owned cards. The count must
    // stay 120, and the foil flag must stay "yes" although this summary has no missions.
    prestige.CardsData->UserCount = 1;
    set.UpdateSetOnRefresh(prestige);
    EXPECT_TRUE(set.IsPrestige);
    EXPECT_TRUE(set.IsCollab);
    EXPECT_EQ(set.CardsCount, 120);
    EXPECT_EQ(Flag(set.IsFoilClaimable), "yes");
}

TEST(ProductCardModelTest, ACopyClonesTheCardAndSharesNoList) {
    ProductCardModel original;
    original.CardModel = std::make_shared<Core::Services::Cards::CardModel>();
    original.CardModel->IAN = "1020110001001";
    original.CanClaimGold = true;
    original.CanMerge = true;
    original.InShop = true;
    original.MergeData.push_back({DTO::TcgCommon::BlockchainState::MINTED, true});
    original.ReagentIans = {"1020110001002"};
    original.WhereToObtain = {DTO::TcgCommon::CardObtention::CRAFTING};

    // The card is held by pointer, so copying members one by one would share it. The copy must
    // have a different pointer with equal content.
    ProductCardModel copy(original);
    ASSERT_NE(copy.CardModel, nullptr);
    EXPECT_NE(copy.CardModel, original.CardModel);
    EXPECT_EQ(copy.CardModel->IAN, original.CardModel->IAN);
    EXPECT_TRUE(copy.CanClaimGold && copy.CanMerge && copy.InShop && !copy.CanAwaken);
    // Changes every list and the card in the copy, then reads the original, so anything still
    // shared between the two would be noticed.
    copy.MergeData.clear();
    copy.ReagentIans.push_back("other");
    copy.WhereToObtain.clear();
    copy.CardModel->IAN = "changed";
    EXPECT_EQ(original.MergeData.size(), 1u);
    EXPECT_EQ(original.ReagentIans, std::vector<std::string>{"1020110001002"});
    EXPECT_EQ(original.WhereToObtain.size(), 1u);
    EXPECT_EQ(original.CardModel->IAN, "1020110001001");

    // A product may have no card. Copying it must keep the null pointer instead of cloning through
    // it.
    ProductCardModel empty;
    ProductCardModel emptyCopy(empty);
    EXPECT_EQ(emptyCopy.CardModel, nullptr);
}

class SetsNetServiceTest : public NetworkTesting::NetworkFixture {
protected:
    // Built from the fixture's network while the object is constructed, so the base class has to
    // create that network in its constructor; SetUp would be too late.
    NewCollectionSetsNetService _sets{*_network};
};

TEST_F(SetsNetServiceTest, TheShippedSummariesComeBackAsTheServerListsThem_AndAFailureIsAResponse) {
    const auto answer = Await(_sets.GetSetsAsync());
    ASSERT_TRUE(answer.IsSuccess());
    ASSERT_TRUE(answer.Data().has_value());
    const auto& summaries = *answer.Data();
    // An assertion that stops the test, because the entries at 0 and 1 are read below.
    ASSERT_EQ(summaries.size(), 8u);
    EXPECT_EQ(_standin.Api().Count("getSummaryCollection"), 1u);
    // A normal and a prestige summary of the first set, then the collaboration set among the others.
    EXPECT_FALSE(summaries[0].IsPrestige);
    EXPECT_TRUE(summaries[1].IsPrestige);
    EXPECT_EQ(summaries[0].Set, summaries[1].Set);
    const NewCollectionSetModel first(summaries[0], nullptr, "");
    EXPECT_EQ(Flag(first.IsCardClaimable), "yes");
    EXPECT_EQ(Flag(first.IsFoilClaimable), "no");
    // Counted through the model, so its season and set rule is applied to the shipped data, where
    // one of the eight sets matches.
    const auto collab = std::count_if(summaries.begin(), summaries.end(),
                                      [](const auto& summary) { return NewCollectionSetModel(summary, nullptr, "").IsCollab; });
    EXPECT_EQ(collab, 1);

    _standin.Api().AnswerErrors("getSummaryCollection", {"INTERNAL_SERVER_ERROR"});
    const auto failed = Await(_sets.GetSetsAsync());
    EXPECT_FALSE(failed.IsSuccess());
    EXPECT_FALSE(failed.Data().has_value());
}

}  // namespace
}  // namespace VMR::Tests::CardPages
