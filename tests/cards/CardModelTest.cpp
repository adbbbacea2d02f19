/*
 * Pins how a card model is copied, printed and judged for runes. Cloning is shallow: plain fields
 * are independent, while the rune and list pointers are shared with the source. The remaining
 * tests build models directly and fix the defaults that other code meets when no data was given.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "cards/CardModel.h"
#include "cards/CardModelUtils.h"

namespace {

using namespace VMR::Core::Services::Cards;
using namespace VMR::DTO::TcgCommon;

// Fills the three shared lists as well as plain fields, so that a clone has both kinds to carry
// over.
std::shared_ptr<CardModel> SourceCard() {
    auto card = std::make_shared<CardModel>();
    card->Uuid = "uuid-1";
    card->Name = "Ember Warden";
    card->IAN = "1020110001001";
    card->Rank = 3;
    card->Grade = CardGrade::S;
    card->Element = CardElement::FIRE;
    card->Runes = std::make_shared<std::vector<RuneModel>>(std::vector<RuneModel>{{ECardRune::MAGE, 1}});
    card->WhereToObtain = std::make_shared<std::vector<CardObtention>>(std::vector<CardObtention>{CardObtention::STORE});
    card->AvailableColors = std::make_shared<std::vector<CardElement>>(std::vector<CardElement>{CardElement::FIRE});
    return card;
}

TEST(CardModelTest, CloneSharesRunesAndListsButNotItsOwnFields) {
    const auto source = SourceCard();
    const auto clone = CardModelUtils::Clone(source);
    ASSERT_NE(clone, source);
    EXPECT_EQ(clone->Uuid, source->Uuid);
    EXPECT_EQ(clone->Name, source->Name);
    EXPECT_EQ(clone->Rank, 3);
    EXPECT_EQ(clone->Element, CardElement::FIRE);

    (*source->Runes)[0] = RuneModel{ECardRune::LOOT, 2};
    // The source's rune was changed after cloning, and the clone shows the new value, so both
    // point to one vector.
    EXPECT_EQ((*clone->Runes)[0], (RuneModel{ECardRune::LOOT, 2}));
    // Comparing shared pointers compares addresses, so equal content in a separate copy would fail
    // here.
    EXPECT_EQ(clone->WhereToObtain, source->WhereToObtain);
    EXPECT_EQ(clone->AvailableColors, source->AvailableColors);

    clone->Grade = CardGrade::A;
    clone->Rank = 5;
    EXPECT_EQ(source->Grade, CardGrade::S);
    EXPECT_EQ(source->Rank, 3);
}

// A null source yields a usable model instead of null, so callers need no check of their own.
TEST(CardModelTest, CloneOfNoModelIsADefaultBattleCommonCard) {
    const auto clone = CardModelUtils::Clone(nullptr);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->Type, CardType::BATTLE);
    EXPECT_EQ(clone->Rarity, CardRarity::COMMON);
    EXPECT_EQ(clone->Advancement, CardAdvancement::ALTERNATIVE);
    EXPECT_EQ(clone->BlockchainState, BlockchainState::FROZEN);
    EXPECT_EQ(clone->Skin, ECardSkin::ANIMATION_LEVEL_0);
    EXPECT_FALSE(clone->Name.has_value());
    EXPECT_FALSE(clone->IAN.has_value());
    // The rune list is a null pointer here, not an empty vector, so it must be tested before it is
    // dereferenced.
    EXPECT_EQ(clone->Runes, nullptr);
    EXPECT_FALSE(clone->Grade.has_value());
}

TEST(CardModelTest, ToStringShowsNameAndUuid) {
    CardModel card;
    card.Name = "Ember Warden";
    // The parentheses stay even when no uuid was set.
    EXPECT_EQ(card.ToString(), "Ember Warden ()");
    card.Uuid = "u-7";
    EXPECT_EQ(card.ToString(), "Ember Warden (u-7)");
}

// Both conditions are needed: grade S on a FIELD card fails, and so does a BATTLE card with a
// lower grade or none.
TEST(CardModelTest, OnlyGradeSBattleCardsShouldHaveRunes) {
    struct Case {
        CardType Type;
        std::optional<CardGrade> Grade;
        bool Expected;
    };
    const Case cases[] = {
        {CardType::BATTLE, CardGrade::S, true},   {CardType::BATTLE, std::nullopt, false},
        {CardType::BATTLE, CardGrade::A, false},  {CardType::BATTLE, CardGrade::B, false},
        {CardType::BATTLE, CardGrade::C, false},  {CardType::FIELD, CardGrade::S, false},
        {CardType::FIELD, std::nullopt, false},
    };
    for (const auto& c : cases) {
        CardModel card;
        card.Type = c.Type;
        card.Grade = c.Grade;
        // A missing grade prints as -1 in the failure message, because an empty optional has no
        // value to read.
        EXPECT_EQ(card.ShouldHaveRunes(), c.Expected)
            << static_cast<int>(c.Type) << " " << (c.Grade ? static_cast<int>(*c.Grade) : -1);
    }
}

}  // namespace
