/*
 * Checks the pure rules behind the product details page by calling free functions with literal
 * inputs and comparing what they return. No scene, service or frame loop takes part, and the tests
 * share no state, so they can run in any order. Several tests walk a table of small Case rows, and
 * the values streamed after a check tell which row failed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "collection/pages/NewCollectionSetModel.h"
#include "collection/pages/details/ProductDetailsRules.h"

namespace VMR::Tests::Collection {
namespace {

namespace Rules = Core::Scenes::Main::NewCollection::Branches::ProductDetails::ProductDetailsRules;
using Core::Scenes::Main::NewCollection::NewCollectionSetModel;
using Core::Scenes::Main::NewCollection::Filters::NatureType;
using Core::Scenes::Main::NewCollection::Filters::QualityType;
using DTO::TcgCommon::BlockchainState;

TEST(ProductDetailsRulesTest, ArrowsAndLocksFollowThePlaceInTheList) {
    struct Case {
        bool solo;
        int index, count;
        Rules::SwapStatus expected;
    };
    // The braces fill SwapStatus by position. At 0 of 5 the second and fourth flags are set, at 4
    // of 5 the first and third, and in the middle all four. A solo page gets none even at 2 of 5,
    // and neither does a list of one or an empty list at index -1.
    for (const Case& c : {Case{true, 2, 5, {}}, Case{false, 0, 1, {}}, Case{false, 0, 5, {false, true, false, true}},
                          Case{false, 4, 5, {true, false, true, false}}, Case{false, 2, 5, {true, true, true, true}}, Case{false, -1, 0, {}}}) {
        EXPECT_EQ(Rules::UpdateSwapStatus(c.solo, c.index, c.count), c.expected) << c.solo << " " << c.index << "/" << c.count;
    }
}

TEST(ProductDetailsRulesTest, NeighboursOutsideTheListArePaintedButUnseen_AnEmptyListHasNone) {
    // At index 1 of five, offsets -3 and -2 wrap to the end and stay invisible.
    std::vector<std::pair<int, bool>> seen;
    for (int k = -3; k <= 3; ++k) {
        // For k = -3 the raw index is 1 - 3 = -2, which wraps to -2 + 5 = 3. It is reported as
        // unseen because -2 lies outside 0..4, not because of the wrapped value.
        const auto n = Rules::NeighbourAt(1, k, 5);
        ASSERT_TRUE(n.has_value());
        seen.emplace_back(n->DesignIndex, n->Visible);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{3, false}, {4, false}, {0, true}, {1, true}, {2, true}, {3, true}, {4, true}}));
    // A count of zero gives nothing to wrap around, so the result is an empty optional for a zero
    // offset as well as for a non-zero one.
    EXPECT_FALSE(Rules::NeighbourAt(-1, 0, 0).has_value());
    EXPECT_FALSE(Rules::NeighbourAt(0, 2, 0).has_value());
}

TEST(ProductDetailsRulesTest, ASwipeRepaintsOnlyThePanelsMovedToTheFarEnd) {
    EXPECT_TRUE(Rules::RepaintedAfterSwipe(0).empty());
    // The numbers are offsets from the middle panel, which run from -3 to 3. Moving two places
    // right refills the two rightmost panels, and the outermost comes first; the order is part of
    // the check.
    EXPECT_EQ(Rules::RepaintedAfterSwipe(2), (std::vector<int>{3, 2}));
    EXPECT_EQ(Rules::RepaintedAfterSwipe(-1), (std::vector<int>{-3}));
    EXPECT_EQ(Rules::RepaintedAfterSwipe(-3), (std::vector<int>{-3, -2, -1}));
}

TEST(ProductDetailsRulesTest, TheNumberingShowsTheSetSizeOutsidePrestigeSets) {
    NewCollectionSetModel plain;
    plain.CardsMaxCount = 120;
    NewCollectionSetModel prestige = plain;
    prestige.IsPrestige = true;
    prestige.SetData.Season = 3;
    prestige.SetData.Set = 2;
    // Copied from the prestige set, so the flag stays true and only the season differs. This shows
    // that the flag alone does not drop the set size from the numbering.
    NewCollectionSetModel greySentry = prestige;
    greySentry.SetData.Season = 2;
    struct Case {
        int id;
        const NewCollectionSetModel* set;
        const char* expected;
    };
    // Ids are padded to three digits and longer ones are kept whole, as 1234 shows. A null set is
    // allowed and gives the number alone.
    for (const Case& c : {Case{7, &plain, "007 / 120"}, Case{7, &prestige, "007"}, Case{7, &greySentry, "007 / 120"}, Case{7, nullptr, "007"},
                          Case{1234, &prestige, "1234"}}) {
        EXPECT_EQ(Rules::Numbering(c.id, c.set), c.expected) << c.id;
    }
}

TEST(ProductDetailsRulesTest, PowersStepBy15_TheCatchLineNeedsMoreThan096) {
    EXPECT_EQ(Rules::StandardPowerSteps(100), (std::vector<int>{100, 115, 130, 145}));
    // The bound is strict: a progress of exactly 0.96f still hides the line.
    EXPECT_FALSE(Rules::ShowsCatchLine(0.96f));
    EXPECT_TRUE(Rules::ShowsCatchLine(0.961f));
}

TEST(ProductDetailsRulesTest, TheMergeTakesItsFirstEntryThenTheCollectionFilter) {
    auto entry = [](BlockchainState state, bool foil) {
        DTO::TcgApi::FCardBattleStackCraftData data;
        data.BlockchainState = state;
        data.Foil = foil;
        return std::vector<DTO::TcgApi::FCardBattleStackCraftData>{data};
    };
    struct Case {
        std::vector<DTO::TcgApi::FCardBattleStackCraftData> data;
        std::vector<NatureType> natures;
        std::vector<QualityType> qualities;
        Rules::MergeChoice expected;
    };
    // The first entry can set the flags by itself, as the physical foil row shows. A filter sets
    // its flag when it names one value alone; naming both values of a kind narrows nothing and
    // sets no flag. The last row has no entry at all, so the filters decide alone.
    const std::vector<Case> cases = {
        {entry(BlockchainState::MINTABLE, false), {NatureType::NFT}, {}, {true, false}},
        {entry(BlockchainState::MINTABLE, false), {NatureType::NFT, NatureType::STATIC}, {}, {false, false}},
        {entry(BlockchainState::PHYSICAL, true), {}, {}, {true, true}},
        {entry(BlockchainState::FROZEN, false), {}, {QualityType::FOIL}, {true, true}},
        {{}, {}, {QualityType::FOIL, QualityType::NORMAL}, {false, false}},
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Rules::ChooseMerge(cases[i].data, cases[i].natures, cases[i].qualities), cases[i].expected) << i;
}

TEST(ProductDetailsRulesTest, TheMarketAddressCarriesTheIanAsOneQueryValue) {
    EXPECT_EQ(Rules::MarketAddress("https://portal.test", "S03T01001200A"),
              "https://portal.test/market/items?nftType=TCG_CARD&orderBy=PRICE_DESC&ian=S03T01001200A");
    // Left as they are, the ampersand would start a second parameter and the hash would cut the
    // address off into a fragment. Percent-encoding keeps the whole text inside the ian value.
    EXPECT_EQ(Rules::MarketAddress("https://portal.test", "X&admin=1#top"),
              "https://portal.test/market/items?nftType=TCG_CARD&orderBy=PRICE_DESC&ian=X%26admin%3D1%23top");
}

TEST(ProductDetailsRulesTest, DragsTiltWithin25Degrees_TheGyroscopeWithinItsMaximum) {
    // Each unit of drag is 0.3 degrees: the first delta is added to X, the second is taken from Y.
    // The next step adds 300 degrees to both axes and is held at 25.
    auto tilt = Rules::TiltStep({}, 10, 10);
    EXPECT_FLOAT_EQ(tilt.X, 3);
    EXPECT_FLOAT_EQ(tilt.Y, -3);
    tilt = Rules::TiltStep(tilt, 1000, -1000);
    EXPECT_FLOAT_EQ(tilt.X, 25);
    EXPECT_FLOAT_EQ(tilt.Y, 25);
    EXPECT_FLOAT_EQ(Rules::GyroAngle(45, 30), 30);
    // Readings above 180 count as negative turns: 350 becomes -10, and 200 becomes -160, which the
    // maximum holds at -30. Exactly 180 stays positive.
    EXPECT_FLOAT_EQ(Rules::GyroAngle(350, 30), -10);
    EXPECT_FLOAT_EQ(Rules::GyroAngle(180, 30), 30);
    EXPECT_FLOAT_EQ(Rules::GyroAngle(200, 30), -30);
}


TEST(ProductDetailsRulesTest, TheSlidingPanelStaysBetweenItsTopAndTheContainersHeight) {
    struct Case {
        float value, y, progress;
    };
    // A container 600 units high.
    for (const Case& c : {Case{50, 0, 0}, Case{-300, -300, 0.5f}, Case{-1200, -600, 1}, Case{-600, -600, 1}}) {
        // Y runs from 0 at the top down to minus the height, and progress is the share of that
        // way: -300 of 600 gives 0.5. Values beyond either end are held there.
        const auto slide = Rules::SlideTo(c.value, 600);
        EXPECT_FLOAT_EQ(slide.Y, c.y) << c.value;
        EXPECT_FLOAT_EQ(slide.Progress, c.progress) << c.value;
    }
    EXPECT_FLOAT_EQ(Rules::ProgressToSlide(1.5f, 600), Rules::ProgressToSlide(1, 600));
    EXPECT_FLOAT_EQ(Rules::ProgressToSlide(-0.5f, 600), 0);
    // A 100-pixel step up on a 1000-pixel screen is 200 units of the 2000-unit reference, held at the top.
    EXPECT_FLOAT_EQ(Rules::DragToSlide(-500, 100, 1000), -300);
    // Here -100 + 200 = 100 lies past the top, so the slide ends at 0.
    EXPECT_FLOAT_EQ(Rules::SlideTo(Rules::DragToSlide(-100, 100, 1000), 600).Y, 0);
}

TEST(ProductDetailsRulesTest, TheLoreLocksWithoutACopyOrAText_NoGoldLeftCountsAsClaimed) {
    struct Case {
        int count;
        std::optional<std::string> description;
        std::optional<int> gold;
        Rules::LoreState expected;
    };
    // The two flags are independent: the last row is locked and claimed at once. Text made of
    // blanks locks just as an absent text does, and zero gold counts like no gold.
    const Case cases[] = {
        {1, "A story", 0, {false, true}},
        {1, "A story", std::nullopt, {false, true}},
        {1, "A story", 40, {false, false}},
        {0, "A story", 40, {true, false}},
        {3, "  ", 40, {true, false}},
        {3, std::nullopt, std::nullopt, {true, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rules::LoreOf(c.count, c.description, c.gold), c.expected) << c.count << " " << c.description.value_or("-") << " " << c.gold.value_or(-1);
}

TEST(ProductDetailsRulesTest, DownloadProgressRoundsHalvesToEven_TheStaticLookHasNoIcon) {
    // 0.125 is exact in binary, so 12.5 is a true half and goes to the even 12. Rounding halves up
    // would give 13 here, while the next line gives 14 either way.
    EXPECT_EQ(Rules::DownloadPercent(0.125f), "12%");
    EXPECT_EQ(Rules::DownloadPercent(0.135f), "14%");
    EXPECT_EQ(Rules::DownloadPercent(0), "0%");
    EXPECT_EQ(Rules::DownloadPercent(1), "100%");
    using DTO::TcgCommon::ECardSkin;
    EXPECT_EQ(Rules::SkinIconOf(ECardSkin::ANIMATION_LEVEL_0), Rules::SkinIcon::None);
    EXPECT_EQ(Rules::SkinIconOf(ECardSkin::ANIMATION_LEVEL_2), Rules::SkinIcon::AnimLevel2);
    EXPECT_EQ(Rules::SkinIconOf(ECardSkin::PARALLAX), Rules::SkinIcon::Parallax);
}

}  // namespace
}  // namespace VMR::Tests::Collection
