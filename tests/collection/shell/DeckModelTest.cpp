/*
 * Checks the deck model: how it sorts, counts and removes cards, when it counts as empty, and what
 * a copy or an import shares with its source. Cards are added through the model, which places them
 * in a battle or a field list by type and keeps each list sorted. Comparing IANs checks the order,
 * while comparing pointers shows whether two decks hold the same object. A short test at the end
 * covers the read-only view of a single card.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/models/DeckModel.h"
#include "collection/shell/NewCollectionCardModel.h"

namespace {

using namespace VMR;
using namespace VMR::DTO::TcgCommon;
using Core::Scenes::Main::NewCollection::CardBackModel;
using Core::Scenes::Main::NewCollection::DeckModel;
using Core::Scenes::Main::NewCollection::NewCollectionCardModel;
using Core::Scenes::Main::NewCollection::SAModel;
using Core::Services::Cards::CardModel;

// The Uuid is copied from the card, because the parameter has already been moved from. Power goes
// into both the current power and the cost, so one argument serves battle and field cards.
std::shared_ptr<CardModel> Card(std::string ian, std::optional<CardElement> element, int power = 1, CardType type = CardType::BATTLE) {
    auto card = std::make_shared<CardModel>();
    card->IAN = std::move(ian);
    card->Uuid = card->IAN;
    card->Element = element;
    card->CurrentPower = power;
    card->PowerCost = power;
    card->Type = type;
    return card;
}

std::vector<std::string> Ians(const std::vector<DeckModel::CardModelPtr>& cards) {
    std::vector<std::string> ians;
    for (const auto& card : cards) ians.push_back(card->IAN.value_or(""));
    return ians;
}

TEST(DeckModelTest, CardsStandInRingOrderThenByPowerStably) {
    struct Case {
        std::string Name;
        std::vector<std::shared_ptr<CardModel>> Added;
        std::vector<std::string> Battle;
    };
    // Element comes before power: in the last row "light" with power 1 stands ahead of "none" with
    // power 9. Among equal elements the higher power comes first, and equal power keeps the order
    // of adding.
    const std::vector<Case> cases = {
        {"ring", {Card("fire", CardElement::FIRE), Card("life", CardElement::LIFE), Card("air", CardElement::AIR)}, {"life", "fire", "air"}},
        {"power", {Card("weak", CardElement::DARK, 3), Card("strong", CardElement::DARK, 7)}, {"strong", "weak"}},
        {"ties keep order", {Card("first", CardElement::WATER, 5), Card("second", CardElement::WATER, 5)}, {"first", "second"}},
        {"no element last", {Card("none", std::nullopt, 9), Card("light", CardElement::LIGHT), Card("none2", std::nullopt, 1)},
         {"light", "none", "none2"}},
    };
    for (const Case& c : cases) {
        DeckModel deck;
        for (const auto& card : c.Added) deck.AddCardModels(card);
        EXPECT_EQ(Ians(deck.BattleCards), c.Battle) << c.Name;
    }
}

TEST(DeckModelTest, FieldCardsStayApartAndCountAfterTheBattleCards) {
    DeckModel deck;
    // Field and battle cards are added in turn, so the expected lists show that they are split by
    // type and not by the order of adding.
    deck.AddCardModels(Card("field-fire", CardElement::FIRE, 2, CardType::FIELD));
    deck.AddCardModels(Card("battle-a", CardElement::AIR, 5));
    deck.AddCardModels(Card("field-life", CardElement::LIFE, 4, CardType::FIELD));
    deck.AddCardModels(Card("battle-b", CardElement::EARTH, 6));
    // A null card is ignored, so the total below stays at 4.
    deck.AddCardModels(nullptr);
    EXPECT_EQ(Ians(deck.BattleCards), (std::vector<std::string>{"battle-b", "battle-a"}));
    EXPECT_EQ(Ians(deck.FieldCards), (std::vector<std::string>{"field-life", "field-fire"}));
    EXPECT_EQ(Ians(deck.GetAllCardModels()), (std::vector<std::string>{"battle-b", "battle-a", "field-life", "field-fire"}));
    EXPECT_EQ(deck.TotalCardsInDeck(), 4);
    EXPECT_EQ(deck.GetFieldCardCount(), 2);
    // Current power of battle cards, power cost of field cards.
    EXPECT_EQ(deck.TotalPower(), 5 + 6 + 2 + 4);
}

TEST(DeckModelTest, RemovingTakesTheFirstCardOfThatIanInDeckOrder) {
    DeckModel deck;
    const auto weak = Card("twin", CardElement::FIRE, 3);
    const auto strong = Card("twin", CardElement::FIRE, 8);
    deck.AddCardModels(weak);
    deck.AddCardModels(strong);
    deck.AddCardModels(Card("other", CardElement::AIR));
    // The card passed in is a third object with power 1, so just its IAN and type can match. The
    // stronger twin was added later but is sorted first, so it is removed and the weak one stays.
    deck.RemoveCardModel(Card("twin", CardElement::FIRE));
    ASSERT_EQ(deck.BattleCards.size(), 2u);
    EXPECT_EQ(deck.BattleCards[0], weak);
    // A card of the other type finds nothing to remove.
    deck.RemoveCardModel(Card("other", CardElement::AIR, 1, CardType::FIELD));
    EXPECT_EQ(deck.BattleCards.size(), 2u);

    // Replaces the whole content: the two cards left from before are gone, and the new ones are
    // split by type.
    deck.SetCardModels({Card("a", CardElement::AIR), Card("f", CardElement::FIRE, 1, CardType::FIELD)});
    EXPECT_EQ(Ians(deck.GetAllCardModels()), (std::vector<std::string>{"a", "f"}));
    deck.Clear();
    EXPECT_EQ(deck.TotalCardsInDeck(), 0);
}

TEST(DeckModelTest, EmptinessAndMissingBlasts) {
    // Makes a fresh deck on each call with the default card back and three unfilled blast slots.
    // Each case below changes one thing, so that change alone decides the result.
    const auto blank = [] {
        auto deck = std::make_shared<DeckModel>();
        deck->CardBack = std::make_shared<CardBackModel>();
        deck->CardBack->Id = CardBackModel::DEFAULT_ID;
        deck->SpecialAttacks = std::make_shared<DeckModel::SpecialAttackList>(3);
        return deck;
    };
    EXPECT_TRUE(DeckModel().IsEmpty());
    EXPECT_TRUE(blank()->IsEmpty());
    EXPECT_TRUE(blank()->HasSpecialAttackMissing());

    // One filled slot of three is enough for the deck not to be empty, but the other two still
    // count as missing.
    auto withBlast = blank();
    (*withBlast->SpecialAttacks)[1] = SAModel{SpecialAttack::SA_HACK, nullptr, 1, false, "Hack"};
    EXPECT_FALSE(withBlast->IsEmpty());
    EXPECT_TRUE(withBlast->HasSpecialAttackMissing());

    // A slot that holds a default blast does not count as content, so the deck stays empty.
    auto noneBlast = blank();
    (*noneBlast->SpecialAttacks)[0] = SAModel{};
    EXPECT_TRUE(noneBlast->IsEmpty());

    auto otherBack = blank();
    otherBack->CardBack->Id = "card-back-solvane";
    EXPECT_FALSE(otherBack->IsEmpty());
    auto showcased = blank();
    showcased->ShowcasedCard = Card("s", CardElement::AIR);
    EXPECT_FALSE(showcased->IsEmpty());
    auto carded = blank();
    carded->AddCardModels(Card("c", CardElement::AIR));
    EXPECT_FALSE(carded->IsEmpty());

    // With all three slots filled nothing is missing. Setting one blast's Id to SA_NONE makes it
    // missing again, although the slot still holds a value.
    auto full = blank();
    for (int i = 0; i < 3; ++i) (*full->SpecialAttacks)[i] = SAModel{SpecialAttack::SA_FIREBALL, nullptr, i, false, ""};
    EXPECT_FALSE(full->HasSpecialAttackMissing());
    (*full->SpecialAttacks)[2]->Id = SpecialAttack::SA_NONE;
    EXPECT_TRUE(full->HasSpecialAttackMissing());
}

TEST(DeckModelTest, CopySharesTheBlastListAndRecomputesValidity) {
    DeckModel source;
    source.Name = "Embers";
    source.Uuid = "deck-1";
    source.InitialDeckIsComplete = true;
    source.InitialPowerSum = 40;
    source.HighestBlastLevel = 2;
    // Set to false so that the copy's true value can only come from a new calculation.
    source.isValid = false;
    source.SpecialAttacks = std::make_shared<DeckModel::SpecialAttackList>(3);
    source.AddCardModels(Card("a", CardElement::AIR));
    source.AddCardModels(Card("f", CardElement::FIRE, 1, CardType::FIELD));

    DeckModel copy(source);
    EXPECT_EQ(copy.Name, "Embers");
    EXPECT_EQ(copy.InitialPowerSum, 40);
    EXPECT_EQ(copy.HighestBlastLevel, 2);
    EXPECT_TRUE(copy.isValid);
    // The card objects are shared, but each deck has its own list of them: adding a card to the
    // copy below leaves the source with one battle card.
    EXPECT_EQ(copy.BattleCards[0], source.BattleCards[0]);
    (*copy.SpecialAttacks)[0] = SAModel{SpecialAttack::SA_HACK, nullptr, 0, false, ""};
    ASSERT_TRUE((*source.SpecialAttacks)[0]);
    EXPECT_EQ((*source.SpecialAttacks)[0]->Id, SpecialAttack::SA_HACK);
    copy.AddCardModels(Card("b", CardElement::AIR));
    EXPECT_EQ(source.BattleCards.size(), 1u);

    // Validity depends on the blast list. Three unfilled slots passed above, while a list without
    // slots makes the new copy invalid.
    source.SpecialAttacks->clear();
    EXPECT_FALSE(DeckModel(source).isValid);

    DeckModel imported;
    imported.Uuid = "deck-2";
    imported.InitialTotalCards = 7;
    // The importing deck keeps its own Uuid and its initial total of 7, and takes over the
    // source's two cards and the very same blast list.
    imported.PrepareForImport(source);
    EXPECT_EQ(imported.Uuid, "deck-2");
    EXPECT_EQ(imported.InitialTotalCards, 7);
    EXPECT_EQ(imported.SpecialAttacks, source.SpecialAttacks);
    EXPECT_EQ(imported.TotalCardsInDeck(), 2);
}

TEST(NewCollectionCardModelTest, ReadsThroughToTheCard) {
    auto card = Card("1020110001001", CardElement::FIRE, 9);
    card->TokenId = "token-1";
    card->IsFoil = true;
    const NewCollectionCardModel view(card);
    EXPECT_EQ(view.IAN(), "1020110001001");
    EXPECT_EQ(view.TokenID(), "token-1");
    EXPECT_EQ(view.Element(), CardElement::FIRE);
    EXPECT_EQ(view.CurrentPower(), 9);
    EXPECT_TRUE(view.IsFoil());
    // A view without a card gives no IAN instead of reading through the null pointer.
    EXPECT_FALSE(NewCollectionCardModel(nullptr).IAN().has_value());
}

}  // namespace
