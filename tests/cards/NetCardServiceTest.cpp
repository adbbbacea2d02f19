/*
 * Tests how card records of several kinds become card models. A record's catalogue id picks the
 * card and, when complete, its overlay and variant; the record's own fields are then laid on top,
 * and the captions are composed from the result. MapAsync and MapListAsync wait until the
 * catalogues are read, while Create works at once and takes an optional enricher. A record that
 * cannot be converted gives null, or is left out of a list, and the tests for records also check
 * the error lines. The fixture has the world ready before each test, except for the last one,
 * which is about the waiting itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cards/CardsWorld.h"
#include "cards/NetCardFactory.h"
#include "contracts/api/records/FCardBattleFindManyByIanPreview.h"
#include "contracts/api/records/FCardBattleStackPreview.h"
#include "contracts/api/records/FGqlCard.h"
#include "contracts/api/records/FGqlCardChest.h"
#include "contracts/gameplay/records/CardForDuel.h"
#include "contracts/gameplay/records/GqlCard.h"

namespace {

using namespace VMR;
using namespace VMR::DTO::TcgCommon;
namespace Api = DTO::TcgApi;
using Core::Services::Cards::CardModel;
using Platform::LogLevel;

// The bare id of one card. The longer forms add five parts with dashes: foil flag, faction,
// element, rank and grade. In the last one, 1-KORVELL-FIRE-3-S means foil, KORVELL, FIRE, rank 3,
// grade S.
constexpr const char* WARDEN = "1020110001001";
constexpr const char* WARDEN_AIR_C = "1020110001001-0-SOLVANE-AIR-1-C";
constexpr const char* WARDEN_FOIL_S = "1020110001001-1-KORVELL-FIRE-3-S";
// The closing part of this card's Web3 description. It stays the same whatever the blockchain
// state puts in front of it.
const std::string WARDEN_LINE = "<sprite name=\"solvane\">STD-11-001/120";

Api::FGqlCard Owned(std::string uuid, std::string catalogId, std::string owner) {
    Api::FGqlCard card;
    card.Uuid = std::move(uuid);
    card.CatalogId = std::move(catalogId);
    card.OwnerUuid = std::move(owner);
    return card;
}

class NetCardServiceTest : public ::testing::Test {
protected:
    NetCardServiceTest() { EXPECT_TRUE(World.Ready()); }

    Platform::TestLoop Loop;
    Tests::CardsWorld World{Loop};
};

// A stand-in for the wrong kind of record: the table has no entry for chests.
using MixedRecord = std::variant<Api::FGqlCard, Api::FCardBattleStackPreview, DTO::TcgGame::FCardForDuel,
                                 Api::FCardBattleFindManyByIanPreview, Api::FGqlCardChest>;

// Seven records of five kinds go in and five models come out, in the order of the records. Two
// records fail in different ways, and each failure leaves one line in the log.
TEST_F(NetCardServiceTest, MixedRecordsConvertInOrderWithTheirOwnFieldsAndOneLinePerFailure) {
    // Ownership is judged against the signed-in player, so this has to come before the conversion.
    World.SignIn("me");
    auto owned = Owned("c-1", WARDEN_AIR_C, "me");
    // Mapping a record turns this state into NOT_MINTABLE, as the first model shows.
    owned.BlockchainState = BlockchainState::MINTABLE;
    owned.IsUserLocked = true;
    owned.IsLocked = false;
    owned.Version = 3;
    owned.Numbering = 4;
    owned.OwnerProfileId = "p-me";

    Api::FCardBattleStackPreview stack;
    // The count belongs to the wrapper, the lock and the claimable gold to the card inside it. The
    // model has to gather both.
    stack.Count = 4;
    stack.Card = Owned("c-2", WARDEN, "someone");
    stack.Card->IsLocked = true;
    stack.Card->ClaimableGoldFromLore = 15;

    DTO::TcgGame::FCardForDuel duel;
    duel.Uuid = "c-3";
    duel.CatalogId = WARDEN_AIR_C;
    // Differs from the catalogue's 6 for this variant, so the checks can tell the duel's power
    // from the base power.
    duel.Power = 7;
    duel.Cost = 5;
    duel.Playable = true;
    duel.OwnerUuid = "me";

    Api::FCardBattleFindManyByIanPreview copy;
    // Again a wrapper field: the card inside does not say whether it is in a deck.
    copy.InDeck = true;
    copy.Card = Owned("c-4", "1020110006001", "me");

    Api::FGqlCardChest chest;
    // The chest has no mapper at all; the unknown id has one that fails. The last id lacks its
    // grade, which is not a failure.
    const std::vector<MixedRecord> records = {owned, stack, duel, copy, chest, Owned("c-6", "9999999999999", "me"),
                                              Owned("c-7", "1020110001001-0-SOLVANE-AIR-1", "me")};
    World.Log.Lines.clear();
    // The second argument, 3, is smaller than the number of records, so the order checked further
    // down has to hold across it.
    const auto models = World.Run(World.Cards->MapListAsync(records, 3, {}));

    ASSERT_EQ(models.size(), 5u);
    std::vector<std::string> uuids;
    for (const auto& model : models) uuids.push_back(model->Uuid.value_or(""));
    // The chest had no uuid to miss, and c-6 is gone. Failed records leave no null entry behind.
    EXPECT_EQ(uuids, (std::vector<std::string>{"c-1", "c-2", "c-3", "c-4", "c-7"}));

    const CardModel& first = *models[0];
    EXPECT_EQ(first.BlockchainState, BlockchainState::NOT_MINTABLE);
    EXPECT_TRUE(first.IsOwned);
    EXPECT_FALSE(first.IsLocked);
    // Absent in the record stays absent in the model, and does not turn into 0.
    EXPECT_FALSE(first.ClaimableGoldFromLore.has_value());
    EXPECT_EQ(first.Version, 3);
    EXPECT_EQ(first.Numbering, 4);
    EXPECT_EQ(first.OwnerProfileId, "p-me");
    // The AIR, rank 1, grade C variant has a power of 6. The bare card has 20, as the fifth model
    // shows.
    EXPECT_EQ(first.BasePower, 6);
    EXPECT_EQ(first.CurrentPower, 6);
    EXPECT_EQ(first.Name, "Amber Warden");

    const CardModel& second = *models[1];
    EXPECT_EQ(second.Count, 4);
    EXPECT_TRUE(second.IsLocked);
    EXPECT_EQ(second.ClaimableGoldFromLore, 15);
    EXPECT_FALSE(second.IsOwned);

    const CardModel& third = *models[2];
    EXPECT_EQ(third.BasePower, 6);
    // The duel's power replaces the current power and leaves the base power alone, so a screen can
    // show both 6 and 7. The cost has no such pair and is simply replaced.
    EXPECT_EQ(third.CurrentPower, 7);
    EXPECT_EQ(third.PowerCost, 5);
    EXPECT_TRUE(third.IsPlayable);
    EXPECT_TRUE(third.IsOwned);

    EXPECT_TRUE(models[3]->IsInDeck);
    // The type comes from the catalogue; the record does not carry it.
    EXPECT_EQ(models[3]->Type, CardType::FIELD);

    // Five parts are no catalogue id: the bare card, without overlay or variant.
    const CardModel& fifth = *models[4];
    EXPECT_EQ(fifth.IAN, WARDEN);
    EXPECT_EQ(fifth.BasePower, 20);
    EXPECT_EQ(fifth.Rank, 0);
    EXPECT_FALSE(fifth.Grade.has_value());

    // One line for each failed record, in record order, and none for c-7. The text contains the
    // full C++ type name, so renaming or moving a record type changes these lines too.
    EXPECT_EQ(World.Lines(LogLevel::Error),
              (std::vector<std::string>{"NetCardFactory | There is no mapping implementation for DTO type : VMR::DTO::TcgApi::FGqlCardChest",
                                        "NetCardFactory | Mapper error for DTO type : VMR::DTO::TcgApi::FGqlCard"}));
}

// Compares the same card created from its bare id and from its full id. The full id's faction,
// element, rank, grade and power take the place of the catalogue card's.
TEST_F(NetCardServiceTest, BareIanAndFullCatalogueIdLayDownCatalogueOverlayAndVariant) {
    const auto bare = World.Cards->Create(WARDEN);
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->IsFoil);
    EXPECT_EQ(bare->Rank, 0);
    EXPECT_FALSE(bare->Grade.has_value());
    // The first of the card's colours, AIR and FIRE, is the one it shows.
    EXPECT_EQ(bare->Element, CardElement::AIR);
    EXPECT_EQ(bare->Faction, CardFaction::SOLVANE);
    EXPECT_EQ(*bare->AvailableColors, (std::vector<CardElement>{CardElement::AIR, CardElement::FIRE}));
    EXPECT_EQ(bare->BasePower, 20);
    EXPECT_EQ(bare->PowerCost, 20);
    EXPECT_EQ(bare->Rarity, CardRarity::RARE);
    EXPECT_TRUE(bare->IsCraftable);
    ASSERT_TRUE(bare->WhereToObtain);
    EXPECT_EQ(bare->WhereToObtain->size(), 2u);
    EXPECT_EQ(bare->SeasonName, "Solvane I");
    EXPECT_EQ(bare->Copyright, "2023 Vellmoor\u2122");
    EXPECT_EQ(bare->Catchline, "Stand fast");
    EXPECT_TRUE(bare->ArtworkSprite);
    // Without a variant there are no runes; the full id further down brings two.
    EXPECT_FALSE(bare->Runes);

    const auto full = World.Cards->Create(WARDEN_FOIL_S);
    ASSERT_TRUE(full);
    EXPECT_TRUE(full->IsFoil);
    EXPECT_EQ(full->Faction, CardFaction::KORVELL);
    EXPECT_EQ(full->Element, CardElement::FIRE);
    EXPECT_EQ(full->Rank, 3);
    EXPECT_EQ(full->Grade, CardGrade::S);
    // The variant's own power. The bare card's 20 does not take part in it.
    EXPECT_EQ(full->BasePower, 9);
    ASSERT_TRUE(full->Runes);
    EXPECT_EQ(*full->Runes, (std::vector<Core::Services::Cards::RuneModel>{{ECardRune::MAGE, 2}, {ECardRune::LOOT, 1}}));
    // A model starts FROZEN; the caption's faction is the catalogue card's, not the id's.
    EXPECT_EQ(full->Web3Description, "<sprite name=\"eternal\">#? | " + WARDEN_LINE);

    // A card without elements, a card without obtention list, and what gives nothing.
    const auto bareStone = World.Cards->Create("1020110009001");
    ASSERT_TRUE(bareStone);
    // With no elements to choose from, the card still reports AIR, so the element alone does not
    // tell that the list is empty.
    EXPECT_EQ(bareStone->Element, CardElement::AIR);
    ASSERT_TRUE(bareStone->AvailableColors);
    EXPECT_TRUE(bareStone->AvailableColors->empty());
    const auto imp = World.Cards->Create("1020110002001");
    ASSERT_TRUE(imp);
    // A missing obtention list stays missing, which differs from the empty colour list of the card
    // before it.
    EXPECT_FALSE(imp->WhereToObtain);
    EXPECT_EQ(imp->Web3Description, "<sprite name=\"eternal\">#? | <sprite name=\"solvane\">ALT-11-007/009");
    // A blank id and an unknown one both give null, so callers of Create have to check the result.
    EXPECT_EQ(World.Cards->Create("  "), nullptr);
    EXPECT_EQ(World.Cards->Create("9999999999999"), nullptr);
}

// Covers the opening part of the description. Frozen and physical cards need a number above 0, or
// they fall back to "eternal" with "#?". A minted card needs a token that is not blank, or it
// reads as "static". The two mintable states show no number even when the card has one.
TEST_F(NetCardServiceTest, Web3HeadByStateTokenAndNumbering) {
    struct Case {
        BlockchainState State;
        std::optional<std::string> Token;
        int Numbering;
        std::string Head;
    };
    const std::vector<Case> cases = {
        {BlockchainState::FROZEN, std::nullopt, 0, "<sprite name=\"eternal\">#? | "},
        {BlockchainState::FROZEN, std::nullopt, 12, "<sprite name=\"frozen\">#12 | "},
        {BlockchainState::MINTED, std::string(" "), 5, "<sprite name=\"static\"> | "},
        {BlockchainState::MINTED, std::string("77"), 5, "<sprite name=\"eternal\">#5 | "},
        {BlockchainState::PENDING_MINT, std::nullopt, 2, "<sprite name=\"eternal\">#2 | "},
        {BlockchainState::PHYSICAL, std::nullopt, 3, "<sprite name=\"physical\">#3 | "},
        {BlockchainState::PHYSICAL, std::nullopt, 0, "<sprite name=\"eternal\">#? | "},
        {BlockchainState::MINTABLE, std::nullopt, 9, "<sprite name=\"static\"> | "},
        {BlockchainState::NOT_MINTABLE, std::nullopt, 9, "<sprite name=\"static\"> | "},
    };
    for (const Case& c : cases) {
        // The enricher has to run before the description is composed, as the expected head depends
        // on the state, token and number written here.
        const auto model = World.Cards->Create(WARDEN, [&](CardModel& card) {
            card.BlockchainState = c.State;
            card.NftID = c.Token;
            card.Numbering = c.Numbering;
        });
        ASSERT_TRUE(model);
        EXPECT_EQ(model->Web3Description, c.Head + WARDEN_LINE) << static_cast<int>(c.State) << " " << c.Numbering;
        // Create keeps what the enricher wrote; only MapAsync turns MINTABLE into NOT_MINTABLE.
        EXPECT_EQ(model->BlockchainState, c.State);
    }
}

// The owner is compared with the signed-in player when the record is mapped. The same record gives
// a different answer before and after SignIn.
TEST_F(NetCardServiceTest, OwnershipNeedsTheSignedInPlayersUuid) {
    const auto anonymous = World.Run(World.Cards->MapAsync(Owned("c-1", WARDEN, "me"), {}));
    ASSERT_TRUE(anonymous);
    EXPECT_FALSE(anonymous->IsOwned);
    World.SignIn("me");
    EXPECT_TRUE(World.Run(World.Cards->MapAsync(Owned("c-1", WARDEN, "me"), {}))->IsOwned);
    EXPECT_FALSE(World.Run(World.Cards->MapAsync(Owned("c-1", WARDEN, "you"), {}))->IsOwned);
    Api::FGqlCard ownerless = Owned("c-1", WARDEN, "");
    // No owner at all, which must not be taken for the player's own card.
    ownerless.OwnerUuid.reset();
    EXPECT_FALSE(World.Run(World.Cards->MapAsync(ownerless, {}))->IsOwned);
}

TEST_F(NetCardServiceTest, WrappersWithoutTheirCardAndEmptyListsGiveNothing) {
    World.Log.Lines.clear();
    // The stack holds no card, so there is nothing to build a model from: the result is null and
    // the error names the wrapper's type.
    EXPECT_EQ(World.Run(World.Cards->MapAsync(Api::FCardBattleStackPreview{}, {})), nullptr);
    EXPECT_EQ(World.Lines(LogLevel::Error),
              std::vector<std::string>{"NetCardFactory | Mapper error for DTO type : VMR::DTO::TcgApi::FCardBattleStackPreview"});

    // A missing list and an empty one are both finished on return, without a single frame of the
    // loop, so callers do not wait for nothing.
    auto none = World.Cards->MapListAsync(std::optional<std::vector<Api::FGqlCard>>{}, 10, {});
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_TRUE(none.Result().empty());
    auto empty = World.Cards->MapListAsync(std::vector<Api::FGqlCard>{}, 10, {});
    EXPECT_TRUE(empty.IsCompleted());
    EXPECT_TRUE(empty.Result().empty());
}

// The gameplay namespace has record types of its own for the same data. They have to follow the
// rules tested for the schema records: a duel's 8 goes to the current power while the base stays
// 6, and lock and version are carried over.
TEST_F(NetCardServiceTest, GameplayTwinsConvertLikeTheirSchemaRecords) {
    DTO::TcgGameplay::CardForDuel duel;
    duel.Uuid = "d-1";
    duel.CatalogId = WARDEN_AIR_C;
    duel.Power = 8;
    duel.Cost = 2;
    DTO::TcgGameplay::GqlCard owned;
    owned.Uuid = "o-1";
    owned.CatalogId = WARDEN;
    owned.IsLocked = true;
    owned.Version = 2;
    const auto fromDuel = World.Run(World.Cards->MapAsync(duel, {}));
    const auto fromOwned = World.Run(World.Cards->MapAsync(owned, {}));
    ASSERT_TRUE(fromDuel);
    ASSERT_TRUE(fromOwned);
    EXPECT_EQ(fromDuel->BasePower, 6);
    EXPECT_EQ(fromDuel->CurrentPower, 8);
    EXPECT_EQ(fromDuel->PowerCost, 2);
    EXPECT_TRUE(fromOwned->IsLocked);
    EXPECT_EQ(fromOwned->Version, 2);
}

// Before the catalogues are read, a conversion waits; a cancelled token ends the wait as cancelled.
TEST(NetCardServiceReadiness, MapAsyncWaitsForReadinessAndEndsCancelled) {
    Platform::TestLoop loop;
    Tests::CardsWorld world(loop);
    Platform::CancellationTokenSource cancel;
    // The world has been built, but Ready has not been called, so the conversion has to wait
    // instead of failing for lack of a catalogue.
    auto waiting = world.Cards->MapAsync(Owned("c-1", WARDEN, "me"), cancel.Token());
    loop.StepFrames(3);
    EXPECT_FALSE(waiting.IsCompleted());
    cancel.Cancel();
    loop.StepFrames(2);
    EXPECT_TRUE(waiting.IsCanceled());

    // Started before the catalogues are read and finished after, without being asked again.
    auto later = world.Cards->MapAsync(Owned("c-1", WARDEN, "me"), {});
    ASSERT_TRUE(world.Ready());
    EXPECT_TRUE(loop.RunUntil([&] { return later.IsCompleted(); }, 100));
    EXPECT_TRUE(later.Result());
}

}  // namespace
