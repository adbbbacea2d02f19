#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CollectionNetService.h"
#include "cards/DeckNetService.h"
#include "cards/LockCardService.h"
#include "net/NetworkTestSupport.h"

namespace VMR::Tests {
namespace {

using namespace NetworkTesting;
using namespace VMR::DTO::TcgCommon;
using Core::Scenes::Main::NewCollection::CardBackModel;
using Core::Scenes::Main::NewCollection::DeckModel;
using Core::Scenes::Main::NewCollection::SAModel;
using Core::Scenes::Main::NewCollection::Filters::NatureType;
using Core::Scenes::Main::NewCollection::Filters::NewCollectionFiltersModel;
using Core::Scenes::Main::NewCollection::Filters::QualityType;
using Core::Scenes::Main::NewCollection::Filters::RangeType;
using Core::Services::Cards::CollectionNetService;
using Core::Services::Cards::DeckFilters;
using Core::Services::Cards::DeckNetService;
using Core::Services::Cards::LockCardService;
namespace json = boost::json;

// The input a request carried, or null.
json::value Input(const Standin::GraphQLRequest* request) {
    // A missing request, variables that are not an object and an absent input all come back as
    // JSON null. The result is a copy, so it stays usable after further requests.
    if (!request || !request->Variables.is_object()) return nullptr;
    const auto& variables = request->Variables.as_object();
    const auto* input = variables.if_contains("input");
    return input ? *input : json::value(nullptr);
}

// A record that sets nothing: no member, or only nulls.
bool IsEmptyRecord(const json::value& record) {
    // JSON null is not an empty record: a filter that was left out and a filter that sets nothing
    // are told apart here.
    if (!record.is_object()) return false;
    return std::all_of(record.as_object().begin(), record.as_object().end(), [](const auto& member) { return member.value().is_null(); });
}

// A member holding null counts as absent. For example {"filters": null} gives false, while
// {"filters": []} gives true.
bool Has(const json::value& object, const char* member) {
    return object.is_object() && object.as_object().contains(member) && !object.as_object().at(member).is_null();
}

std::shared_ptr<Core::Services::Cards::CardModel> Card(std::string uuid, CardType type = CardType::BATTLE) {
    auto card = std::make_shared<Core::Services::Cards::CardModel>();
    card->Uuid = std::move(uuid);
    card->Type = type;
    card->Element = CardElement::AIR;
    return card;
}

// The services are built from the network object of the base fixture, which must therefore exist
// before these members are initialised.
class CardNetServicesTest : public NetworkFixture {
protected:
    // Reads only the latest request of an operation, so it has to be called before the same
    // operation is sent again.
    json::value Sent(const std::string& operation) { return Input(_standin.Api().Last(operation)); }

    CollectionNetService _collection{*_network};
    DeckNetService _decks{*_network};
};

// The operations differ in what they do with a null model and with an empty sort list, so each
// rule is checked on its own operation.
TEST_F(CardNetServicesTest, PagedCardQueriesSendSkipTakeFiltersAndSortAsTheirRulesSay) {
    NewCollectionFiltersModel unsorted;
    Await(_collection.GetAllCardsAsync(&unsorted, {}, 0, false));
    auto input = Sent("CardFindAll");
    EXPECT_EQ(input.at("skip").as_int64(), 0);
    EXPECT_EQ(input.at("take").as_int64(), 1000);
    EXPECT_TRUE(Has(input, "filters"));
    // A model with no sort order leaves the member out of this query, unlike the stack query
    // further down.
    EXPECT_FALSE(Has(input, "sortOptions"));

    // The offset is a number of cards and not a page index: 1000 is sent on as skip 1000, the
    // start of the second page of 1000.
    Await(_collection.GetAllCardsAsync(nullptr, {}, 1000, false));
    input = Sent("CardFindAll");
    EXPECT_EQ(input.at("skip").as_int64(), 1000);
    // With no model this query still sends filters, as a record that sets nothing.
    EXPECT_TRUE(IsEmptyRecord(input.at("filters")));
    EXPECT_EQ(_standin.Api().Count("CardFindAll"), 2u);

    // The stack queries send the filter's sort list even when it is empty, and never ask for art first.
    Await(_collection.GetCardBattleStackAsync(&unsorted, true, {}, 0));
    input = Sent("CardBattleStackFindMany");
    ASSERT_TRUE(Has(input, "sortOptions"));
    EXPECT_TRUE(input.at("sortOptions").as_array().empty());
    EXPECT_EQ(input.at("art").as_bool(), false);
    EXPECT_EQ(input.at("take").as_int64(), 1000);
    // Without a model there is no sort list to copy, so the member disappears, while filters are
    // still sent.
    Await(_collection.GetCardBattleStackAsync(nullptr, true, {}, 0));
    EXPECT_FALSE(Has(Sent("CardBattleStackFindMany"), "sortOptions"));
    EXPECT_TRUE(Has(Sent("CardBattleStackFindMany"), "filters"));

    NewCollectionFiltersModel sorted;
    sorted.SortOptions = {DTO::TcgApi::CardBattleSortOrder{SortOrderDirection::DESC, CardBattleSortName::POWER}};
    Await(_collection.GetCardBattleAllNominalPower(&sorted, {}, 2000));
    input = Sent("CardBattleAllNominalPowerVariationsStackFindMany");
    EXPECT_EQ(input.at("skip").as_int64(), 2000);
    // Enum values travel as their names, not as numbers.
    EXPECT_EQ(input.at("sortOptions").as_array()[0].at("name").as_string(), "POWER");
    EXPECT_EQ(input.at("sortOptions").as_array()[0].at("direction").as_string(), "DESC");
    Await(_collection.GetCardBattleAllNominalPower(nullptr, {}, 0));
    EXPECT_FALSE(Has(Sent("CardBattleAllNominalPowerVariationsStackFindMany"), "sortOptions"));

    // By IAN, a null model drops filters altogether instead of sending an empty record.
    Await(_collection.GetCardFindManyByIanAsync("1020110001001", {}, nullptr, 0, false));
    input = Sent("CardBattleFindManyByIan");
    EXPECT_EQ(input.at("ian").as_string(), "1020110001001");
    EXPECT_FALSE(Has(input, "filters"));
    EXPECT_FALSE(Has(input, "sortOptions"));
    // The one nature NFT becomes a single blockchain state in this query, but two in the
    // CardFindMany query that follows with the same model.
    sorted.Natures = {NatureType::NFT};
    Await(_collection.GetCardFindManyByIanAsync("1020110001001", {}, &sorted, 0, true));
    EXPECT_EQ(Sent("CardBattleFindManyByIan").at("filters").at("blockchainStates").as_array().size(), 1u);

    Await(_collection.CardFindManyAsync(&sorted, {}, 0));
    input = Sent("CardFindMany");
    EXPECT_EQ(input.at("filters").at("blockchainStates").as_array().size(), 2u);
    // No season was chosen, yet the member is there as an empty list; a left-out member would make
    // the access throw.
    EXPECT_TRUE(input.at("filters").at("seasonAndSets").as_array().empty());
}

TEST_F(CardNetServicesTest, MergePreviewFillsItselfWithoutManualCards) {
    // With no cards named, the server is asked to choose them: autofill is true and the list of
    // cards is left out rather than sent empty.
    Await(_collection.CardMergePreviewAsync("1020110001001", true, true, std::vector<std::string>{}, {}));
    auto input = Sent("CardMergeFillPreview");
    EXPECT_EQ(input.at("targetIan").as_string(), "1020110001001");
    EXPECT_EQ(input.at("autofill").as_bool(), true);
    EXPECT_FALSE(Has(input, "cardsUuidToSacrifice"));
    EXPECT_EQ(input.at("filters").at("blockchainState").as_string(), "MINTED");
    EXPECT_EQ(input.at("filters").at("foil").as_bool(), true);
    EXPECT_FALSE(Has(input, "sortOptions"));

    // Naming two cards turns autofill off, and the list goes out with both of them.
    Await(_collection.CardMergePreviewAsync("1020110001001", false, false, std::vector<std::string>{"a", "b"}, {}));
    input = Sent("CardMergeFillPreview");
    EXPECT_EQ(input.at("autofill").as_bool(), false);
    EXPECT_EQ(input.at("cardsUuidToSacrifice").as_array().size(), 2u);
    EXPECT_EQ(input.at("filters").at("blockchainState").as_string(), "NOT_MINTABLE");

    // The two flags differ here, which shows their order: the first becomes foil true, the second,
    // false, becomes NOT_MINTABLE. Both members sit directly in the input and not under filters,
    // as they do in the merge preview.
    Await(_collection.BulkPowerUpAndAwakenAsync("1020110001001", std::vector<std::string>{"c"}, true, false, {}));
    input = Sent("CraftBulkPowerUpAndAwaken");
    EXPECT_EQ(input.at("blockchainState").as_string(), "NOT_MINTABLE");
    EXPECT_EQ(input.at("foil").as_bool(), true);
    EXPECT_EQ(input.at("cardsUuids").as_array()[0].as_string(), "c");
}

// The first preset combines several choices of each kind; the second mixes the FIELD range with a
// power band to show which of them wins.
TEST_F(CardNetServicesTest, PresetsSaveTheirBandsNaturesQualitiesAndSelection) {
    auto bands = std::make_shared<NewCollectionFiltersModel>(std::string("Bands"));
    bands->PowerRanges = {RangeType::SMALL, RangeType::HIGH};
    bands->Natures = {NatureType::NFT, NatureType::FROZEN};
    bands->Qualities = {QualityType::NORMAL, QualityType::FOIL};
    auto field = std::make_shared<NewCollectionFiltersModel>(std::string("Field"));
    field->PowerRanges = {RangeType::FIELD, RangeType::SMALL};
    field->Qualities = {QualityType::FOIL};
    // The null entry is skipped, so three presets in give two out, and the selection of -1 is sent
    // as 0.
    Await(_collection.UpdateUserPresetsAsync({bands, nullptr, field}, -1, {}));

    const auto input = Sent("userExtraUpdateOne");
    EXPECT_EQ(input.at("selectedCardFilterPreset").as_int64(), 0);
    EXPECT_FALSE(Has(input, "displayCaptureIndicator"));
    const auto& presets = input.at("cardFilterPresets").as_array();
    ASSERT_EQ(presets.size(), 2u);
    const auto& first = presets[0];
    EXPECT_EQ(first.at("name").as_string(), "Bands");
    const auto& ranges = first.at("battlePowerRange").as_array();
    ASSERT_EQ(ranges.size(), 2u);
    // SMALL is sent as 450 to 520 and HIGH as 625 to 1000, in the order in which they were chosen.
    EXPECT_EQ(ranges[0].at("minPower").as_int64(), 450);
    EXPECT_EQ(ranges[0].at("maxPower").as_int64(), 520);
    EXPECT_EQ(ranges[1].at("minPower").as_int64(), 625);
    EXPECT_EQ(ranges[1].at("maxPower").as_int64(), 1000);
    EXPECT_FALSE(Has(first, "type"));
    // Choosing both NORMAL and FOIL excludes nothing, so no foil condition is sent.
    EXPECT_FALSE(Has(first, "foil"));
    const auto& states = first.at("blockchainStates").as_array();
    // Two natures become three states, because NFT covers both MINTED and PENDING_MINT.
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0].as_string(), "MINTED");
    EXPECT_EQ(states[1].as_string(), "PENDING_MINT");
    EXPECT_EQ(states[2].as_string(), "FROZEN");

    const auto& second = presets[1];
    // FIELD is not a power band: it sets the card type and drops the bands, even though SMALL was
    // chosen with it.
    EXPECT_EQ(second.at("type").as_string(), "FIELD");
    EXPECT_FALSE(Has(second, "battlePowerRange"));
    // FOIL alone, without NORMAL, does become a condition.
    EXPECT_EQ(second.at("foil").as_bool(), true);
    EXPECT_FALSE(Has(second, "blockchainStates"));
    EXPECT_FALSE(Has(second, "owned"));
}

TEST_F(CardNetServicesTest, DeckSaveSendsSlotsCardsShowcaseAndCardBackAsTheDeckHoldsThem) {
    auto deck = std::make_shared<DeckModel>();
    deck->Uuid = "deck-1";
    deck->Name = "Embers";
    // Three slots with the middle one left empty. The request carries only the two filled ones, so
    // the slot position is not sent.
    deck->SpecialAttacks = std::make_shared<DeckModel::SpecialAttackList>(3);
    (*deck->SpecialAttacks)[0] = SAModel{SpecialAttack::SA_FIREBALL, nullptr, 0, false, ""};
    (*deck->SpecialAttacks)[2] = SAModel{SpecialAttack::SA_HACK, nullptr, 2, false, ""};
    // The field card is added first on purpose: the request must still list the battle cards first
    // and the field card last.
    deck->AddCardModels(Card("field", CardType::FIELD));
    deck->AddCardModels(Card("b-1"));
    deck->AddCardModels(Card("b-2"));
    // This card is not in the deck, so it must not be sent as the showcased one.
    deck->ShowcasedCard = Card("gone");
    deck->CardBack = std::make_shared<CardBackModel>();
    deck->CardBack->Id = "card-back-solvane";
    Await(_decks.DeckUpdateOneAsync(deck, {}));

    auto input = Sent("DeckUpdateOne");
    EXPECT_EQ(input.at("uuid").as_string(), "deck-1");
    EXPECT_EQ(input.at("name").as_string(), "Embers");
    EXPECT_EQ(input.at("cardBack").as_string(), "card-back-solvane");
    const auto& blasts = input.at("specialAttacks").as_array();
    ASSERT_EQ(blasts.size(), 2u);
    EXPECT_EQ(blasts[0].at("name").as_string(), "SA_FIREBALL");
    // The model counts levels from 0 and the request from 1, so level 0 is sent as 1 and level 2
    // as 3.
    EXPECT_EQ(blasts[0].at("level").as_int64(), 1);
    EXPECT_EQ(blasts[1].at("name").as_string(), "SA_HACK");
    EXPECT_EQ(blasts[1].at("level").as_int64(), 3);
    const auto& cards = input.at("cardsUuids").as_array();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0].as_string(), "b-1");
    EXPECT_EQ(cards[1].as_string(), "b-2");
    EXPECT_EQ(cards[2].as_string(), "field");
    EXPECT_FALSE(Has(input, "showcasedCardUuid"));

    // Now the showcased card is one of the deck's own, the second battle card, and its uuid is
    // sent.
    deck->ShowcasedCard = deck->BattleCards[1];
    Await(_decks.DeckUpdateOneAsync(deck, {}));
    EXPECT_EQ(Sent("DeckUpdateOne").at("showcasedCardUuid").as_string(), "b-2");

    auto empty = std::make_shared<DeckModel>();
    empty->ShowcasedCard = Card("s");
    Await(_decks.DeckUpdateOneAsync(empty, {}));
    input = Sent("DeckUpdateOne");
    // An empty deck still sends both lists, as empty arrays, while the single values it lacks are
    // left out.
    EXPECT_TRUE(input.at("cardsUuids").as_array().empty());
    EXPECT_TRUE(input.at("specialAttacks").as_array().empty());
    EXPECT_FALSE(Has(input, "cardBack"));
    EXPECT_FALSE(Has(input, "showcasedCardUuid"));

    // No deck: nothing sent, and a response no caller can take for a saved deck.
    const size_t sent = _standin.Api().Count("DeckUpdateOne");
    auto none = _decks.DeckUpdateOneAsync(nullptr, {});
    ASSERT_TRUE(Finish(none));
    EXPECT_FALSE(none.Result().IsSuccess());
    EXPECT_EQ(none.Result().Status(), NetworkResponseStatus::Failure);
    // The unchanged count proves that the failure was made locally, without a request.
    EXPECT_EQ(_standin.Api().Count("DeckUpdateOne"), sent);
}

// Filters that are not set stay out of the request, so "no wish" is not mistaken for false.
TEST_F(CardNetServicesTest, DeckListFlagsAutomaticDeckAndPower) {
    Await(_decks.GetDeckFindManyAsync(std::nullopt, {}));
    auto input = Sent("DeckFindMany");
    EXPECT_FALSE(Has(input, "isComplete"));
    EXPECT_FALSE(Has(input, "isValidForRanked"));
    Await(_decks.GetDeckFindManyAsync(DeckFilters(true, std::nullopt), {}));
    input = Sent("DeckFindMany");
    EXPECT_EQ(input.at("isComplete").as_bool(), true);
    EXPECT_FALSE(Has(input, "isValidForRanked"));

    // The middle slot is empty and must be skipped, not sent as a null entry.
    std::vector<std::optional<SAModel>> blasts = {SAModel{SpecialAttack::SA_HACK, nullptr, 2, false, ""}, std::nullopt,
                                                  SAModel{SpecialAttack::SA_DRONE_COMMAND, nullptr, 1, false, ""}};
    Await(_decks.GetAutoDeckAsync(blasts, std::vector<CardElement>{CardElement::FIRE}, std::vector<std::string>{"keep"}, {}));
    input = Sent("DeckAutoDeck");
    const auto& sentBlasts = input.at("specialAttacks").as_array();
    ASSERT_EQ(sentBlasts.size(), 2u);
    // Here the level goes out as it stands, 2 as 2, whereas saving a deck adds one.
    EXPECT_EQ(sentBlasts[0].at("level").as_int64(), 2);
    EXPECT_EQ(sentBlasts[1].at("level").as_int64(), 1);
    EXPECT_EQ(input.at("elements").as_array()[0].as_string(), "FIRE");
    EXPECT_EQ(input.at("cardsUuids").as_array()[0].as_string(), "keep");
    Await(_decks.GetAutoDeckAsync(std::nullopt, std::nullopt, std::nullopt, {}));
    // Without blasts the list is still sent, but empty.
    EXPECT_TRUE(Sent("DeckAutoDeck").at("specialAttacks").as_array().empty());

    // Three uuids with "a" twice give two in the request, so a repeated card is counted once. The
    // attack passed along does not appear under specialAttacks.
    Await(_decks.ComputeDeckPowerAsync(std::vector<std::string>{"a", "b", "a"}, SpecialAttack::SA_HACK, {}));
    input = Sent("DeckComputePower");
    ASSERT_EQ(input.at("cardsUuids").as_array().size(), 2u);
    EXPECT_FALSE(Has(input, "specialAttacks"));
    // No card list leaves the member out, which differs from sending an empty one.
    Await(_decks.ComputeDeckPowerAsync(std::nullopt, SpecialAttack::SA_HACK, {}));
    EXPECT_FALSE(Has(Sent("DeckComputePower"), "cardsUuids"));
}

TEST_F(CardNetServicesTest, StandInAnswersEveryOperationTheServicesSend) {
    const auto deckList = Await(_decks.GetDeckFindManyAsync(std::nullopt, {}));
    ASSERT_TRUE(deckList.IsSuccess());
    EXPECT_GE(deckList.Data()->size(), 2u);
    EXPECT_TRUE(Await(_decks.GetDeckFindOneAsync("deck-embers", {})).IsSuccess());
    EXPECT_TRUE(Await(_decks.GetAutoDeckAsync(std::nullopt, std::nullopt, std::nullopt, {})).IsSuccess());
    EXPECT_TRUE(Await(_decks.GetCardBackManyAsync({})).IsSuccess());
    EXPECT_TRUE(Await(_decks.GetSpecialAttackList({})).IsSuccess());
    EXPECT_TRUE(Await(_decks.GetExportStringAsync("deck-embers", {})).IsSuccess());
    EXPECT_TRUE(Await(_decks.GetDeckFromImportString("AAAA", {})).IsSuccess());
    EXPECT_TRUE(Await(_decks.DeckCreateOneAsync("New", {})).IsSuccess());
    // Comes after the lookup and the export of the same deck, so deleting it cannot disturb them.
    EXPECT_TRUE(Await(_decks.DeckDeleteOneAsync("deck-embers", {})).IsSuccess());
    EXPECT_TRUE(Await(_decks.CreateDeckFromImportString("AAAA", {})).IsSuccess());
    EXPECT_TRUE(Await(_decks.ComputeDeckPowerAsync(std::vector<std::string>{"a"}, SpecialAttack::SA_NONE, {})).IsSuccess());
    const auto owned = Await(_collection.GetAllCardsAsync(nullptr, {}, 0, false));
    ASSERT_TRUE(owned.IsSuccess());
    EXPECT_FALSE(owned.Data()->empty());
    EXPECT_TRUE(Await(_collection.GetCardBattleStackAsync(nullptr, true, {}, 0)).IsSuccess());
    EXPECT_TRUE(Await(_collection.GetCardBattleAllNominalPower(nullptr, {}, 0)).IsSuccess());
    EXPECT_TRUE(Await(_collection.GetCardFindManyByIanAsync("1020110001001", {}, nullptr, 0, false)).IsSuccess());
    EXPECT_TRUE(Await(_collection.GetCardFindByUuidAsync("card-1", {})).IsSuccess());
    EXPECT_TRUE(Await(_collection.GetCardFindManyByUuidsAsync(std::vector<std::string>{"card-1"}, {})).IsSuccess());
    EXPECT_TRUE(Await(_collection.LockCardsAsync(std::vector<std::string>{"card-1"}, {})).IsSuccess());
    EXPECT_TRUE(Await(_collection.UnlockCardsAsync(std::vector<std::string>{"card-1"}, {})).IsSuccess());
    EXPECT_TRUE(Await(_collection.GetDeckSpecialAttacksAsync({})).IsSuccess());
    EXPECT_TRUE(Await(_collection.UpdateUserPresetsAsync({}, 0, {})).IsSuccess());
    // The size is checked first because all_of is true for an empty list, which would hide that no
    // result was recorded.
    EXPECT_TRUE(_results.size() > 0 &&
                std::all_of(_results.begin(), _results.end(), [](RequestResult result) { return result == RequestResult::Success; }));
}

// Subscribers hear of a lock or an unlock only after an answer with success true. The two kinds of
// refusal are tried before the accepted lock, so a wrongly published uuid would still be in the
// list.
TEST_F(CardNetServicesTest, LocksPublishOnlyWhatTheServerAccepted) {
    LockCardService locks(*_network);
    locks.Initialize();
    std::vector<std::string> locked, unlocked;
    // The handlers hold the two vectors by reference, so the subscriptions must end before the
    // vectors do.
    auto lockSubscription = locks.LockEvent().Subscribe([&](const std::string& uuid) { locked.push_back(uuid); });
    auto unlockSubscription = locks.UnlockEvent().Subscribe([&](const std::string& uuid) { unlocked.push_back(uuid); });

    _standin.Api().Answer("CardUnlockCards", R"({"data":{"cardUnlockCards":{"success":true}}})");
    ASSERT_TRUE(Finish(locks.UnlockCardAsync("card-1", {})));
    EXPECT_EQ(unlocked, std::vector<std::string>{"card-1"});
    EXPECT_TRUE(locked.empty());
    // A single card is sent as a list with one entry.
    EXPECT_EQ(Sent("CardUnlockCards").at("cardsToUnlock").as_array()[0].as_string(), "card-1");

    // A well-formed answer that says no; the next one carries a GraphQL error instead of data.
    // Neither may publish an event.
    _standin.Api().Answer("CardLockCards", R"({"data":{"cardLockCards":{"success":false}}})");
    ASSERT_TRUE(Finish(locks.LockCardAsync("card-2", {})));
    _standin.Api().AnswerErrors("CardLockCards", {"CARD_NOT_FOUND"});
    ASSERT_TRUE(Finish(locks.LockCardAsync("card-3", {})));
    EXPECT_TRUE(locked.empty());
    // Replaces the error set just before, so the same operation now succeeds.
    _standin.Api().Answer("CardLockCards", R"({"data":{"cardLockCards":{"success":true}}})");
    ASSERT_TRUE(Finish(locks.LockCardAsync("card-4", {})));
    // Only card-4 is listed: card-2 and card-3 were refused and are not delivered late either.
    EXPECT_EQ(locked, std::vector<std::string>{"card-4"});
    EXPECT_EQ(unlocked.size(), 1u);

    // Subscriptions are released before the service whose events they listen to is disposed.
    lockSubscription.Dispose();
    unlockSubscription.Dispose();
    locks.Dispose();
}

}  // namespace
}  // namespace VMR::Tests
