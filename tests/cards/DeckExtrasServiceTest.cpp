/*
 * Feeds deck records from the API through DeckExtrasService and checks the deck models that come
 * back. The full conversion turns each known card into a model, files it under battle or field,
 * and fills in blasts, box art and card back. The list and reduced conversions leave the card
 * lists empty and keep the counts. The tests share one fixture, which waits for the card world to
 * be ready and loads the icon and box libraries from the data folder before it builds the service.
 * Icon and box names checked here therefore depend on those JSON files as well as on the service.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/libraries/DeckBoxExtrasLibrary.h"
#include "assets/libraries/EditorAssets.h"
#include "cards/CardsWorld.h"
#include "cards/DeckExtrasService.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "support/TestPaths.h"

namespace {

using namespace VMR;
using namespace VMR::DTO::TcgCommon;
namespace Api = DTO::TcgApi;
using Core::Services::Cards::DeckExtrasService;

const std::string DATA = ::VMR::Tests::SourceDir() + "/data";

Api::FGqlCard Card(std::string uuid, std::string catalogId) {
    Api::FGqlCard card;
    card.Uuid = std::move(uuid);
    card.CatalogId = std::move(catalogId);
    return card;
}

// Levels are passed as the record holds them, counted from 1, and the order of entries is kept,
// because a later entry can replace an earlier one in the model.
std::vector<Api::FGqlDeckSpecialAttack> Blasts(std::vector<std::pair<SpecialAttack, int>> entries) {
    std::vector<Api::FGqlDeckSpecialAttack> blasts;
    for (const auto& [name, level] : entries) blasts.push_back({name, level});
    return blasts;
}

// A missing sprite reads as "(none)", so a failed comparison prints that instead of dereferencing
// null.
std::string NameOf(const std::shared_ptr<Platform::Sprite>& sprite) { return sprite ? sprite->Name : "(none)"; }

// World is built on Loop, and the service on World and both libraries. Members are destroyed in
// reverse order of declaration, so Decks goes first, while everything it was given still exists.
// Keep that order when adding members.
class DeckExtrasServiceTest : public ::testing::Test {
protected:
    DeckExtrasServiceTest() {
        // EXPECT is used because the ASSERT macros return from the function and GoogleTest does
        // not allow that in a constructor. The early return further down takes their place.
        EXPECT_TRUE(World.Ready());
        auto assets = Core::Services::Addressables::EditorAssets::Load(DATA);
        EXPECT_TRUE(assets);
        if (!assets) return;
        // If the library cannot be read, value_or keeps the default-constructed one, so the
        // fixture still builds and the name checks in the tests report the problem.
        Icons = Core::Scenes::Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary::Load(DATA + "/PlayBlastsLibrary.json", *assets)
                    .value_or(Icons);
        Boxes = Core::Services::Addressables::DeckBoxExtrasLibrary::Load(DATA + "/DeckBoxExtrasLibrary.json", *assets).value_or(Boxes);
        Decks = std::make_unique<DeckExtrasService>(World.Extras->Addressables(), *World.Cards, World.Localization, Icons, Boxes,
                                                    World.Catalogs);
    }

    Platform::TestLoop Loop;
    Tests::CardsWorld World{Loop};
    Core::Scenes::Main::Play::Branches::UI::Blasts::View::PlayBlastsLibrary Icons;
    Core::Services::Addressables::DeckBoxExtrasLibrary Boxes;
    std::unique_ptr<DeckExtrasService> Decks;
};

// Follows one complete record through every part of the model: 27 battle cards, 2 field cards and
// one card with an unknown catalogue id.
TEST_F(DeckExtrasServiceTest, FullDeckConvertsItsCardsBlastsCardBackAndBox) {
    Api::FGqlDeckExtended record;
    record.Uuid = "deck-1";
    record.Name = "Embers";
    record.IsComplete = true;
    record.PowerSum = 512;
    record.Element = CardElement::FIRE;
    record.CardBack = "card-back-solvane";
    record.SpecialAttacks = Blasts({{SpecialAttack::SA_FIREBALL, 1}, {SpecialAttack::SA_HACK, 3}});
    record.Cards.emplace();
    // Every third card is the WATER one: i = 0, 3, ... 26 gives 9 of them and 18 AIR cards, all
    // battle cards.
    for (int i = 0; i < 27; ++i)
        record.Cards->push_back(Card("b-" + std::to_string(i), i % 3 == 0 ? "1020210004001" : "1020110001001-0-SOLVANE-AIR-1-C"));
    record.Cards->push_back(Card("f-1", "1020110006001"));
    record.Cards->push_back(Card("f-2", "1020110006001-0-SOLVANE-EARTH-1-C"));
    // This id is in no catalogue, so the card gets no model, yet it still counts in the deck's
    // total.
    record.Cards->push_back(Card("x-1", "9999999999999"));
    // Same uuid and catalogue id as the loop's card for i = 4, since 4 % 3 is not 0.
    record.ShowcasedCard = Card("b-4", "1020110001001-0-SOLVANE-AIR-1-C");

    const auto deck = World.Run(Decks->ParseDeckResponseToDeckModelAsync(record));
    ASSERT_TRUE(deck);
    EXPECT_EQ(deck->Uuid, "deck-1");
    EXPECT_EQ(deck->Name, "Embers");
    // The total is taken from the record: 27 + 2 + 1 unknown = 30. The two lists further down hold
    // 27 + 2 = 29 models, so the total cannot be replaced by the sum of their sizes.
    EXPECT_EQ(deck->InitialTotalCards, 30);
    EXPECT_EQ(deck->InitialFieldCount, 2);
    EXPECT_EQ(deck->InitialPowerSum, 512);
    EXPECT_TRUE(deck->InitialDeckIsComplete);
    EXPECT_TRUE(deck->isValid);
    // The showcased card is one of the deck's cards: it is not added twice.
    EXPECT_EQ(deck->BattleCards.size(), 27u);
    EXPECT_EQ(deck->FieldCards.size(), 2u);
    ASSERT_TRUE(deck->ShowcasedCard);
    EXPECT_EQ(deck->ShowcasedCard->Uuid, "b-4");
    // The ring puts WATER before AIR.
    EXPECT_EQ(deck->BattleCards.front()->Element, CardElement::WATER);
    EXPECT_EQ(deck->BattleCards.back()->Element, CardElement::AIR);

    ASSERT_TRUE(deck->SpecialAttacks);
    // There is one slot for each blast level from 1 to 3, and a blast of level n goes to index n -
    // 1. Fireball 1 lands in slot 0, Hack 3 in slot 2, and slot 1 stays empty as no blast of level
    // 2 was sent.
    ASSERT_EQ(deck->SpecialAttacks->size(), 3u);
    const auto& first = (*deck->SpecialAttacks)[0];
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Id, SpecialAttack::SA_FIREBALL);
    // The model's level counts from 0, so the record's 1 becomes 0 and Hack's 3 becomes 2. Icon
    // names and HighestBlastLevel keep the record's count from 1.
    EXPECT_EQ(first->Level, 0);
    EXPECT_EQ(first->Title, "Fireball");
    EXPECT_EQ(NameOf(first->Icon), "blast-fireball-1");
    EXPECT_FALSE((*deck->SpecialAttacks)[1]);
    ASSERT_TRUE((*deck->SpecialAttacks)[2]);
    EXPECT_EQ((*deck->SpecialAttacks)[2]->Level, 2);
    EXPECT_EQ(NameOf((*deck->SpecialAttacks)[2]->Icon), "blast-hack-3");
    EXPECT_EQ(deck->HighestBlastLevel, 3);

    // Both box sprites follow the record's element, FIRE.
    EXPECT_EQ(NameOf(deck->BoxAsset), "deck-box-fire");
    EXPECT_EQ(NameOf(deck->BoxInfoAsset), "deck-box-info-fire");
    ASSERT_TRUE(deck->CardBack);
    EXPECT_EQ(deck->CardBack->Id, "card-back-solvane");
    EXPECT_EQ(NameOf(deck->CardBack->CardBackSprite), "card-back-solvane");
    EXPECT_EQ(deck->CardBack->Name, "Solvane back");
    EXPECT_EQ(deck->CardBack->Description, "");
    EXPECT_EQ(deck->CardBack->UnlockCondition, "Play once");
}

TEST_F(DeckExtrasServiceTest, ShowcaseOutsideTheListIsAddedAndTheLastBlastGivesTheHighestLevel) {
    Api::FGqlDeckExtended record;
    record.IsComplete = true;
    // One battle card and one field card. The showcased card is in neither place, so it joins the
    // battle cards: 1 + 1 = 2, with the field list still at 1.
    record.Cards = std::vector<Api::FGqlCard>{Card("a", "1020110001001"), Card("b", "1020110006001")};
    record.ShowcasedCard = Card("s", "1020210004001");
    // Level 3 then 1: the last entry decides; an entry of level 4 has no slot; a later level 1 replaces the first.
    record.SpecialAttacks = Blasts({{SpecialAttack::SA_HACK, 3}, {SpecialAttack::SA_DRONE_COMMAND, 4}, {SpecialAttack::SA_FIREBALL, 1},
                                    {SpecialAttack::SA_GRAVITATIONAL_WAVE, 1}});
    const auto deck = World.Run(Decks->ParseDeckResponseToDeckModelAsync(record));
    ASSERT_TRUE(deck);
    ASSERT_EQ(deck->BattleCards.size(), 2u);
    // The showcased card is WATER and card "a" is AIR, so the element order puts "s" in front.
    EXPECT_EQ(deck->BattleCards.front()->Uuid, "s");
    EXPECT_EQ(deck->FieldCards.size(), 1u);
    // Not the maximum of 3, 4, 1, 1 but the level of the entry read last. Sorting the blasts
    // before the conversion would change this result.
    EXPECT_EQ(deck->HighestBlastLevel, 1);
    EXPECT_EQ((*deck->SpecialAttacks)[0]->Id, SpecialAttack::SA_GRAVITATIONAL_WAVE);
    EXPECT_FALSE((*deck->SpecialAttacks)[1]);
    EXPECT_EQ((*deck->SpecialAttacks)[2]->Id, SpecialAttack::SA_HACK);
    // No element: the library's default box.
    EXPECT_EQ(NameOf(deck->BoxAsset), "deck-box-default");

    // A complete deck without blasts is valid, with three empty slots; no card back key still gives a card back.
    Api::FGqlDeckExtended bare;
    bare.IsComplete = true;
    const auto plain = World.Run(Decks->ParseDeckResponseToDeckModelAsync(bare));
    ASSERT_TRUE(plain);
    // Validity follows the record's IsComplete; it asks for neither cards nor blasts.
    EXPECT_TRUE(plain->isValid);
    EXPECT_EQ(plain->HighestBlastLevel, 0);
    EXPECT_EQ(plain->SpecialAttacks->size(), 3u);
    EXPECT_EQ(plain->InitialTotalCards, 0);
    ASSERT_TRUE(plain->CardBack);
    EXPECT_FALSE(plain->CardBack->CardBackSprite);
    // With no card back key in the record, the conversion has to skip the sprite lookup
    // altogether. Asking with an empty key would leave this warning in the log.
    for (const std::string& line : World.Lines(Platform::LogLevel::Warning))
        EXPECT_EQ(line.find("Addressable invalid key"), std::string::npos) << "no key is asked for: " << line;
}

TEST_F(DeckExtrasServiceTest, ListAndReducedConversionsKeepTheCountsAndConvertNoCards) {
    // The two conversions treat a missing record differently: the full one gives a null model, the
    // list one a model that reports itself empty and has no uuid. Callers of the list conversion
    // get an object in both cases tested here.
    EXPECT_EQ(World.Run(Decks->ParseDeckResponseToDeckModelAsync(std::nullopt)), nullptr);
    const auto none = World.Run(Decks->ParseDeckManyResponseToDeckModel(std::nullopt));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->IsEmpty());
    EXPECT_FALSE(none->Uuid);

    Api::FGqlDeckBasic basic;
    basic.Uuid = "deck-2";
    basic.Name = "Tide";
    // A basic record carries counts in place of cards, so the total is their sum: 20 + 5 = 25. The
    // showcased card is the one card that gets a model, and it is not added to the battle list.
    basic.CardsBattleCount = 20;
    basic.CardsFieldCount = 5;
    basic.PowerSum = 300;
    basic.ShowcasedCard = Card("s", "1020210004001");
    basic.SpecialAttacks = Blasts({{SpecialAttack::SA_HACK, 2}});
    const auto listed = World.Run(Decks->ParseDeckManyResponseToDeckModel(basic));
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->InitialTotalCards, 25);
    EXPECT_EQ(listed->InitialFieldCount, 5);
    EXPECT_EQ(listed->InitialPowerSum, 300);
    EXPECT_TRUE(listed->BattleCards.empty());
    EXPECT_TRUE(listed->FieldCards.empty());
    ASSERT_TRUE(listed->ShowcasedCard);
    EXPECT_EQ(listed->ShowcasedCard->Uuid, "s");
    EXPECT_EQ(listed->HighestBlastLevel, 2);
    // Filled-in counts do not make a deck valid.
    EXPECT_FALSE(listed->isValid);

    Api::FGqlDeckExtended full;
    // A battle card, a field card and an unknown one. The total counts all three entries, while
    // the field count of 1 needs the catalogue to tell which of them is a field card.
    full.Cards = std::vector<Api::FGqlCard>{Card("a", "1020110001001"), Card("b", "1020110006001"), Card("c", "9999999999999")};
    const auto reduced = World.Run(Decks->ParseDeckOneToReduceDeckModelAsync(full, {}));
    ASSERT_TRUE(reduced);
    EXPECT_EQ(reduced->InitialTotalCards, 3);
    EXPECT_EQ(reduced->InitialFieldCount, 1);
    EXPECT_TRUE(reduced->BattleCards.empty());
    EXPECT_TRUE(reduced->FieldCards.empty());
}

}  // namespace
