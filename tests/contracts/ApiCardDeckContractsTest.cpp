/*
 * Checks the GraphQL contracts for cards, chests, decks, crafting and duels against literal text,
 * plus one schema data file read from the source tree. A table of operations, grouped by area,
 * feeds two sweeping tests: one compares counts with the schema file, the other checks the
 * structure of each document. The remaining tests take single operations and go in one of two
 * directions: variables are filled and serialized to compare the request JSON, or answer JSON is
 * read into a response record whose members are then inspected. The table is the only state the
 * tests share, and it is constant, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "contracts/DocumentText.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/string.hpp>

#include "contracts/ContractJson.h"
#include "contracts/api/ApiOperations.h"
#include "support/TestPaths.h"

namespace {

using namespace VMR::DTO;
using namespace VMR::DTO::TcgApi;
namespace Common = VMR::DTO::TcgCommon;

// One row of the table. The class name is kept as an owned string and serves as trace text when a
// check fails. The other two members are views, so the text they refer to has to outlive the
// table, which lasts until the program ends.
struct Operation {
    std::string Class;
    std::string_view Document;
    std::string_view OperationName;
};

// Builds a row from the bare class name by pasting tokens: OP(CardMint) becomes
// Operation{"CardMint", CardMintGQL::CardMintDocument, CardMintGQL::OperationName}. A name without
// a matching namespace, document constant or OperationName stops the build, so the table cannot
// list an operation that has no contract.
#define OP(name) Operation{#name, name##GQL::name##Document, name##GQL::OperationName}

// The operations of each area, in the order the schema declares them.
const std::map<std::string, std::vector<Operation>>& Areas() {
    // Built on the first call and returned by reference afterwards, so the tests iterate over the
    // same rows. The keys are short labels that the count test looks up with at(); they differ
    // from the area titles in api.schema, for example "decks" here against "decks, cosmetics,
    // emotes and configuration" there. Renaming a key means changing that test as well.
    static const std::map<std::string, std::vector<Operation>> areas = {
        {"cards",
         {
             OP(CardCollectionUpdateCollection), OP(GetSummaryCollection), OP(CardFindByUuid), OP(CardGetShareJwt),
             OP(CardFindManyByUuids), OP(CardMintPreview), OP(CardBulkMintPreview), OP(CardBattleStackFindMany),
             OP(CardBattleFindManyByIan), OP(CardFindMany), OP(CardFindAll),
             OP(CardBattleAllNominalPowerVariationsStackFindMany), OP(CardGetCraftStatus), OP(CardGetBulkCraftStatus),
             OP(CardMergeFillPreview), OP(CardDevFindAllCards), OP(CardFindManyByNftId), OP(CardDisenchantCardsPreview),
             OP(CardGetSkinStatus), OP(CardDisenchantCardsDuplicatePreview), OP(CardGetCollectionMissionsStatus),
             OP(CardAcknowledgeCard), OP(CardAcknowledgeCards), OP(CardMint), OP(CardBulkMint), OP(CardFreeGemsActivate),
             OP(CardLockCards), OP(CardUnlockCards), OP(CardDisenchantCards), OP(CardDisenchantCardsDuplicate),
             OP(CardClaimGoldFromLore), OP(CardSelectSkin), OP(CardBuySkin), OP(CardClaimCollectionMission),
         }},
        {"card chests",
         {
             OP(CardChestMintPreview), OP(CardChestBulkMintPreview), OP(CardChestFindMany), OP(CardChestFindOne),
             OP(CardChestFindManyPreview), OP(CardChestRewardSlotFindMany), OP(CardChestFromChest),
             OP(CardChestContentFromOpening), OP(CardChestContentFromChest), OP(CardChestGetSerieUserState),
             OP(CardChestAcknowledgeCardChests), OP(CardChestBulkOpen), OP(CardChestBulkAcknowledgeContent),
             OP(CardChestMint), OP(CardChestBulkMint), OP(CardChestRewardSlotClaim), OP(CardChestCreatePranaBundle),
             OP(CardChestResetSerieUserState),
         }},
        {"decks",
         {
             OP(DeckFindMany), OP(DeckFindOne), OP(DeckFromImportString), OP(DeckGetExportString),
             OP(DeckExportStringHlParticipants), OP(DeckFindManySpecialAttack), OP(DeckAutoDeck), OP(DeckComputePower),
             OP(DeckCreateOne), OP(DeckCreateFromImportString), OP(DeckUpdateOne), OP(DeckDeleteOne), OP(AvatarFindMany),
             OP(AvatarFrameFindMany), OP(ProfileBannerFindMany), OP(CardBackFindMany), OP(AttackAnimationFindMany),
             OP(SpecialAttackBarFindMany), OP(EventInsigniaFindMany), OP(CosmeticAcknowledgeCosmetics), OP(EmoteFindMany),
             OP(EmoteUpdateSelection), OP(ConfigGetDefault),
         }},
        {"crafting",
         {
             OP(CraftPowerUp), OP(CraftBulkPowerUp), OP(CraftAwakenToAlt), OP(CraftBulkAwakenToAlt),
             OP(CraftAwakenToAltCombo), OP(CraftBulkAwakenToAltCombo), OP(CraftBulkPowerUpAndAwakenPreview),
             OP(CraftBulkPowerUpAndAwaken), OP(VmrTokenGetRates),
         }},
        {"duel history",
         {
             OP(DuelHistoryFromPlayer), OP(DuelPveGetInformation), OP(DuelPveGetRaidInformation), OP(DuelPveGetRaidState),
             OP(DuelPveGetRaidDps), OP(DuelPveGetRaidLeaderboard), OP(DuelPveRegisterForRaid), OP(EventGetInformations),
             OP(EventInsigniaGetStatus), OP(EventInsigniaBuyInsignia), OP(EventInsigniaBuyLevelPreview),
             OP(EventInsigniaBuyLevel), OP(EventInsigniaClaimRewardPreview), OP(EventInsigniaClaimReward),
             OP(EventInsigniaResetInsignia),
         }},
    };
    // The reference stays valid after the call because the map has static storage.
    return areas;
}

#undef OP

using DocumentText::WithoutWhitespace;

using DocumentText::NamesAfter;
using DocumentText::SpreadNames;

using DocumentText::Selection;

// Turns raw text into a quoted JSON string literal, with line breaks and quotes escaped. The
// golden request tests splice the result in after "query":, so they can compare a whole request
// body without writing the document out a second time in escaped form.
std::string JsonString(std::string_view text) { return boost::json::serialize(boost::json::string(text)); }

// Compares two independent counts with fixed numbers: what the schema file declares and what the
// table above lists. A new operation in one of these areas therefore needs its number raised in
// both maps below as well as a row in Areas(). For cards, 34 must match in all three places, while
// 27 concerns the schema file alone.
TEST(ApiCardDeckContracts, OperationCountsPerAreaMatchTheSchemaData) {
    // Operations, and how many of them a feature of the client sends, per area of the data file.
    const std::map<std::string, std::pair<int, int>> expected = {
        {"cards", {34, 27}},        {"card chests", {18, 10}}, {"decks, cosmetics, emotes and configuration", {23, 20}},
        {"crafting and token rates", {9, 6}}, {"duel history, PvE, events and insignia", {15, 8}},
    };
    // Not const, because the loop below uses operator[], which inserts a missing key. An area
    // title absent from the file then counts as {0, 0} and is reported as a mismatch under its own
    // trace instead of throwing.
    std::map<std::string, std::pair<int, int>> counted = DocumentText::OperationsPerArea(::VMR::Tests::SourceDir() + "/src/contracts/api/api.schema");
    // Stops here when nothing was read, so a wrong source directory gives one clear message rather
    // than five count mismatches.
    ASSERT_FALSE(counted.empty()) << "api.schema not found";
    for (const auto& [name, count] : expected) {
        SCOPED_TRACE(name);
        EXPECT_EQ(counted[name], count);
    }
    // The classes compiled into the contracts, per area.
    const std::map<std::string, size_t> classes = {
        {"cards", 34}, {"card chests", 18}, {"decks", 23}, {"crafting", 9}, {"duel history", 15}};
    // at() throws for a key that Areas() lacks, which fails the test, so a renamed area cannot
    // pass unnoticed.
    for (const auto& [name, count] : classes) EXPECT_EQ(Areas().at(name).size(), count) << name;
}

// Applies the same structural rules to each row of the table, so a new row is covered without
// further code here. An ASSERT that fails leaves the whole test, and the operations after it go
// unchecked in that run; a failing EXPECT lets the loop continue.
TEST(ApiCardDeckContracts, EveryDocumentIsClosedAndNamesItsOperation) {
    for (const auto& [area, operations] : Areas()) {
        for (const auto& operation : operations) {
            SCOPED_TRACE(operation.Class);
            const auto document = operation.Document;
            ASSERT_FALSE(document.empty());
            // rfind with start position 0 can only match at the very beginning, which makes it a
            // prefix test. The documents open with a line break, so the break is part of the
            // prefix.
            const bool query = document.rfind("\nquery ", 0) == 0;
            const bool mutation = document.rfind("\nmutation ", 0) == 0;
            EXPECT_TRUE(query || mutation) << document;
            const auto name = NamesAfter(document, query ? "\nquery " : "\nmutation ");
            ASSERT_FALSE(name.empty());
            // The name written after the keyword must equal the operationName sent beside the
            // document, because a GraphQL server uses that value to pick the operation to run.
            EXPECT_EQ(name.front(), operation.OperationName);

            // Fragment names in document order, duplicates included. Sorting puts equal names next
            // to each other, where adjacent_find can spot them, since GraphQL requires fragment
            // names to be unique within a document.
            auto defined = NamesAfter(document, "\nfragment ");
            auto sorted = defined;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "defined twice:\n" << document;
            // Checks closure in both directions: a fragment that is spread but not defined makes
            // the right side differ, and one that is defined but not spread makes the left side
            // differ. GraphQL validation rejects both. The left side is sorted, so SpreadNames has
            // to deliver its names in that same order for the vectors to be equal.
            EXPECT_EQ(sorted, SpreadNames(document)) << document;

            // One declared variable at most, always named input and passed to the root field.
            const auto declared = NamesAfter(document, "($input: ");
            EXPECT_LE(declared.size(), 1u);
            // Ties the declaration to its use. With an input, both sides are true; for a document
            // like getSummaryCollection, which takes none, both are false. Declaring the variable
            // without passing it on, or passing it without declaring it, makes them differ.
            EXPECT_EQ(document.find("(input: $input)") != std::string_view::npos, declared.size() == 1);
        }
    }
}

// Pins names that would be lost if they were derived from the class name by a uniform rule. Letter
// case matters here, because GraphQL names are case-sensitive.
TEST(ApiCardDeckContracts, NamingExceptionsReachTheWire) {
    const auto summary = boost::json::parse(ContractJson::WriteRequest(GetSummaryCollectionGQL::Request())).as_object();
    EXPECT_EQ(summary.at("operationName").as_string(), "getSummaryCollection");
    // An operation without input leaves the key out altogether; it does not send null or an empty
    // object.
    EXPECT_FALSE(summary.contains("variables"));
    const std::string summaryDocument(GetSummaryCollectionGQL::GetSummaryCollectionDocument);
    EXPECT_NE(summaryDocument.find("\nquery getSummaryCollection {\n    getSummaryCollection {\n"), std::string::npos);

    // Neighbouring operations differ in their first letter: the single preview starts with a
    // lower-case c, the bulk preview with an upper-case C. Making them look alike would change
    // what is sent.
    EXPECT_EQ(CardChestMintPreviewGQL::OperationName, "cardChestMintPreview");
    EXPECT_EQ(CardChestBulkMintPreviewGQL::OperationName, "CardChestBulkMintPreview");
    EXPECT_NE(std::string(CardChestMintPreviewGQL::CardChestMintPreviewDocument)
                  .find("query cardChestMintPreview($input: CardChestMintInput!) {\n    cardChestMintPreview(input: $input) {"),
              std::string::npos);

    // The class is spelled Hl, but the operation name and the answer key are spelled HL. The read
    // below shows that the answer is matched by the HL spelling too.
    EXPECT_EQ(DeckExportStringHlParticipantsGQL::OperationName, "DeckExportStringHLParticipants");
    DeckExportStringHlParticipantsGQL::Response participants;
    ContractJson::Read(R"({"deckExportStringHLParticipants":[{"participantUsername":"ann","decks":[{"exportStr":"X"}]}]})",
                       participants);
    ASSERT_TRUE(participants.DeckExportStringHLParticipants);
    ASSERT_EQ(participants.DeckExportStringHLParticipants->size(), 1u);
    ASSERT_TRUE(participants.DeckExportStringHLParticipants->front().Decks);
    EXPECT_EQ(participants.DeckExportStringHLParticipants->front().Decks->front().ExportStr, "X");

    // Fragments whose schema type is not their own name.
    const std::string deckList(DeckFindManyGQL::DeckFindManyDocument);
    EXPECT_NE(deckList.find("fragment FGqlDeckBasic on GqlDeck {"), std::string::npos);
    EXPECT_NE(deckList.find("fragment FGqlCard on GqlCard {"), std::string::npos);
    EXPECT_NE(std::string(DeckFindOneGQL::DeckFindOneDocument).find("fragment FGqlDeckExtended on GqlDeck {"),
              std::string::npos);
    EXPECT_NE(std::string(DuelHistoryFromPlayerGQL::DuelHistoryFromPlayerDocument)
                  .find("fragment FDuelHistory on GqlDuelHistory {"),
              std::string::npos);
}

TEST(ApiCardDeckContracts, CardMintPreviewGoldenRequest) {
    const std::string document(CardMintPreviewGQL::CardMintPreviewDocument);
    // Compares the document character by character, including the leading line break and the
    // four-space indentation. A change of layout alone is enough to fail here, unlike in the deck
    // update test, which strips whitespace first.
    EXPECT_EQ(document,
              "\nquery CardMintPreview($input: CardMintPreviewInput!) {\n"
              "    cardMintPreview(input: $input) {\n"
              "        ...FCardMintPreview\n"
              "    }\n"
              "}\n"
              "fragment FCardMintPreview on CardMintPreview {\n"
              "    priceInVmrTokenFormated\n"
              "    priceInVmrTokenDeci9\n"
              "    priceInFreeMint\n"
              "    priceInFreeGems\n"
              "    priceInEternalStones\n"
              "    hasEnoughCurrencies\n"
              "    vmrValueTimestamp\n"
              "}\n");
    CardMintPreviewGQL::Variables variables;
    variables.Input.CardToMint = "card-7";
    // The body is compared as one string, so the order of the keys is fixed as well: query,
    // operationName, variables. The values set on Variables end up under variables.input.
    EXPECT_EQ(ContractJson::WriteRequest(CardMintPreviewGQL::Request(variables)),
              R"({"query":)" + JsonString(document) +
                  R"(,"operationName":"CardMintPreview","variables":{"input":{"cardToMint":"card-7"}}})");
}

// Shows how fields left unset in an input are sent: cardBack and showcasedCardUuid are never
// assigned and appear as explicit nulls. The fields go out in a fixed order that has nothing to do
// with the order of the assignments below; uuid is assigned first and written last.
TEST(ApiCardDeckContracts, DeckUpdateOneGoldenRequestWithoutShowcasedCardOrCardBack) {
    DeckUpdateOneGQL::Variables variables;
    auto& deck = variables.Input;
    deck.Uuid = "deck-1";
    deck.Name = "Fire";
    deck.CardsUuids = std::vector<std::string>{"c-1", "c-2"};
    // Slots 1 and 3 filled, slot 2 empty.
    deck.SpecialAttacks.emplace();
    // The slot number travels as "level", and an empty slot is expressed by having no entry. Slots
    // 1 and 3 filled give two entries with levels 1 and 3, with no placeholder for 2, so the
    // position in the list does not tell the slot.
    deck.SpecialAttacks->push_back({1, Common::SpecialAttack::SA_FIREBALL});
    deck.SpecialAttacks->push_back({3, Common::SpecialAttack::SA_HACK});
    const std::string document(DeckUpdateOneGQL::DeckUpdateOneDocument);
    // Whitespace is removed on both sides, so only the text and its order count. The expected
    // string can then be laid out freely.
    EXPECT_EQ(WithoutWhitespace(document),
              WithoutWhitespace("mutation DeckUpdateOne($input: DeckUpdateOneInput!) {"
                                "  deckUpdateOne(input: $input) { ...FCommandResult } }"
                                "fragment FCommandResult on CommandResult { commandId successStatus entityUuid }"));
    EXPECT_EQ(ContractJson::WriteRequest(DeckUpdateOneGQL::Request(variables)),
              R"({"query":)" + JsonString(document) +
                  R"(,"operationName":"DeckUpdateOne","variables":{"input":{"cardBack":null,"cardsUuids":["c-1","c-2"],)"
                  R"("name":"Fire","showcasedCardUuid":null,"specialAttacks":[{"level":1,"name":"SA_FIREBALL"},)"
                  R"({"level":3,"name":"SA_HACK"}],"uuid":"deck-1"}}})");
}

// Two documents define a fragment of the same name with different fields. The bulk copy asks for
// priceInVmrTokenDeci18 where the single one asks for priceInVmrTokenDeci9, and it does not ask
// for vmrValueTimestamp. Sharing one text between them would change one of the two requests.
TEST(ApiCardDeckContracts, BulkMintPreviewCarriesTheOlderFragmentCopy) {
    const auto header = "fragment FCardMintPreview on CardMintPreview {\n";
    const std::vector<std::string> older = {"priceInVmrTokenFormated", "priceInVmrTokenDeci18", "priceInFreeMint",
                                            "priceInFreeGems", "priceInEternalStones", "hasEnoughCurrencies"};
    // Selection is given the complete opening line of the fragment, and its result is compared as
    // an ordered list, so swapped fields fail just as missing ones do.
    EXPECT_EQ(Selection(CardBulkMintPreviewGQL::CardBulkMintPreviewDocument, header), older);
    // Every other copy follows the record.
    const std::vector<std::string> record = {"priceInVmrTokenFormated", "priceInVmrTokenDeci9", "priceInFreeMint",
                                             "priceInFreeGems", "priceInEternalStones", "hasEnoughCurrencies",
                                             "vmrValueTimestamp"};
    EXPECT_EQ(Selection(CardMintPreviewGQL::CardMintPreviewDocument, header), record);

    CardBulkMintPreviewGQL::Response response;
    ContractJson::Read(R"({"cardBulkMintPreview":{"priceInVmrTokenFormated":"1.5","priceInVmrTokenDeci18":"1500000000000000000",)"
                       R"("priceInFreeMint":1,"priceInFreeGems":20,"priceInEternalStones":3,"hasEnoughCurrencies":true}})",
                       response);
    ASSERT_TRUE(response.CardBulkMintPreview);
    const auto& price = *response.CardBulkMintPreview;
    EXPECT_EQ(price.PriceInVmrTokenFormated, "1.5");
    // The answer holds only the Deci18 key. Its value must not slip into the Deci9 member, which
    // stays empty, as does the timestamp that was not requested. Code that shows a bulk price has
    // to cope with both being absent.
    EXPECT_FALSE(price.PriceInVmrTokenDeci9);
    EXPECT_FALSE(price.VmrValueTimestamp);
    EXPECT_EQ(price.PriceInFreeMint, 1);
    EXPECT_EQ(price.PriceInFreeGems, 20);
    EXPECT_EQ(price.PriceInEternalStones, 3);
    EXPECT_TRUE(price.HasEnoughCurrencies);
}

// Reads three answers to cover how records are filled: unknown keys, nested lists, enum names,
// dates, and reward payloads that depend on the reward type.
TEST(ApiCardDeckContracts, OwnedCardAndRewardsReadIntoTheirRecords) {
    CardFindByUuidGQL::Response card;
    // unknownMember has no counterpart in the record and must not stop the read, so a server can
    // add fields without breaking the client. The second list inside medias is empty and has to
    // survive as an empty inner list, giving two entries rather than one.
    ContractJson::Read(R"({"cardFindByUuid":{"uuid":"u-1","catalogId":"S1-001","numbering":0,"medias":[["a","b"],[]],)"
                       R"("blockchainState":"MINTED","skin":"PARALLAX","craftedAt":"2024-05-01T10:00:00.000Z","isPlayable":true,)"
                       R"("unknownMember":5}})",
                       card);
    ASSERT_TRUE(card.CardFindByUuid);
    const auto& owned = *card.CardFindByUuid;
    EXPECT_EQ(owned.Uuid, "u-1");
    EXPECT_EQ(owned.Numbering, 0);
    ASSERT_TRUE(owned.Medias);
    EXPECT_EQ(*owned.Medias, (std::vector<std::vector<std::string>>{{"a", "b"}, {}}));
    EXPECT_EQ(owned.BlockchainState, Common::BlockchainState::MINTED);
    EXPECT_EQ(owned.Skin, Common::ECardSkin::PARALLAX);
    EXPECT_TRUE(owned.CraftedAt);
    EXPECT_FALSE(owned.ClaimableGoldFromLore) << "absent means nothing to claim";
    EXPECT_TRUE(owned.IsPlayable);

    CardChestRewardSlotClaimGQL::Response claim;
    ContractJson::Read(R"({"cardChestRewardSlotClaim":[)"
                       R"({"type":"CURRENCIES","currencyPayload":{"type":"PRANA","amount":50,"forcedThumbnail":null}},)"
                       R"({"type":"RANDOM_CARDS","cardPayload":{"catalogId":"S1-002","uuids":["x","y"],"count":2}}]})",
                       claim);
    ASSERT_TRUE(claim.CardChestRewardSlotClaim);
    ASSERT_EQ(claim.CardChestRewardSlotClaim->size(), 2u);
    // A reward fills the payload that belongs to its type: the CURRENCIES entry has a
    // currencyPayload and leaves CardPayload empty, while the RANDOM_CARDS entry carries a
    // cardPayload. Check the payload for presence before using it.
    const auto& currency = claim.CardChestRewardSlotClaim->at(0);
    EXPECT_EQ(currency.Type, Common::RewardType::CURRENCIES);
    ASSERT_TRUE(currency.CurrencyPayload);
    EXPECT_EQ(currency.CurrencyPayload->Amount, 50);
    EXPECT_FALSE(currency.CardPayload);
    const auto& cards = claim.CardChestRewardSlotClaim->at(1);
    ASSERT_TRUE(cards.CardPayload);
    EXPECT_EQ(cards.CardPayload->Uuids, (std::vector<std::string>{"x", "y"}));

    CardChestRewardSlotFindManyGQL::Response slots;
    // The first slot sends no canClaimInMs and the second sends 0, so the checks below cover both
    // an omitted key and an explicit zero. The second slot also nests a reward inside a chest
    // preview, which takes the reader down to the odds of 12.5.
    ContractJson::Read(R"({"cardChestRewardSlotFindMany":{"slots":[{"chestUuid":"c"},{"chestUuid":"d","canClaimInMs":0,)"
                       R"("chestPreview":{"ian":"chest-a","limited":true,"bonusReward":[{"type":"CHESTS","count":1,)"
                       R"("payload":{"potentialChestOdds":[{"name":"n","odds":12.5}]}}]}}],"slotsMaxSize":4}})",
                       slots);
    ASSERT_TRUE(slots.CardChestRewardSlotFindMany);
    const auto& preview = *slots.CardChestRewardSlotFindMany;
    EXPECT_EQ(preview.SlotsMaxSize, 4);
    ASSERT_EQ(preview.Slots->size(), 2u);
    EXPECT_FALSE(preview.Slots->at(0).CanClaimInMs) << "an empty slot";
    EXPECT_EQ(preview.Slots->at(1).CanClaimInMs, 0);
    const auto& chest = *preview.Slots->at(1).ChestPreview;
    EXPECT_FALSE(chest.LimitCount);
    EXPECT_FLOAT_EQ(chest.BonusReward->at(0).Payload->PotentialChestOdds->at(0).Odds, 12.5f);
}

TEST(ApiCardDeckContracts, AwakeningPowerByGradeTravelsUnderUpperCaseKeys) {
    CardGetCraftStatusGQL::Response status;
    // Besides the four upper-case grades, the input has a lower-case "c" with the value 9, placed
    // last. C must still be 1 afterwards; a reader that ignored case would overwrite it with 9.
    ContractJson::Read(R"({"cardGetCraftStatus":{"powerUpData":{"canCraft":true,"currentRank":2,"availableRanksToTarget":[]},)"
                       R"("awakeningData":{"powerUpByGrade":{"C":1,"B":2,"A":3,"S":4,"c":9},"canCraft":true,)"
                       R"("priceData":{"stoneType":null,"currencyAmount":0,"stoneAmount":5,"hasEnoughCurrencies":false}},)"
                       R"("mergeData":null}})",
                       status);
    ASSERT_TRUE(status.CardGetCraftStatus);
    const auto& craft = *status.CardGetCraftStatus;
    ASSERT_TRUE(craft.PowerUpData);
    // An empty list and a missing part are different results. availableRanksToTarget arrives as []
    // and is present with no elements, whereas mergeData arrives as null and leaves its member
    // empty.
    ASSERT_TRUE(craft.PowerUpData->AvailableRanksToTarget);
    EXPECT_TRUE(craft.PowerUpData->AvailableRanksToTarget->empty());
    EXPECT_FALSE(craft.MergeData);
    ASSERT_TRUE(craft.AwakeningData && craft.AwakeningData->PowerUpByGrade);
    const auto& grades = *craft.AwakeningData->PowerUpByGrade;
    EXPECT_EQ(grades.C, 1);
    EXPECT_EQ(grades.B, 2);
    EXPECT_EQ(grades.A, 3);
    EXPECT_EQ(grades.S, 4);
    const auto& price = *craft.AwakeningData->PriceData;
    EXPECT_EQ(price.CurrencyAmount, 0);
    EXPECT_EQ(price.StoneAmount, 5);
    EXPECT_FALSE(price.StoneType);

    // Writing the record back gives upper-case keys in the order C, B, A, S, not sorted. The
    // selection in the document, checked next, has the same order.
    EXPECT_EQ(ContractJson::Write(grades), R"({"C":1,"B":2,"A":3,"S":4})");
    const std::string document(CardGetCraftStatusGQL::CardGetCraftStatusDocument);
    EXPECT_EQ(Selection(document, "fragment FCardAwakeningPowerUpByGrade on CardAwakeningPowerUpByGrade {\n"),
              (std::vector<std::string>{"C", "B", "A", "S"}));
}

// Covers a request in which most of the input is left alone. The JSON is parsed again and
// inspected by key, so this test does not depend on the order in which the fields are written.
TEST(ApiCardDeckContracts, MergePreviewWithAutofillSendsNullSacrifices) {
    CardMergeFillPreviewGQL::Variables variables;
    variables.Input.Autofill = true;
    variables.Input.TargetIan = "S1-010";
    variables.Input.Filters.emplace();
    variables.Input.Filters->BlockchainState = Common::BlockchainState::MINTED;
    variables.Input.Filters->Foil = true;
    const auto json = boost::json::parse(ContractJson::WriteRequest(CardMergeFillPreviewGQL::Request(variables)));
    const auto& input = json.as_object().at("variables").as_object().at("input").as_object();
    EXPECT_EQ(input.at("autofill").as_bool(), true);
    // at() throws if the key is missing, so this proves that the key is written with a null value,
    // which is not the same as leaving it out.
    EXPECT_TRUE(input.at("cardsUuidToSacrifice").is_null());
    EXPECT_TRUE(input.at("sortOptions").is_null());
    const auto& filters = input.at("filters").as_object();
    EXPECT_EQ(filters.at("blockchainState").as_string(), "MINTED");
    EXPECT_EQ(filters.at("foil").as_bool(), true);
    // Nobody sets displayStrongest, yet it is sent as false, while the untouched rank is sent as
    // null. An unset field therefore goes out as its default, and that default is not null for
    // every field.
    EXPECT_FALSE(filters.at("displayStrongest").as_bool());
    EXPECT_TRUE(filters.at("rank").is_null());
    // Two filters were set and twelve are sent. A filter added to the input record raises this
    // number.
    EXPECT_EQ(filters.size(), 12u) << "every field is written";
}

TEST(ApiCardDeckContracts, ChestOpeningContentReadsOneStatsEntryPerSet) {
    CardChestContentFromOpeningGQL::Response content;
    // The two stats entries share season 1 but differ in set, and each carries other members:
    // counts in the first, grade S figures in the second. Values have to stay with their own entry
    // and must not be merged by season.
    ContractJson::Read(R"({"cardChestContentFromOpening":{"cards":[{"uuid":"a"}],"bonus":[],"stats":[)"
                       R"({"season":1,"set":1,"countBefore":3,"countAfter":5,"total":100},)"
                       R"({"season":1,"set":2,"gradeSBefore":0,"gradeSAfter":1,"gradeSTotal":10}]}})",
                       content);
    ASSERT_TRUE(content.CardChestContentFromOpening);
    const auto& stats = *content.CardChestContentFromOpening->Stats;
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0].CountAfter, 5);
    EXPECT_EQ(stats[0].Total, 100);
    EXPECT_EQ(stats[1].Set, 2);
    EXPECT_EQ(stats[1].GradeSAfter, 1);

    CardChestBulkOpenGQL::Response open;
    ContractJson::Read(R"({"cardChestBulkOpen":{"openingResultUuid":"o-1"}})", open);
    ASSERT_TRUE(open.CardChestBulkOpen);
    EXPECT_FALSE(open.CardChestBulkOpen->BurnRequest) << "nothing to wait for";
    EXPECT_EQ(open.CardChestBulkOpen->OpeningResultUuid, "o-1");
}

// A part of a deck can be missing in two ways, and both end as an empty member: showcasedCard and
// cardBack are sent as null, while isValidForRanked and element are not sent at all. Callers
// cannot tell the two apart afterwards.
TEST(ApiCardDeckContracts, DeckAnswersKeepMissingPartsEmpty) {
    DeckFindOneGQL::Response found;
    ContractJson::Read(R"({"deckFindOne":{"uuid":"d","name":"Ice","powerSum":120,"isComplete":true,)"
                       R"("specialAttacks":[{"name":"SA_FIREBALL","level":1},{"name":"SA_HACK","level":3}],)"
                       R"("cards":[{"uuid":"c-1"},{"uuid":"c-2"}],"showcasedCard":null,"cardBack":null}})",
                       found);
    ASSERT_TRUE(found.DeckFindOne);
    const auto& deck = *found.DeckFindOne;
    EXPECT_EQ(deck.PowerSum, 120);
    EXPECT_FALSE(deck.IsValidForRanked);
    EXPECT_FALSE(deck.ShowcasedCard);
    EXPECT_FALSE(deck.CardBack);
    EXPECT_FALSE(deck.Element);
    ASSERT_EQ(deck.SpecialAttacks->size(), 2u);
    // The entry at index 1 has level 3, so slots have to be found by Level and not by list
    // position.
    EXPECT_EQ(deck.SpecialAttacks->at(1).Level, 3);
    EXPECT_EQ(deck.Cards->size(), 2u);

    DeckFindManySpecialAttackGQL::Response attacks;
    ContractJson::Read(R"({"deckFindManySpecialAttack":[{"season":1,"set":1,"specialAttack":"SA_DRONE_COMMAND",)"
                       R"("levelData":[{"level":1,"status":"UNLOCKED","cost":2},{"level":2,"status":"LOCKED","cost":4,"uses":0}]}]})",
                       attacks);
    // One level omits uses and the next sends 0. The first has no count, the second has a count
    // that is used up to zero.
    const auto& levels = *attacks.DeckFindManySpecialAttack->at(0).LevelData;
    EXPECT_FALSE(levels[0].Uses) << "no charge count";
    EXPECT_EQ(levels[1].Uses, 0);
    EXPECT_EQ(levels[1].Status, Common::SpecialAttackStatus::LOCKED);

    DeckFindManyGQL::Variables filters;
    // Filters that were never set are sent as null, not as false. False would be a filter value of
    // its own.
    EXPECT_EQ(ContractJson::Write(filters.Input), R"({"isComplete":null,"isValidForRanked":null})");
}

TEST(ApiCardDeckContracts, TokenRatesAndCraftResultsRead) {
    VmrTokenGetRatesGQL::Response rates;
    ContractJson::Read(R"({"vmrTokenGetRates":{"usd":0.25,"usd7d":0.2,"paidGems":3.5,)"
                       R"("expireAt":"2024-05-01T10:00:30.000Z","timestamp":"1714557600"}})",
                       rates);
    ASSERT_TRUE(rates.VmrTokenGetRates);
    // The timestamp is quoted in the answer and stays text; only expireAt is turned into a time
    // value.
    EXPECT_EQ(rates.VmrTokenGetRates->Timestamp, "1714557600");
    EXPECT_FLOAT_EQ(rates.VmrTokenGetRates->Usd, 0.25f);
    // Compares with a default-constructed value of the member's own type. This shows that the date
    // was parsed and stored, without tying the test to a particular time type.
    EXPECT_NE(rates.VmrTokenGetRates->ExpireAt, decltype(rates.VmrTokenGetRates->ExpireAt){});

    CraftAwakenToAltGQL::Response awaken;
    ContractJson::Read(R"({"craftAwakenToAlt":{"burnRequest":{"uuid":"b-1","status":"COMPLETED"},"newCardUuid":"n-1","rewardUuid":""}})",
                       awaken);
    ASSERT_TRUE(awaken.CraftAwakenToAlt && awaken.CraftAwakenToAlt->BurnRequest);
    EXPECT_EQ(awaken.CraftAwakenToAlt->BurnRequest->Status, Common::BcBurnRequestStatus::COMPLETED);
    EXPECT_EQ(awaken.CraftAwakenToAlt->RewardUuid, "");

    CraftBulkPowerUpAndAwakenGQL::Variables merge;
    merge.Input.BlockchainState = Common::BlockchainState::MINTED;
    merge.Input.Foil = true;
    merge.Input.TargetIan = "S1-003";
    // Only the input object is written here, without the query and operationName around it. The
    // list of cards that was not filled goes out as null, not as [].
    EXPECT_EQ(ContractJson::Write(merge.Input),
              R"({"blockchainState":"MINTED","cardsUuids":null,"foil":true,"targetIan":"S1-003"})");
}

TEST(ApiCardDeckContracts, DuelHistoryAndPveInformationRead) {
    DuelHistoryFromPlayerGQL::Response history;
    ContractJson::Read(R"({"duelHistoryFromPlayer":[{"duelUuid":"d-1","duelMode":"HEALTH","opponentUsername":"bob",)"
                       R"("playerRank":null,"opponentRank":{"rank":"GOLD","points":40},"playerScore":3,)"
                       R"("playerSas":[{"name":"SA_HACK","level":1},{"name":"SA_FIREBALL","level":2}],)"
                       R"("winType":"HIGHEST_SCORE","result":"VICTORY","type":"RANKED","playerIsFirst":true,)"
                       R"("createdAt":"2024-04-30T08:15:00.000Z"}]})",
                       history);
    ASSERT_TRUE(history.DuelHistoryFromPlayer);
    ASSERT_EQ(history.DuelHistoryFromPlayer->size(), 1u);
    const auto& duel = history.DuelHistoryFromPlayer->front();
    // A null rank on one side must not affect the other: the opponent's rank is still read, with
    // 40 points. opponentScore is left out of the answer and stays empty, while playerScore is 3.
    EXPECT_FALSE(duel.PlayerRank) << "no rank shown for the player";
    ASSERT_TRUE(duel.OpponentRank);
    EXPECT_EQ(duel.OpponentRank->Points, 40);
    EXPECT_EQ(duel.PlayerScore, 3);
    EXPECT_FALSE(duel.OpponentScore);
    EXPECT_EQ(duel.PlayerSas->size(), 2u);
    EXPECT_EQ(duel.Type, Common::DuelType::RANKED);
    EXPECT_NE(duel.CreatedAt, decltype(duel.CreatedAt){});

    DuelHistoryFromPlayerGQL::Variables page;
    page.Input.Take = 30;
    // Only Take is set. Skip goes out as its default of 0 and the type filter as null, so a
    // request for the first page needs no further fields.
    EXPECT_EQ(ContractJson::Write(page.Input), R"({"skip":0,"take":30,"type":null})");

    // The bundle reaches the user records; its document defines them once each.
    DuelPveGetInformationGQL::Response pve;
    // One answer bundles several sections, each read into its own member. userGetProfileStats is
    // not among them and stays empty without disturbing the others, so each section needs its own
    // check before use.
    ContractJson::Read(R"({"duelPveGetInformation":{"userFindCurrent":{"uuid":"me","extra":{"rankedEnabled":null,"gold":12,)"
                       R"("cardFilterPresets":[{"name":"p","sortOptions":[{"name":"NAME","direction":"ASC"}]}]}},)"
                       R"("eventGetInformations":[{"eventName":"spring"},{"eventName":"summer"}],)"
                       R"("eventInsigniaGetStatus":{"freeRewards":[{"unlockAtLevel":2,"claimable":true}]}}})",
                       pve);
    ASSERT_TRUE(pve.DuelPveGetInformation);
    const auto& information = *pve.DuelPveGetInformation;
    ASSERT_TRUE(information.UserFindCurrent && information.UserFindCurrent->Extra);
    EXPECT_FALSE(information.UserFindCurrent->Extra->RankedEnabled);
    EXPECT_EQ(information.UserFindCurrent->Extra->Gold, 12);
    EXPECT_EQ(information.EventGetInformations->front().EventName, "spring");
    EXPECT_EQ(information.EventInsigniaGetStatus->FreeRewards->front().UnlockAtLevel, 2);
    EXPECT_FALSE(information.UserGetProfileStats);
    const std::string document(DuelPveGetInformationGQL::DuelPveGetInformationDocument);
    // The list keeps repeated names, so counting them is meaningful: 0 would mean that a fragment
    // is missing from the document, and 2 that it was included again for a second section that
    // needs it.
    const auto defined = NamesAfter(document, "\nfragment ");
    for (const auto* fragment : {"FUser", "FUserExtra", "FUserRank", "FCardBattleSortOrder", "FPotentialReward"})
        EXPECT_EQ(std::count(defined.begin(), defined.end(), std::string(fragment)), 1) << fragment;

    DuelPveGetRaidLeaderboardGQL::Response leaderboard;
    // The player entry has no rank, and the dropdown entry has neither tier nor userDidDamage.
    // These members stay empty, and the rest of the entry is still read.
    ContractJson::Read(R"({"duelPveGetRaidLeaderboard":{"leaderboard":{"type":"INDIVIDUAL","playersRanking":[{"username":"a"}]},)"
                       R"("dropdownData":[{"uuid":"r","type":"GLOBAL","bossName":"Boss"}]}})",
                       leaderboard);
    ASSERT_TRUE(leaderboard.DuelPveGetRaidLeaderboard);
    const auto& board = *leaderboard.DuelPveGetRaidLeaderboard;
    EXPECT_EQ(board.Leaderboard->Type, RaidLeaderboardType::INDIVIDUAL);
    EXPECT_FALSE(board.Leaderboard->PlayersRanking->front().Rank) << "no place";
    EXPECT_FALSE(board.DropdownData->front().Tier);
    EXPECT_FALSE(board.DropdownData->front().UserDidDamage);
}

}  // namespace
