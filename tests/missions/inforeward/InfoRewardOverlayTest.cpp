/*
 * Shows rewards in the info overlay and checks what its panel displays, using small builders that
 * fill only the data a case is about. A reward enters through Show or straight through the
 * service, and the result is read back from the scene as texts, sprite names, visibility and
 * alpha. One overlay often serves several rewards within a test, so those checks also catch
 * anything left over from the reward before. The later tests follow the card cycle frame by frame
 * on the game clock, then interrupt it with a tap or a new reward, and finally change the main
 * scene under the overlay.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "InfoRewardWorld.h"
#include "cards/display/ICardDisplayer.h"
#include "cards/rewards/NewRewardModel.h"
#include "platform/rx/Unit.h"

namespace VMR::Tests::InfoReward {
namespace {

using namespace DTO::TcgCommon;
using Core::Services::Addressables::IconType;
using Core::Services::Cards::CardRewardData;
using Core::Services::Cards::ChestRewardData;
using Core::Services::Cards::NewRewardModel;
using Core::Services::Cards::NewRewardModelPtr;
using Core::Services::Cards::RandomCardRewardData;
using DTO::TcgApi::FBlockchainStateOdd;
using DTO::TcgApi::FCardAdvancementOdd;
using DTO::TcgApi::FCardGradeOdd;
using DTO::TcgApi::FCardOdds;
using DTO::TcgApi::FCardRankOdd;
using DTO::TcgApi::FCardRarityOdd;
using DTO::TcgApi::FSeasonAndSetAndSerieOdds;

// The base of the other builders. Name and Description are both set, even when no description is
// passed, so tests can call value() on either.
NewRewardModelPtr Reward(RewardType type, std::string name, std::string description = "") {
    auto model = std::make_shared<NewRewardModel>();
    model->Type = type;
    model->Amount = 1;
    model->Name = std::move(name);
    model->Description = std::move(description);
    return model;
}

// Holds one default chest entry, since the tests only look at the texts and the subtitle that
// comes from the type.
NewRewardModelPtr Chest() {
    auto model = Reward(RewardType::CHESTS, "Gold chest", "Three cards, one rare at least");
    model->ChestRewardData = std::vector<ChestRewardData>{ChestRewardData{}};
    return model;
}

// Odds left unset in data are as much a part of the case as those given: their sections are
// expected to stay empty.
NewRewardModelPtr RandomCard(RandomCardRewardData data) {
    auto model = Reward(RewardType::RANDOM_CARDS, "Any card");
    model->RandomCardRewardData = std::move(data);
    return model;
}

// The foil odd is set even when it is 0, which is how the tests tell a zero odd, which gets no
// entry, from a real one.
RandomCardRewardData Rarities(std::vector<FCardRarityOdd> odds, float foil) {
    RandomCardRewardData data;
    data.RarityOdds = std::move(odds);
    data.FoilOdds = foil;
    return data;
}

// An empty list is kept as a present but empty CardRewardData, which is not the same as the field
// being unset; one test below relies on that.
NewRewardModelPtr SpecificCards(std::vector<CardRewardData> entries) {
    auto model = Reward(RewardType::SPECIFIC_CARDS, "Cards");
    model->CardRewardData = std::move(entries);
    return model;
}

class InfoRewardOverlayTest : public InfoRewardWorld {
protected:
    // Sprites are compared by name, so two kinds that shared a picture would look equal. Tests
    // that depend on a difference assert it first.
    std::string Sprite(IconType type) { return NameOf(Rewards->Icon(type)); }
    std::string RaritySprite(CardRarity rarity) { return NameOf(Extras().GetRaritySprite(rarity)); }
    // One text per entry in the section's order, so a comparison checks count and order together.
    // A section without entries gives an empty list.
    std::vector<std::string> Texts(const std::string& section, const std::string& part) {
        std::vector<std::string> texts;
        for (auto* entry : Entries(section)) texts.push_back(EntryText(entry, part));
        return texts;
    }
    std::vector<std::string> Icons(const std::string& section, const std::string& part = "Icon") {
        std::vector<std::string> icons;
        for (auto* entry : Entries(section)) icons.push_back(EntryIcon(entry, part));
        return icons;
    }
    bool AnyStatistics() {
        // A statistics section added to the panel must be added here too, or the checks for no
        // statistics would pass while it still shows entries.
        for (const char* section : {"Rarity", "Rank", "Grade", "State", "Advancement", "Season"})
            if (!Entries(section).empty()) return true;
        return false;
    }

    // Three cards with odds of their own, so that each turn of the cycle shows other statistics.
    NewRewardModelPtr ThreeCards() {
        // Each card fills a different section: foil only, ranks only, grades only. Leftovers from
        // the previous card therefore stand out, such as ranks still listed on the third.
        FCardOdds foil;
        foil.FoilOdds = 10.0f;
        FCardOdds ranks;
        ranks.RankOdds = std::vector<FCardRankOdd>{{2, 70.0f}, {4, 30.0f}};
        FCardOdds grades;
        grades.GradeOdds = std::vector<FCardGradeOdd>{{CardGrade::B, 100.0f}};
        // The list order is the order of the cycle, and the test of the turns expects these names
        // and numbers in that order.
        return SpecificCards({{Card("1020110001001", "Amber Warden"), std::nullopt, foil},
                              {Card("1020110002001", "Brook Sentry"), std::nullopt, ranks},
                              {Card("1020110003001", "Cinder Hound"), std::nullopt, grades}});
    }
};

// All kinds go through the same overlay one after another. The atomic reward comes last with an
// empty subtitle, so it would expose "Mint pass" left over from the case before.
TEST_F(InfoRewardOverlayTest, EachKindShowsItsSubtitleAndOnlyCardsShowStatistics) {
    struct Case {
        RewardType Type;
        const char* SubTitle;
    };
    for (const Case c :
         {Case{RewardType::CHESTS, "Chest"}, Case{RewardType::BLASTS, "Blasts"}, Case{RewardType::COSMETICS, "Cosmetic"},
          Case{RewardType::CURRENCIES, "Currency"}, Case{RewardType::MINT_PASSES, "Mint pass"}, Case{RewardType::ATOMICS, ""}}) {
        SCOPED_TRACE(std::string(Core::Utils::Json::EnumToName(c.Type)));
        auto reward = c.Type == RewardType::CHESTS ? Chest() : Reward(c.Type, "Prize", "What the prize is");
        Show(reward);
        EXPECT_EQ(TextOf("Container/Panel/SubTitle"), c.SubTitle);
        EXPECT_EQ(TileTitle(), reward->Name.value());
        EXPECT_TRUE(Visible("Container/Panel/DescriptionContainer"));
        EXPECT_EQ(TextOf("Container/Panel/DescriptionContainer/Description"), reward->Description.value());
        // Also proves that kinds without cards keep the statistics container closed, the
        // counterpart of the random card at the end.
        EXPECT_FALSE(Visible("Container/Panel/OutcomeContainer"));
        EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    }
    // The card kinds have no subtitle of their own.
    Show(RandomCard(Rarities({{"COMMON", 100.0f}}, 0.0f)));
    EXPECT_EQ(TextOf("Container/Panel/SubTitle"), "");
    EXPECT_TRUE(Visible("Container/Panel/OutcomeContainer"));
    EXPECT_FALSE(Visible("Container/Panel/DescriptionContainer"));
}

TEST_F(InfoRewardOverlayTest, ARandomCardListsItsRaritiesAndItsFoilOddLast) {
    // If both rarities had the same sprite, the icon lists below could not show that the order is
    // right, so the test stops here.
    ASSERT_NE(RaritySprite(CardRarity::COMMON), RaritySprite(CardRarity::RARE));
    struct Case {
        float Foil;
        std::vector<std::string> Icons;
        std::vector<std::string> Percentages;
    };
    // The odds add up to 95 without foil and are still expected as "60%" and "35%": they are shown
    // as given, not scaled to 100. A foil odd of 5 adds a third entry at the end, while 0 adds
    // none.
    for (const Case& c : {Case{0.0f, {RaritySprite(CardRarity::COMMON), RaritySprite(CardRarity::RARE)}, {"60%", "35%"}},
                          Case{5.0f,
                               {RaritySprite(CardRarity::COMMON), RaritySprite(CardRarity::RARE), Sprite(IconType::Foil)},
                               {"60%", "35%", "5%"}}}) {
        SCOPED_TRACE(c.Foil);
        Show(RandomCard(Rarities({{"COMMON", 60.0f}, {"RARE", 35.0f}}, c.Foil)));
        EXPECT_EQ(Icons("Rarity"), c.Icons);
        EXPECT_EQ(Texts("Rarity", "Percentage"), c.Percentages);
        EXPECT_FALSE(Visible("Container/Panel/DescriptionContainer"));
        // Odds that were never set must leave their sections empty.
        EXPECT_TRUE(Entries("Rank").empty());
        EXPECT_TRUE(Entries("State").empty());
    }
    // Foil odds alone still show the section, with the foil entry only.
    Show(RandomCard(Rarities({}, 2.5f)));
    EXPECT_EQ(Icons("Rarity"), std::vector<std::string>{Sprite(IconType::Foil)});
    // A fraction is kept, while whole odds such as 60 show no decimals.
    EXPECT_EQ(Texts("Rarity", "Percentage"), std::vector<std::string>{"2.5%"});
    Show(RandomCard(Rarities({}, 0.0f)));
    // With neither rarities nor foil the whole container hides, even though the reward just before
    // had it open.
    EXPECT_FALSE(Visible("Container/Panel/OutcomeContainer/Content/RarityMainContainer"));
}

TEST_F(InfoRewardOverlayTest, ARarityTheServerNamesOtherwiseThanExactlyShowsAsCommon) {
    ASSERT_NE(RaritySprite(CardRarity::COMMON), RaritySprite(CardRarity::MYTHIC));
    // Three ways to miss a name: wrong case, an unknown word and no name at all. None of them
    // drops its entry, so four odds still give four icons, and the exact "MYTHIC" shows that
    // matching goes on after the misses.
    Show(RandomCard(Rarities({{"rare", 1.0f}, {"GOLDEN", 2.0f}, {std::nullopt, 3.0f}, {"MYTHIC", 4.0f}}, 0.0f)));
    const std::string common = RaritySprite(CardRarity::COMMON);
    EXPECT_EQ(Icons("Rarity"), (std::vector<std::string>{common, common, common, RaritySprite(CardRarity::MYTHIC)}));
}

// The fill is (rank - 1) / 4: rank 1 gives 0, rank 3 gives 2 / 4 = 0.5 and rank 5 gives a full
// bar.
TEST_F(InfoRewardOverlayTest, RankOddsFillTheirBarAQuarterPerRankAboveTheFirst) {
    RandomCardRewardData data;
    data.RankOdds = std::vector<FCardRankOdd>{{1, 50.0f}, {3, 30.0f}, {5, 20.0f}};
    Show(RandomCard(data));
    const auto entries = Entries("Rank");
    // Stops here on a wrong count, before the texts and bars are compared one by one.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(Texts("Rank", "RankLv"), (std::vector<std::string>{"1", "3", "5"}));
    EXPECT_EQ(Texts("Rank", "Percentage"), (std::vector<std::string>{"50%", "30%", "20%"}));
    std::vector<float> fills;
    for (auto* entry : entries)
        fills.push_back(Platform::UiTreeQuery::FindByPath(*entry, "BarTrack/Bar")->GetComponent<Platform::Image>()->FillAmount());
    // Exact comparison works because 0, 0.5 and 1 have exact float values; ranks 2 and 4 would
    // too, as quarters.
    EXPECT_EQ(fills, (std::vector<float>{0.0f, 0.5f, 1.0f}));
}

TEST_F(InfoRewardOverlayTest, ARandomCardNamesItsStatesAndAdvancementsAndShowsGradesAndSets) {
    RandomCardRewardData data;
    // Every state here has its own title, but not its own icon: MINTED and PENDING_MINT both use
    // the eternal one, so only the title "Minting" tells them apart.
    data.BlockchainStateOdds = std::vector<FBlockchainStateOdd>{
        {BlockchainState::FROZEN, 10.0f},      {BlockchainState::MINTABLE, 20.0f},     {BlockchainState::MINTED, 30.0f},
        {BlockchainState::PENDING_MINT, 5.0f}, {BlockchainState::NOT_MINTABLE, 25.0f}, {BlockchainState::PHYSICAL, 10.0f}};
    data.AdvancementOdds =
        std::vector<FCardAdvancementOdd>{{CardAdvancement::STANDARD, 90.0f}, {CardAdvancement::ALTERNATIVE, 10.0f}};
    data.GradeOdds = std::vector<FCardGradeOdd>{{CardGrade::A, 60.0f}, {CardGrade::S, 40.0f}};
    // The first two numbers pick the set's sprite. 1, 1 has one of its own, while 9, 9 has none
    // and falls back.
    data.SeasonAndSetAndSerieOdds =
        std::vector<FSeasonAndSetAndSerieOdds>{{1, 1, std::nullopt, 75.0f}, {9, 9, std::nullopt, 25.0f}};
    Show(RandomCard(data));

    EXPECT_EQ(Texts("State", "Title"),
              (std::vector<std::string>{"Frozen", "Mintable", "Minted", "Minting", "Not mintable", "Physical"}));
    EXPECT_EQ(Icons("State"),
              (std::vector<std::string>{Sprite(IconType::Frozen), Sprite(IconType::Flex), Sprite(IconType::Eternal),
                                        Sprite(IconType::Eternal), Sprite(IconType::Static), Sprite(IconType::Physical)}));
    EXPECT_EQ(Texts("State", "Percentage"), (std::vector<std::string>{"10%", "20%", "30%", "5%", "25%", "10%"}));

    EXPECT_EQ(Texts("Advancement", "Title"), (std::vector<std::string>{"Standard", "Alternative"}));
    const std::string standard = NameOf(Extras().GetAdvancementSprite(CardAdvancement::STANDARD));
    // Names are compared below, and two missing sprites would both read "(none)" and match, so the
    // standard one is first shown to exist.
    EXPECT_NE(standard, "(none)");
    EXPECT_EQ(Icons("Advancement"),
              (std::vector<std::string>{standard, NameOf(Extras().GetAdvancementSprite(CardAdvancement::ALTERNATIVE))}));

    // A random card's grades are drawn with the common rarity's gems.
    EXPECT_EQ(Texts("Grade", "GradeName"), (std::vector<std::string>{"A", "S"}));
    EXPECT_EQ(Icons("Grade", "Gems"),
              (std::vector<std::string>{NameOf(Extras().GetGradeIconSprite(CardRarity::COMMON, CardGrade::A)),
                                        NameOf(Extras().GetGradeIconSprite(CardRarity::COMMON, CardGrade::S))}));

    // A set without an icon of its own shows the common one.
    EXPECT_EQ(Icons("Season"),
              (std::vector<std::string>{NameOf(Seasons->GetSeasonSprite(1, 1)), NameOf(SeasonLibrary.commonIcons)}));
    // Without this, a library that gave the common icon for every set would pass the check above.
    EXPECT_NE(NameOf(Seasons->GetSeasonSprite(1, 1)), NameOf(SeasonLibrary.commonIcons));
    EXPECT_EQ(Texts("Season", "Percentage"), (std::vector<std::string>{"75%", "25%"}));
    // Neither rarity nor foil odds were set, so the section they share stays empty.
    EXPECT_TRUE(Entries("Rarity").empty());
}

// Unlike a random card, a specific card carries its odds in its own entry, and the tile shows the
// card's name instead of the reward's, which here is "Cards".
TEST_F(InfoRewardOverlayTest, ASpecificCardShowsItsNameAndItsOwnOdds) {
    FCardOdds odds;
    odds.FoilOdds = 7.0f;
    odds.RankOdds = std::vector<FCardRankOdd>{{2, 100.0f}};
    odds.GradeOdds = std::vector<FCardGradeOdd>{{CardGrade::A, 60.0f}, {CardGrade::S, 40.0f}};
    odds.BlockchainStateOdds = std::vector<FBlockchainStateOdd>{
        {BlockchainState::FROZEN, 10.0f},      {BlockchainState::MINTABLE, 20.0f},     {BlockchainState::MINTED, 30.0f},
        {BlockchainState::PENDING_MINT, 5.0f}, {BlockchainState::NOT_MINTABLE, 25.0f}, {BlockchainState::PHYSICAL, 10.0f}};
    // MYTHIC is given explicitly so that the gems expected below are not the common ones a random
    // card gets.
    Show(SpecificCards({{Card("1020110001001", "Amber Warden", CardRarity::MYTHIC), std::nullopt, odds}}));

    EXPECT_EQ(TileTitle(), "Amber Warden");
    EXPECT_FALSE(Visible("Container/Panel/DescriptionContainer"));
    // Foil is listed in the rarity section even though a specific card has no rarity odds, so it
    // is the only entry.
    EXPECT_EQ(Icons("Rarity"), std::vector<std::string>{Sprite(IconType::Foil)});
    EXPECT_EQ(Texts("Rarity", "Percentage"), std::vector<std::string>{"7%"});
    EXPECT_EQ(Texts("Rank", "RankLv"), std::vector<std::string>{"2"});
    // The card's own rarity picks the gems.
    EXPECT_EQ(Icons("Grade", "Gems"),
              (std::vector<std::string>{NameOf(Extras().GetGradeIconSprite(CardRarity::MYTHIC, CardGrade::A)),
                                        NameOf(Extras().GetGradeIconSprite(CardRarity::MYTHIC, CardGrade::S))}));
    // Both minted states read as minted; a mintable card shows the flex icon and its name as a random card does.
    EXPECT_EQ(Texts("State", "Title"),
              (std::vector<std::string>{"Frozen", "Mintable", "Minted", "Minted", "Not mintable", "Physical"}));
    EXPECT_EQ(Icons("State"),
              (std::vector<std::string>{Sprite(IconType::Frozen), Sprite(IconType::Flex), Sprite(IconType::Eternal),
                                        Sprite(IconType::Eternal), Sprite(IconType::Static), Sprite(IconType::Physical)}));
    // These odds were left unset for the card.
    EXPECT_TRUE(Entries("Advancement").empty());
    EXPECT_TRUE(Entries("Season").empty());

    // A card without odds: its name and no statistics.
    Show(SpecificCards({{Card("1020110002001", "Brook Sentry"), std::nullopt, std::nullopt}}));
    EXPECT_EQ(TileTitle(), "Brook Sentry");
    // The outcome container stays open with nothing in it: having card data decides this, not
    // having odds. The next test covers rewards with no card data at all.
    EXPECT_TRUE(Visible("Container/Panel/OutcomeContainer"));
    EXPECT_FALSE(AnyStatistics());
}

TEST_F(InfoRewardOverlayTest, ACardRewardWithoutCardDataShowsItsDescriptionAndNoEarlierStatistics) {
    // Two ways to have no card data: a specific card reward whose list is empty, and a random card
    // reward whose data was never set. Both must fall back to the description.
    for (auto& reward :
         std::vector<NewRewardModelPtr>{SpecificCards({}), Reward(RewardType::RANDOM_CARDS, "Any card", "A card")}) {
        SCOPED_TRACE(reward->Name.value());
        reward->Description = "What is inside";
        // Fills the statistics first, and the assertion below confirms it; otherwise their absence
        // afterwards would prove nothing.
        Show(RandomCard(Rarities({{"RARE", 100.0f}}, 3.0f)));
        ASSERT_TRUE(AnyStatistics());
        // Goes straight to the service and allows a single frame, so the old entries have to be
        // gone by then.
        Service().DisplayInfoReward(reward);
        Loop.Step();
        EXPECT_FALSE(Visible("Container/Panel/OutcomeContainer"));
        EXPECT_FALSE(AnyStatistics());
        EXPECT_TRUE(Visible("Container/Panel/DescriptionContainer"));
        EXPECT_EQ(TextOf("Container/Panel/DescriptionContainer/Description"), "What is inside");
    }
}

TEST_F(InfoRewardOverlayTest, ThreeCardsTakeTurnsWithTheirFadesOnTheGameClock) {
    auto reward = ThreeCards();
    Show(reward);
    // Taken once the first card is already showing, so the first fade is expected about 2 s later,
    // give or take a few frames.
    const double start = Platform::Time::TimeSinceStart();
    EXPECT_EQ(TileTitle(), "Amber Warden");
    EXPECT_EQ(Texts("Rarity", "Percentage"), std::vector<std::string>{"10%"});

    struct Sample {
        double At;
        float Alpha;
        std::string Title;
        std::vector<std::string> Ranks;
    };
    std::vector<Sample> samples;
    // A turn lasts 2 + 0.4 + 0.3 + 0.4 = 3.1 s, so three end at about 9.3 s and a fourth fade
    // would not begin before 11.3 s. Ten seconds therefore catch exactly three whole turns.
    while (Platform::Time::TimeSinceStart() - start < 10.0) {
        Loop.Step();
        samples.push_back({Platform::Time::TimeSinceStart() - start, Alpha(), TileTitle(), Texts("Rank", "RankLv")});
    }
    // Frames rarely fall on the exact time asked for, so this picks the sample nearest to it.
    auto at = [&](double time) -> const Sample& {
        const Sample* best = &samples.front();
        for (const Sample& sample : samples)
            if (std::abs(sample.At - time) < std::abs(best->At - time)) best = &sample;
        return *best;
    };

    // A turn: 2 s shown, 0.4 s fade out, the next card, 0.3 s hidden, 0.4 s fade in. Each wait ends on a
    // frame, so a turn may run a few frames longer than its parts.
    struct Turn {
        // Sample times are never negative, so -1 marks a moment not seen yet. A turn that never
        // finishes keeps it and fails the duration checks.
        double OutStart = -1, OutEnd = -1, InStart = -1, InEnd = -1;
        std::string Title;
        double ChangedAt = -1;
    };
    std::vector<Turn> turns;
    for (size_t index = 1; index < samples.size(); ++index) {
        const Sample& previous = samples[index - 1];
        const Sample& sample = samples[index];
        // A turn opens at the first frame below full alpha, but its start is the frame before, the
        // last one at full. Only OutStart is given; the other moments keep their -1.
        if (previous.Alpha == 1.0f && sample.Alpha < 1.0f) turns.push_back({previous.At});
        // Before the first fade there is no turn to fill in.
        if (turns.empty()) continue;
        Turn& turn = turns.back();
        // Takes the first fully transparent frame only; the hidden frames that follow must not
        // move it.
        if (turn.OutEnd < 0 && sample.Alpha == 0.0f) turn.OutEnd = sample.At;
        // The last hidden frame counts as the start, matching how the fade out is measured.
        if (previous.Alpha == 0.0f && sample.Alpha > 0.0f) turn.InStart = previous.At;
        // Needs InStart first, otherwise a full frame from before the fade in could be taken for
        // its end.
        if (turn.InStart >= 0 && turn.InEnd < 0 && sample.Alpha == 1.0f) turn.InEnd = sample.At;
        if (sample.Title != previous.Title) {
            turn.Title = sample.Title;
            turn.ChangedAt = sample.At;
            EXPECT_EQ(sample.Alpha, 0.0f) << "the card changes while the panel is faded out, at " << sample.At;
        }
    }
    // Must stop the test on failure, since the checks below index three turns.
    ASSERT_EQ(turns.size(), 3u);
    // Starts with the second card, because the first was already up when sampling began, and wraps
    // round to it at the end.
    const std::vector<std::string> order{"Brook Sentry", "Cinder Hound", "Amber Warden"};
    constexpr double FRAMES = 0.05;
    EXPECT_NEAR(turns[0].OutStart, 2.0, FRAMES);
    for (size_t index = 0; index < turns.size(); ++index) {
        SCOPED_TRACE(index);
        const Turn& turn = turns[index];
        EXPECT_EQ(turn.Title, order[index]);
        EXPECT_NEAR(turn.OutEnd - turn.OutStart, 0.4, FRAMES);
        // The change may fall on the very frame that reaches zero alpha, hence not strictly later.
        EXPECT_GE(turn.ChangedAt, turn.OutEnd);
        EXPECT_LE(turn.ChangedAt, turn.InStart);
        EXPECT_NEAR(turn.InStart - turn.OutEnd, 0.3, FRAMES);
        EXPECT_NEAR(turn.InEnd - turn.InStart, 0.4, FRAMES);
        if (index > 0) {
            // Counted from the end of the previous fade in, so the 2 s are time at full alpha. The
            // first turn has no previous one and is checked above.
            EXPECT_NEAR(turn.OutStart - turns[index - 1].InEnd, 2.0, FRAMES);
        }
        // The ease-in-out cubic curve: slow at both ends, half way at the middle.
        EXPECT_NEAR(at(turn.OutStart + 0.1).Alpha, 0.9375f, 0.06f);
        // Half way the curve gives 4 * 0.5^3 = 0.5. It is steepest here, about 7.5 alpha per
        // second against under 2 at the quarter, so one frame's offset counts for more and the
        // tolerance is wider.
        EXPECT_NEAR(at(turn.OutStart + 0.2).Alpha, 0.5f, 0.15f);
        // After 0.1 s of 0.4 the progress is 0.25 and the curve gives 4 * 0.25^3 = 0.0625. The
        // fade out is its mirror, 1 - 0.0625 = 0.9375.
        EXPECT_NEAR(at(turn.InStart + 0.1).Alpha, 0.0625f, 0.06f);
        EXPECT_NEAR(at(turn.InStart + 0.2).Alpha, 0.5f, 0.15f);
    }
    // Each turn shows that card's own statistics.
    EXPECT_EQ(at(turns[0].InEnd).Ranks, (std::vector<std::string>{"2", "4"}));
    // The third card has grades only, so the second card's ranks must have been cleared.
    EXPECT_TRUE(at(turns[1].InEnd).Ranks.empty());

    // Each turn repaints the tile's card view in full, skeleton first, without waiting for the art.
    const auto* tileCard = Get(TILE).GetComponentInChildren<Core::Services::Cards::ICardDisplayer>(true);
    ASSERT_NE(tileCard, nullptr);
    // Three turns, three paints: showing the first card adds none, so index 0 belongs to the
    // second card.
    ASSERT_EQ(Painter.Paints.size(), 3u);
    const std::vector<std::string> ians{"1020110002001", "1020110003001", "1020110001001"};
    for (size_t turn = 0; turn < 3; ++turn) {
        SCOPED_TRACE(turn);
        const auto& paint = Painter.Paints[turn];
        EXPECT_EQ(paint.Ian, ians[turn]);
        EXPECT_NEAR(paint.At - start, turns[turn].ChangedAt, FRAMES);
        // The tile keeps a single card view that is repainted each turn, not replaced.
        EXPECT_EQ(paint.Displayer, tileCard);
        EXPECT_TRUE(paint.IsFull);
        // Foil is left unset while greyscale is explicitly false; the optionals keep these two
        // apart.
        EXPECT_EQ(paint.Foil, std::nullopt);
        EXPECT_EQ(paint.Greyscale, std::optional<bool>(false));
        EXPECT_EQ(paint.SkinOverride, std::nullopt);
        EXPECT_TRUE(paint.SkeletonFirst);
        EXPECT_FALSE(paint.AwaitArt);
        EXPECT_FALSE(paint.HasProgress);
    }
}

TEST_F(InfoRewardOverlayTest, ABackgroundTapStopsTheCycleAndHidesThePanelWhichThenLetsTapsThrough) {
    Show(ThreeCards());
    // One second is well inside the first card's 2 s, so the taps come before any fade.
    Loop.StepSeconds(1.0);
    // A tap on the panel itself keeps it.
    TapAt(Centre(Get("Container/Panel/OutcomeContainer")));
    EXPECT_TRUE(Shown());
    TapAt(BackgroundPoint());
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Service().DisplayRewardRx().Value(), nullptr);
    EXPECT_TRUE(OverlayLoaded());
    // The tap that closes the panel is used up by it and must not also click what lies below.
    EXPECT_EQ(BelowClicks, 0);
    // A cycle still running would have changed cards at about 2.4 s and 5.5 s, well within these 9
    // s in all, so the empty paint list and the unchanged title prove it stopped.
    Loop.StepSeconds(8.0);
    EXPECT_TRUE(Painter.Paints.empty());
    EXPECT_EQ(TileTitle(), "Amber Warden");
    EXPECT_FALSE(Shown());
    // The hidden overlay stays loaded, and covers nothing.
    TapAt(BackgroundPoint());
    // The same point as the closing tap, which now reaches the scene below.
    EXPECT_EQ(BelowClicks, 1);
    // It shows the next reward at once.
    Show(Chest());
    EXPECT_EQ(TileTitle(), "Gold chest");
}

TEST_F(InfoRewardOverlayTest, ANewRewardDuringACycleStopsItAndShowsAtFullAlpha) {
    Show(ThreeCards());
    // The first fade runs from 2.0 to 2.4 s, so this is about its middle. The two assertions
    // confirm the panel really is half faded, the state the new reward has to undo.
    Loop.StepSeconds(2.2);
    ASSERT_GT(Alpha(), 0.0f);
    ASSERT_LT(Alpha(), 1.0f);
    Service().DisplayInfoReward(Chest());
    // Checked without stepping the loop: full alpha must be back by the time the call returns.
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(TextOf("Container/Panel/SubTitle"), "Chest");
    // A fade or cycle left running would pull the alpha down in one of these frames, so each frame
    // is checked and the first bad one ends the test.
    for (int frame = 0; frame < 600; ++frame) {
        Loop.Step();
        ASSERT_FLOAT_EQ(Alpha(), 1.0f) << "frame " << frame;
    }
    EXPECT_EQ(TileTitle(), "Gold chest");
    EXPECT_FALSE(Visible("Container/Panel/OutcomeContainer"));
    EXPECT_TRUE(Painter.Paints.empty());
}

TEST_F(InfoRewardOverlayTest, AMainSceneChangeRemovesTheOverlayAndTheNextRequestLoadsItAgain) {
    Show(Chest());
    ChangeMainScene(SECOND);
    // The reward is cleared by the time the change is over, while the scene itself gets up to ten
    // more frames to unload.
    EXPECT_EQ(Service().DisplayRewardRx().Value(), nullptr);
    ASSERT_TRUE(Loop.RunUntil([&] { return !OverlayLoaded(); }, 10));
    // The navigation has to forget the overlay as well as the engine.
    EXPECT_FALSE(Nav().IsTransitionSceneLoaded(OVERLAY));

    Show(RandomCard(Rarities({{"RARE", 100.0f}}, 0.0f)));
    EXPECT_EQ(Icons("Rarity"), std::vector<std::string>{RaritySprite(CardRarity::RARE)});
    // Adds one for each loaded scene with the overlay's name, so a second copy beside the new one
    // would show up as 2.
    size_t overlays = 0;
    for (auto* scene : Engine().Scenes().LoadedScenes()) overlays += scene->Name() == OVERLAY;
    EXPECT_EQ(overlays, 1u);
}

TEST_F(InfoRewardOverlayTest, ARequestWhileTheOverlayIsBeingRemovedOpensItAgainOnceRemoved) {
    Show(Chest());
    // Asked for in the frame of the change, while the navigation still holds the overlay's name.
    bool asked = false;
    // The handler holds references to locals of this test, so the subscription is ended before
    // they go.
    auto sub = Nav().SceneChangeEvent().Subscribe([&](const Platform::Unit&) {
        // The event may fire again, and one request is all this case needs.
        if (asked) return;
        asked = true;
        // Confirms the awkward moment is really hit: the old overlay is still registered when the
        // new request comes in.
        EXPECT_TRUE(Nav().IsTransitionSceneLoaded(OVERLAY));
        Service().DisplayInfoReward(RandomCard(Rarities({{"RARE", 100.0f}}, 0.0f)));
    });
    ChangeMainScene(SECOND);
    ASSERT_TRUE(asked);
    // Being shown is not enough, since the old overlay with the chest might still be up. A chest
    // has no rarity entries, so their presence proves the new reward arrived.
    ASSERT_TRUE(Loop.RunUntil([&] { return Shown() && !Entries("Rarity").empty(); }, 100));
    EXPECT_EQ(Icons("Rarity"), std::vector<std::string>{RaritySprite(CardRarity::RARE)});
    size_t overlays = 0;
    for (auto* scene : Engine().Scenes().LoadedScenes()) overlays += scene->Name() == OVERLAY;
    EXPECT_EQ(overlays, 1u);
    // Asking while the name is still held must not end in a logged complaint about a duplicate.
    for (const auto& line : Rewards->Errors()) EXPECT_EQ(line.find("already existing"), std::string::npos) << line;
    sub.Dispose();

    // The next change removes it as usual.
    ChangeMainScene(MAIN);
    // Nobody asks this time, so the overlay must go and stay within the usual ten frames; a
    // request left over from before would have no reason to bring it back.
    ASSERT_TRUE(Loop.RunUntil([&] { return !OverlayLoaded(); }, 10));
}

}  // namespace
}  // namespace VMR::Tests::InfoReward
