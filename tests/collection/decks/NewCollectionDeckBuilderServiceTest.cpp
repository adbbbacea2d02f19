/*
 * Exercises the deck builder service in two layers: its static choices of a box element and a
 * showcased card, run over tables of cases, and its asynchronous deck calls, run against a
 * DecksWorld with its own in-memory deck store. The fixture binds the service, starts the world
 * and signs in before each test body. Calls go through World.Run, which hands back the finished
 * result. Checks then compare that result with what the server received and with the names it
 * stores, so that a call which reports one thing and stores another is caught.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "collection/decks/Base32Decoder.h"
#include "collection/decks/DecksWorld.h"
#include "collection/decks/NewCollectionDeckBuilderService.h"

namespace {

using namespace VMR;
using Core::Scenes::Main::NewCollection::Base32Decoder;
using Core::Scenes::Main::NewCollection::DeckModel;
using Core::Scenes::Main::NewCollection::NewCollectionDeckBuilderService;
using Core::Scenes::Main::NewCollection::SAModel;
using DTO::TcgCommon::CardElement;
using DTO::TcgCommon::SpecialAttack;
using CardPtr = std::shared_ptr<Core::Services::Cards::CardModel>;

// The IAN stays nullopt unless given, which differs from an empty string; the showcase cases use
// both.
CardPtr Card(std::optional<CardElement> element, int power = 0, std::optional<std::string> ian = std::nullopt) {
    auto card = std::make_shared<Core::Services::Cards::CardModel>();
    card->Element = element;
    card->CurrentPower = power;
    card->IAN = std::move(ian);
    return card;
}

// Groups are expanded in the order given, so a case controls which element the service meets
// first. {WATER, 3}, {FIRE, 3} gives three water cards followed by three fire cards.
std::vector<CardPtr> Cards(std::vector<std::pair<std::optional<CardElement>, int>> groups) {
    std::vector<CardPtr> cards;
    for (const auto& [element, count] : groups)
        for (int i = 0; i < count; ++i) cards.push_back(Card(element));
    return cards;
}

// The tie cases list the losing group first: WATER stands before FIRE and DARK before LIGHT. A
// rule that merely kept the first largest group it met would therefore fail. Cards without an
// element form a group of their own that wins only when strictly larger: 2 against 2 EARTH gives
// EARTH, 3 against 1 AIR gives nullopt.
TEST(DeckBuilderBoxElementTest, TheLargestGroupWinsAndTiesGoToTheWheelOrder) {
    struct Case {
        const char* Name;
        std::vector<CardPtr> Cards;
        std::optional<CardElement> Box;
    };
    const std::vector<Case> cases = {
        {"fire and water tie", Cards({{CardElement::WATER, 3}, {CardElement::FIRE, 3}, {CardElement::AIR, 1}}), CardElement::FIRE},
        {"light and dark tie", Cards({{CardElement::DARK, 3}, {CardElement::LIGHT, 3}}), CardElement::LIGHT},
        {"air alone leads", Cards({{CardElement::AIR, 4}, {CardElement::FIRE, 3}}), CardElement::AIR},
        {"an element tying the no-element group", Cards({{std::nullopt, 2}, {CardElement::EARTH, 2}}), CardElement::EARTH},
        {"the no-element group leads", Cards({{std::nullopt, 3}, {CardElement::AIR, 1}}), std::nullopt},
        {"no card", {}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(NewCollectionDeckBuilderService::BoxElement(c.Cards), c.Box) << c.Name;
}

// Power is compared first and the IAN only on equal power. With low and high both at 10,
// "0000000009" beats "0000000005"; weak has the greatest IAN of all but loses to low, 8 against
// 10.
TEST(DeckBuilderShowcaseTest, TheStrongestNumberedCardWinsAndTheHigherIanBreaksTies) {
    const auto low = Card(CardElement::FIRE, 10, "0000000005");
    const auto high = Card(CardElement::FIRE, 10, "0000000009");
    const auto weak = Card(CardElement::FIRE, 8, "9999999999");
    // The three cards that may not be chosen carry power 99, far above the others, so a missing
    // check on the IAN would make one of them win. "12AB" covers an IAN that starts with digits
    // but is not wholly numeric.
    const auto named = Card(CardElement::FIRE, 99, "12AB");
    const auto blank = Card(CardElement::FIRE, 99, "");
    const auto none = Card(CardElement::FIRE, 99);
    struct Case {
        const char* Name;
        std::vector<CardPtr> Cards;
        CardPtr Showcase;
    };
    const std::vector<Case> cases = {
        {"equal power", {low, weak, high}, high},
        {"higher power over higher IAN", {weak, low}, low},
        {"no numeric IAN is ever chosen", {named, blank, none, weak}, weak},
        {"only unnumbered cards", {named, blank, none}, nullptr},
        {"no card", {}, nullptr},
    };
    // Showcase results are shared pointers, so the comparison asks for the very card object put
    // in, or null when no card qualifies.
    for (const auto& c : cases) EXPECT_EQ(NewCollectionDeckBuilderService::Showcase(c.Cards), c.Showcase) << c.Name;
}

class NewCollectionDeckBuilderServiceTest : public ::testing::Test {
protected:
    // The builder is bound before the world starts because part of its work, the default card
    // back, happens at start. EXPECT is used instead of ASSERT because a fatal assertion returns
    // from its function, which a constructor does not allow.
    NewCollectionDeckBuilderServiceTest() {
        World.App.BindInterfacesAndSelfTo<NewCollectionDeckBuilderService>().AsSingle();
        EXPECT_TRUE(World.Start());
        World.SignIn(10);
    }
    NewCollectionDeckBuilderService& Builder() { return World.Resolve<NewCollectionDeckBuilderService>(); }
    Core::Services::Matchmaking::DeckSelectionService& Picker() { return World.Resolve<Core::Services::Matchmaking::DeckSelectionService>(); }

    // Loop must stay declared above World: World is built from it, and members are constructed in
    // declaration order and destroyed in reverse, so the loop also outlives the world.
    Platform::TestLoop Loop;
    VMR::Tests::Decks::DecksWorld World{Loop};
};

TEST_F(NewCollectionDeckBuilderServiceTest, TheDefaultCardBackIsBuiltAtStart) {
    // The card back arrives while the loop runs, not when the builder is resolved. The limit of
    // 600 turns one that never comes into a failure instead of an endless wait, and ASSERT guards
    // the dereferences below.
    ASSERT_TRUE(Loop.RunUntil([&] { return Builder().CardBackMain != nullptr; }, 600));
    EXPECT_EQ(Builder().CardBackMain->Id, "card-back-s1-1");
    EXPECT_FALSE(Builder().CardBackMain->IsLocked);
}

TEST_F(NewCollectionDeckBuilderServiceTest, ACreatePastTheLimitGivesTheEmptyStringAndAnAcceptedOneAnEmptyDeck) {
    const size_t before = World.StoredNames().size();
    // The number given to SignIn acts as the deck limit. With as many decks stored as the limit
    // allows, a create is refused and nothing is stored; a limit one higher lets the same call
    // through. Taking the number from the store keeps the test independent of how many decks are
    // seeded.
    World.SignIn(static_cast<int>(before));
    EXPECT_EQ(World.Run(Builder().DeckCreateOneAsync("BlankDeck", {})), "");
    EXPECT_EQ(World.StoredNames().size(), before);

    World.SignIn(static_cast<int>(before) + 1);
    const std::string uuid = World.Run(Builder().DeckCreateOneAsync("BlankDeck", {}));
    ASSERT_FALSE(uuid.empty());
    EXPECT_EQ(World.StoredNames().back(), "BlankDeck");
    const auto deck = World.Run(Builder().GetDeckFindOneAsync(uuid, {}));
    ASSERT_TRUE(deck);
    EXPECT_EQ(deck->TotalCardsInDeck(), 0);
    // An unknown id is an ordinary outcome of a read: it gives a null deck.
    EXPECT_EQ(World.Run(Builder().GetDeckFindOneAsync("deck-unknown", {})), nullptr);
}

TEST_F(NewCollectionDeckBuilderServiceTest, OnlyASuccessfulDeleteMakesThePickerForgetItsDeck) {
    Picker().SetSelection("deck-gale");
    // The lock makes the server refuse the delete. The picker must still hold the deck then, since
    // the deck still exists; the same call after the unlock shows that success is what clears the
    // selection.
    World.Server().Decks().Lock("deck-gale");
    EXPECT_FALSE(World.Run(Builder().DeleteDeckAsync("deck-gale", {})));
    EXPECT_EQ(Picker().SelectedDeck().Value(), std::optional<std::string>("deck-gale"));

    World.Server().Decks().Unlock("deck-gale");
    EXPECT_TRUE(World.Run(Builder().DeleteDeckAsync("deck-gale", {})));
    EXPECT_NE(Picker().SelectedDeck().Value(), std::optional<std::string>("deck-gale"));
    // Neither the refused nor the accepted delete reads the deck first.
    EXPECT_EQ(World.Count("DeckFindOne"), 0u);
    for (const auto& name : World.StoredNames()) EXPECT_NE(name, "Gale <b>Riders</b>");
}

TEST_F(NewCollectionDeckBuilderServiceTest, ACopyTakesTheSourceCardsAndAFailedSaveLeavesTheEmptyCopyWithoutAnId) {
    auto source = World.Run(Builder().GetDeckFindOneAsync("deck-embers", {}));
    ASSERT_TRUE(source);
    const int cards = source->TotalCardsInDeck();
    ASSERT_GT(cards, 0);
    // The copied model starts with the source's cards and id. DuplicateDeckAsync writes the new
    // deck's id into the model it is given, which is why copy->Uuid is compared with the returned
    // value afterwards.
    auto copy = std::make_shared<DeckModel>(*source);
    copy->Name = "Embers*";
    const auto copied = World.Run(Builder().DuplicateDeckAsync(copy, {}));
    ASSERT_TRUE(copied.has_value());
    EXPECT_EQ(copy->Uuid, copied);
    EXPECT_EQ(World.Run(Builder().GetDeckFindOneAsync(*copied, {}))->TotalCardsInDeck(), cards);

    auto failing = std::make_shared<DeckModel>(*source);
    failing->Name = "Embers**";
    // Duplicating takes two requests, a create and then an update that carries the cards. Failing
    // only the update leaves the create in force, so the store ends with a deck named "Embers**"
    // that holds no cards.
    World.Server().Api().AnswerOnce("DeckUpdateOne", Standin::GraphQLEndpoint::ErrorsDocument({"INTERNAL"}));
    EXPECT_EQ(World.Run(Builder().DuplicateDeckAsync(failing, {})), std::nullopt);
    ASSERT_EQ(World.StoredNames().back(), "Embers**");
    EXPECT_EQ(World.Server().Decks().Decks().back().at("cards").as_array().size(), 0u);
    // A nullopt result does not mean that the model was left alone: it already carries the id of
    // the empty deck that was created.
    EXPECT_EQ(failing->Uuid, std::optional<std::string>(std::string(World.Server().Decks().Decks().back().at("uuid").as_string())));
}

TEST_F(NewCollectionDeckBuilderServiceTest, AnExportedStringCountsAndImportsTheDeckCardsWithoutSavingAnything) {
    const int stored = static_cast<int>(World.Server().Decks().Decks().front().at("cards").as_array().size());
    ASSERT_GT(stored, 0);
    const std::string exported = World.Run(Builder().ExportStringDeckAsync("deck-embers", {}));
    ASSERT_FALSE(exported.empty());
    // The exported string counts the cards as stored, not as the client reads them, so the
    // expected number comes from the server's own document.
    EXPECT_EQ(Base32Decoder::CountDeckEntries(exported), stored);

    // The deck as the client reads it holds the cards the catalogue knows, among them the stored ones.
    std::set<std::string> storedCards;
    for (const auto& card : World.Server().Decks().Decks().front().at("cards").as_array()) storedCards.emplace(card.at("uuid").as_string());
    const auto source = World.Run(Builder().GetDeckFindOneAsync("deck-embers", {}));
    ASSERT_TRUE(source);
    // A multiset keeps repeated cards apart: a deck with two copies of one card must import two,
    // which a set would hide.
    std::multiset<std::string> expected;
    for (const auto& card : source->GetAllCardModels())
        if (storedCards.count(card->Uuid.value_or(""))) expected.insert(*card->Uuid);
    ASSERT_FALSE(expected.empty());

    // The names are taken before the import and compared after it. Together with the count of
    // DeckUpdateOne requests this shows that an import only builds a model in memory.
    const auto names = World.StoredNames();
    const auto imported = World.Run(Builder().ImportDeckAsync(exported, {}));
    ASSERT_TRUE(imported);
    std::multiset<std::string> read;
    for (const auto& card : imported->GetAllCardModels()) read.insert(card->Uuid.value_or(""));
    EXPECT_EQ(read, expected);
    EXPECT_EQ(World.StoredNames(), names);
    EXPECT_EQ(World.Count("DeckUpdateOne"), 0u);

    // Bad input is reported through the result: a string that does not decode gives a null deck,
    // and an unknown deck exports as the empty string.
    EXPECT_EQ(World.Run(Builder().ImportDeckAsync("NOT BASE32!", {})), nullptr);
    EXPECT_EQ(World.Run(Builder().ExportStringDeckAsync("deck-unknown", {})), "");
}

TEST_F(NewCollectionDeckBuilderServiceTest, AnEmptyAutomaticDeckKeepsItsNameAndBlastsOnly) {
    // The canned empty reply serves one request only. The second GetAutoDeck call below gets the
    // server's own answer and so comes back with cards and a box.
    World.Server().Api().AnswerOnce("DeckAutoDeck", R"({"data":{"deckAutoDeck":[]}})");
    auto blasts = std::make_shared<DeckModel::SpecialAttackList>();
    blasts->push_back(SAModel{SpecialAttack::SA_FIREBALL, nullptr, 1, true, ""});
    // An empty blast slot stays in the deck's list but is left out of the request: two slots here,
    // one entry sent.
    blasts->push_back(std::nullopt);
    const auto deck = World.Run(Builder().GetAutoDeck("Auto", blasts, {CardElement::FIRE}, {}, {}));
    ASSERT_TRUE(deck);
    EXPECT_EQ(deck->Name, "Auto");
    // This compares shared pointers: the deck takes over the caller's blast list itself, not a
    // copy of it, so later changes to either are seen by both.
    EXPECT_EQ(deck->SpecialAttacks, blasts);
    EXPECT_EQ(deck->TotalCardsInDeck(), 0);
    EXPECT_EQ(deck->BoxAsset, nullptr);
    EXPECT_EQ(deck->BoxInfoAsset, nullptr);
    EXPECT_EQ(deck->ShowcasedCard, nullptr);
    const auto sent = World.Sent("DeckAutoDeck");
    ASSERT_TRUE(sent.contains("specialAttacks"));
    EXPECT_EQ(sent.at("specialAttacks").as_array().size(), 1u);

    const auto filled = World.Run(Builder().GetAutoDeck("Auto", blasts, {}, {}, {}));
    ASSERT_TRUE(filled);
    EXPECT_GT(filled->TotalCardsInDeck(), 0);
    EXPECT_NE(filled->BoxAsset, nullptr);
}

}  // namespace
