/*
 * Table-driven tests pin the rules of a merge: the power-gain text, the price lines, the action
 * the slots lead to, and the titles, colour and flags shown with the price. Odd and Slot build the
 * inputs, and static MergeRules calls turn them into plain values to compare. Each test keeps its
 * cases in a local array and streams the case name into every check, so a failure names its row.
 * No state is carried from one row or test to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "collection/operations/MergeRules.h"
#include "contracts/api/records/FCardCraftDataGradeOdds.h"
#include "contracts/api/records/FCardCraftPriceData.h"

namespace {

using namespace VMR;
using Core::Scenes::Main::NewCollection::Merge::Logic::FooderCardModel;
using Core::Scenes::Main::NewCollection::Merge::Logic::MergeRules;
using DTO::TcgCommon::CardGrade;
using DTO::TcgCommon::GqlCraftingState;
using Kind = MergeRules::Action::Kind;

DTO::TcgApi::FCardCraftDataGradeOdds Odd(CardGrade grade, float odd) {
    DTO::TcgApi::FCardCraftDataGradeOdds made;
    made.Grade = grade;
    made.Odd = odd;
    return made;
}

// Leaving the grade out gives a grade-B card, which does not make a merge ask first. Passing
// std::nullopt is a different case: a card with no grade at all.
FooderCardModel Slot(const std::string& uuid, GqlCraftingState state, std::optional<CardGrade> grade = CardGrade::B) {
    auto card = std::make_shared<Core::Services::Cards::CardModel>();
    card->Uuid = uuid;
    card->Grade = grade;
    return {card, state};
}

// The rows fix the gain of each grade: C adds 0, B 15, A 30 and S 45. The text runs from the
// lowest to the highest gain whatever the input order, so C, S, A reads "[+0 ~ 45]". Equal ends
// collapse to one number, and with no positive odd the text is empty.
TEST(MergeRulesTest, ThePowerGainIsTheRangeOfThePositiveOdds) {
    struct Case {
        const char* name;
        std::vector<DTO::TcgApi::FCardCraftDataGradeOdds> odds;
        std::string text;
    };
    const Case cases[] = {
        {"grade B alone", {Odd(CardGrade::B, 100)}, "[+15]"},
        {"a range", {Odd(CardGrade::C, 40), Odd(CardGrade::S, 10), Odd(CardGrade::A, 50)}, "[+0 ~ 45]"},
        {"zero odds are left out", {Odd(CardGrade::B, 60), Odd(CardGrade::S, 0), Odd(CardGrade::A, 40)}, "[+15 ~ 30]"},
        {"two grades of one gain", {Odd(CardGrade::A, 50), Odd(CardGrade::A, 50)}, "[+30]"},
        {"no positive odd", {Odd(CardGrade::S, 0), Odd(CardGrade::B, 0)}, ""},
        {"none at all", {}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(MergeRules::PowerGainText(c.odds), c.text) << c.name;
}

// The same price goes through both calls: the list of parts, currency before stone, and the cost
// text, which joins those parts with a line break. When the list is empty the cost text is "Ø"
// rather than blank.
TEST(MergeRulesTest, PricesShowOnePartPerKnownCurrencyAndStone) {
    using DTO::TcgCommon::CraftingStone;
    using DTO::TcgCommon::ECurrency;
    struct Case {
        const char* name;
        std::optional<ECurrency> currency;
        std::optional<int> currencyAmount;
        std::optional<CraftingStone> stone;
        std::optional<int> stoneAmount;
        std::vector<std::string> parts;
        std::string cost;
    };
    // A part needs both a known kind and an amount other than zero. Thus 9 of an unknown currency
    // and 4 stones without a stone type yield no parts, just as two zero amounts do.
    const Case cases[] = {
        {"token and eternal stones", ECurrency::VMR_TOKEN, 12, CraftingStone::ETERNAL, 3, {"<sprite name=token>12", "<sprite name=eternal-stone>3"},
         "<sprite name=token>12\n<sprite name=eternal-stone>3"},
        {"free gems", ECurrency::FREE_GEMS, 5, std::nullopt, std::nullopt, {"<sprite name=vudoru>5"}, "<sprite name=vudoru>5"},
        {"gold and static stones", ECurrency::GOLD, 400, CraftingStone::STATIC, 1, {"<sprite name=ark>400", "<sprite name=static-stone>1"},
         "<sprite name=ark>400\n<sprite name=static-stone>1"},
        {"zero amounts", ECurrency::GOLD, 0, CraftingStone::STATIC, 0, {}, "Ø"},
        {"an unknown currency", ECurrency::Unknown, 9, std::nullopt, 4, {}, "Ø"},
        {"nothing", std::nullopt, std::nullopt, std::nullopt, std::nullopt, {}, "Ø"},
    };
    for (const Case& c : cases) {
        DTO::TcgApi::FCardCraftPriceData price;
        price.Currency = c.currency;
        price.CurrencyAmount = c.currencyAmount;
        price.StoneType = c.stone;
        price.StoneAmount = c.stoneAmount;
        EXPECT_EQ(MergeRules::GetCurrenciesFromPriceData(price), c.parts) << c.name;
        EXPECT_EQ(MergeRules::CostText(price), c.cost) << c.name;
    }
}

// A card that needs a power-up takes precedence over merging, and then only the uuids of such
// cards are listed: b and d out of a, b, c, d. Without one, a NOT_OWNED slot gives Nothing with no
// uuids.
TEST(MergeRulesTest, TheActionFollowsTheSlots) {
    struct Case {
        const char* name;
        std::vector<FooderCardModel> slots;
        Kind what;
        std::vector<std::string> uuids;
        bool askFirst;
    };
    // The first row uses the order c, a, b so that a sorted result would fail. Its last card has
    // no grade and still does not ask first, while one grade-S card among the slots does.
    const Case cases[] = {
        {"all owned merge in slot order",
         {Slot("c", GqlCraftingState::OWNED), Slot("a", GqlCraftingState::OWNED), Slot("b", GqlCraftingState::OWNED, std::nullopt)},
         Kind::Merge,
         {"c", "a", "b"},
         false},
        {"a mix powers up only the cards that need it",
         {Slot("a", GqlCraftingState::OWNED), Slot("b", GqlCraftingState::OWNED_BUT_NEED_POWER_UP), Slot("c", GqlCraftingState::OWNED),
          Slot("d", GqlCraftingState::OWNED_BUT_NEED_POWER_UP)},
         Kind::PowerUpAndAwaken,
         {"b", "d"},
         false},
        {"a missing design and nothing to power up", {Slot("a", GqlCraftingState::OWNED), Slot("b", GqlCraftingState::NOT_OWNED)}, Kind::Nothing, {}, false},
        {"an empty list merges an empty list", {}, Kind::Merge, {}, false},
        {"a grade-S copy asks first", {Slot("a", GqlCraftingState::OWNED), Slot("s", GqlCraftingState::OWNED, CardGrade::S)}, Kind::Merge, {"a", "s"}, true},
    };
    for (const Case& c : cases) {
        const auto action = MergeRules::ActionFor(c.slots);
        EXPECT_EQ(action.What, c.what) << c.name;
        EXPECT_EQ(action.Uuids, c.uuids) << c.name;
        EXPECT_EQ(action.AskFirst, c.askFirst) << c.name;
    }
}

TEST(MergeRulesTest, ThePriceLookFollowsTheSlotsAndTheBalance) {
    struct Case {
        const char* name;
        std::vector<FooderCardModel> slots;
        bool enough;
        std::string title, feedback;
        bool enabled, interactable;
        VMR::Platform::Color color;
    };
    const auto red = MergeRules::PRICE_SHORT;
    const auto white = MergeRules::PRICE_OK;
    // In these rows the colour goes with Interactable, not with the balance alone: a missing
    // design is red even though the player has enough. Being short leaves Enabled true and the two
    // keys unchanged, and only turns Interactable off and the colour red.
    const Case cases[] = {
        {"a missing design", {Slot("a", GqlCraftingState::OWNED), Slot("b", GqlCraftingState::NOT_OWNED)}, true, "collection/crafting/merge/merge",
         "collection/crafting/merge/merge-unavailable", false, false, red},
        {"a power-up first", {Slot("a", GqlCraftingState::OWNED_BUT_NEED_POWER_UP)}, true, "collection/crafting/awakening/awaken",
         "collection/crafting/merge/merge-craft", true, true, white},
        {"a power-up the player cannot pay", {Slot("a", GqlCraftingState::OWNED_BUT_NEED_POWER_UP)}, false, "collection/crafting/awakening/awaken",
         "collection/crafting/merge/merge-craft", true, false, red},
        {"ready to merge", {Slot("a", GqlCraftingState::OWNED)}, true, "collection/crafting/merge/merge", "collection/crafting/merge/merge-available", true,
         true, white},
        {"an empty list, short", {}, false, "collection/crafting/merge/merge", "collection/crafting/merge/merge-available", true, false, red},
    };
    for (const Case& c : cases) {
        const auto look = MergeRules::LookFor(c.slots, c.enough);
        EXPECT_EQ(look.TitleKey, c.title) << c.name;
        EXPECT_EQ(look.FeedbackKey, c.feedback) << c.name;
        EXPECT_EQ(look.Enabled, c.enabled) << c.name;
        EXPECT_EQ(look.Interactable, c.interactable) << c.name;
        EXPECT_EQ(look.Color, c.color) << c.name;
    }
}

}  // namespace
