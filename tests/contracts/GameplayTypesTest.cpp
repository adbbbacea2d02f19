/*
 * Compares the gameplay records with their counterparts in the api and game namespaces, and pins
 * how some of them read and write. Small helpers turn a record's JSON table into lists of names,
 * which the tests compare as a whole or after adding and dropping the names where two types are
 * meant to differ. Member types are compared at compile time, while required fields, error paths
 * and unusual member names are tried on short JSON texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <boost/json/parse.hpp>

#include "contracts/ContractJson.h"
#include "contracts/api/records/FGqlCard.h"
#include "contracts/api/records/FGqlCardChest.h"
#include "contracts/api/records/FGqlDeckBasic.h"
#include "contracts/api/records/FGqlMintPass.h"
#include "contracts/api/records/FLootItem.h"
#include "contracts/api/records/FUser.h"
#include "contracts/api/records/FUserExtraCardFilterPreset.h"
#include "contracts/game/GameEnums.h"
#include "contracts/game/records/FActionMessage.h"
#include "contracts/game/records/FCustomOptionsUpdateLobby.h"
#include "contracts/game/records/FGameMessage.h"
#include "contracts/game/records/FSuccess.h"
#include "contracts/game/records/PlayCardInput.h"
#include "contracts/game/records/RedeemCodesCard.h"
#include "contracts/gameplay/records/ActionMessage.h"
#include "contracts/gameplay/records/AttackAction.h"
#include "contracts/gameplay/records/CardBattleSortOrderType.h"
#include "contracts/gameplay/records/DeckFindManyInput.h"
#include "contracts/gameplay/records/DiscardInput.h"
#include "contracts/gameplay/records/GameMessage.h"
#include "contracts/gameplay/records/GqlCard.h"
#include "contracts/gameplay/records/GqlCardChest.h"
#include "contracts/gameplay/records/GqlDeck.h"
#include "contracts/gameplay/records/GqlMintPass.h"
#include "contracts/gameplay/records/InAppMailContentInput.h"
#include "contracts/gameplay/records/InAppMailCreateOneInput.h"
#include "contracts/gameplay/records/InAppMailTitle.h"
#include "contracts/gameplay/records/Lobby.h"
#include "contracts/gameplay/records/LobbySelectCustomOptions.h"
#include "contracts/gameplay/records/LobbySpectator.h"
#include "contracts/gameplay/records/LootItem.h"
#include "contracts/gameplay/records/Mutation.h"
#include "contracts/gameplay/records/PlayCardInput.h"
#include "contracts/gameplay/records/RedeemCodesCard.h"
#include "contracts/gameplay/records/RedeemCodesReward.h"
#include "contracts/gameplay/records/RewardCardInput.h"
#include "contracts/gameplay/records/SaWaveInput.h"
#include "contracts/gameplay/records/SerieUserCardStates.h"
#include "contracts/gameplay/records/SerieUserPackStates.h"
#include "contracts/gameplay/records/SpecialAttackInput.h"
#include "contracts/gameplay/records/Success.h"
#include "contracts/gameplay/records/User.h"
#include "contracts/gameplay/records/UserExtraCardFilterPreset.h"
#include "utils/json/JsonError.h"
#include "support/TestPaths.h"

namespace {

using namespace VMR::DTO;
using namespace VMR::DTO::TcgGameplay;
namespace Api = VMR::DTO::TcgApi;
namespace Game = VMR::DTO::TcgGame;
namespace Common = VMR::DTO::TcgCommon;
using VMR::Core::Utils::Json::Error;

// Takes the names from the record's static table, so no instance is needed. Sorting makes two
// records equal when they carry the same names in a different order, and a name declared twice
// stays twice and shows as a difference.
template <class R>
std::vector<std::string> SortedWires() {
    std::vector<std::string> wires;
    for (const auto& field : R::JsonTable().Fields()) wires.emplace_back(field.Wire);
    std::sort(wires.begin(), wires.end());
    return wires;
}

// Gives the C++ field names, not the wire names, and keeps the table's order. An expected list
// must therefore follow the order of declaration.
template <class R>
std::vector<std::string> Required() {
    std::vector<std::string> names;
    for (const auto& field : R::JsonTable().Fields())
        if (field.Required) names.emplace_back(field.Name);
    return names;
}

// Removes every occurrence of each dropped name and keeps the rest in order, so a sorted list
// stays sorted. From A, B, C without B remain A and C. A name that is not in the list is passed
// over silently.
std::vector<std::string> Without(std::vector<std::string> wires, std::vector<std::string> drop) {
    for (const auto& wire : drop) wires.erase(std::remove(wires.begin(), wires.end(), wire), wires.end());
    return wires;
}

// Sorts again after appending, because the result is compared with a sorted list. Nothing is
// merged: adding a name that is already there gives it twice, and the comparison then fails.
std::vector<std::string> With(std::vector<std::string> wires, std::vector<std::string> add) {
    wires.insert(wires.end(), add.begin(), add.end());
    std::sort(wires.begin(), wires.end());
    return wires;
}

TEST(GameplayTypes, TheSchemaDeclaresEveryType) {
    std::ifstream file(::VMR::Tests::SourceDir() + "/src/contracts/gameplay/gameplay.schema");
    // Stops here if the schema cannot be opened, which would otherwise look like a schema with no
    // types.
    ASSERT_TRUE(file);
    int records = 0;
    int twins = 0;
    std::string line;
    while (std::getline(file, line)) {
        // Only lines that begin with the keyword count. Field lines are indented and do not match.
        if (line.rfind("record ", 0) == 0) ++records;
        if (line.rfind("twin ", 0) == 0) ++twins;
    }
    // The sum is pinned and not the two counts, so a type may change from one kind of declaration
    // to the other, but adding or removing one means changing this number.
    EXPECT_EQ(records + twins, 271);
}

TEST(GameplayTypes, TwinsTravelUnderTheSameWireNames) {
    EXPECT_EQ(SortedWires<GqlCard>(), SortedWires<Api::FGqlCard>());
    EXPECT_EQ(SortedWires<GameMessage>(), SortedWires<Game::FGameMessage>());
    EXPECT_EQ(SortedWires<ActionMessage>(), SortedWires<Game::FActionMessage>());
    EXPECT_EQ(SortedWires<UserExtraCardFilterPreset>(), SortedWires<Api::FUserExtraCardFilterPreset>());
    EXPECT_EQ(SortedWires<LobbySelectCustomOptions>(), SortedWires<Game::FCustomOptionsUpdateLobby>());
    EXPECT_EQ(SortedWires<RewardCardInput>(), SortedWires<Game::RedeemCodesCard>());
    EXPECT_EQ(SortedWires<InAppMailTitle>(),
              (std::vector<std::string>{"CN", "DE", "EN", "ES", "FR", "IT", "JP", "KR", "PT"}));
    EXPECT_EQ(SortedWires<PlayCardInput>(), SortedWires<Game::PlayCardInput>());

    // The types that differ from their twins.
    EXPECT_EQ(SortedWires<GqlCardChest>(), Without(SortedWires<Api::FGqlCardChest>(),
                                                   {"mintVmrTokenCost", "mintFreeMintCost", "mintPriceInVmrTokenDeci10"}));
    // Adding to the smaller type and comparing whole lists pins the difference exactly: a further
    // field on either side fails as well.
    EXPECT_EQ(SortedWires<GqlDeck>(), With(SortedWires<Api::FGqlDeckBasic>(), {"cards", "createdAt", "updatedAt"}));
    EXPECT_EQ(SortedWires<GqlMintPass>(), With(SortedWires<Api::FGqlMintPass>(), {"chargePrice"}));
    EXPECT_EQ(SortedWires<User>(),
              With(SortedWires<Api::FUser>(), {"earlyAccessGranted", "updatePersonalInformationCount"}));
    EXPECT_EQ(SortedWires<LootItem>(), SortedWires<Api::FLootItem>());

    // A twin holds this namespace's twins, a fragment's under its schema type's name.
    static_assert(std::is_same_v<decltype(ActionMessage::Attack), std::optional<AttackAction>>);
    // These are settled when the test is compiled, so a member of the wrong type stops the build
    // and does not appear as a failed test.
    static_assert(std::is_same_v<decltype(Lobby::Spectators), std::optional<std::vector<LobbySpectator>>>);
    static_assert(std::is_same_v<decltype(UserExtraCardFilterPreset::SortOptions),
                                 std::optional<std::vector<CardBattleSortOrderType>>>);
    static_assert(std::is_same_v<decltype(LootItem::CardChest), std::optional<GqlCardChest>>);
    static_assert(std::is_same_v<decltype(InAppMailCreateOneInput::Content), std::optional<InAppMailContentInput>>);
    // The enum is the exception: the gameplay message uses the game namespace's own type and has
    // no copy of it.
    static_assert(std::is_same_v<decltype(GameMessage::Type), Game::MessageTypes>);
}

TEST(GameplayTypes, SuccessReadsIntoAttrSuccess) {
    Success success;
    // The field is called AttrSuccess in one record and Success in the other, but both travel as
    // "success", which the writing below confirms.
    ContractJson::Read(R"({"success":true})", success);
    EXPECT_TRUE(success.AttrSuccess);
    Game::FSuccess twin;
    ContractJson::Read(R"({"success":true})", twin);
    EXPECT_TRUE(twin.Success);
    EXPECT_EQ(ContractJson::Write(success), R"({"success":true})");

    Mutation roots;
    // One text fills two roots of different shape, a single object and a list of messages. Roots
    // that are not named in it play no part here.
    ContractJson::Read(R"({"lobbyLeave":{"success":true},"duelEndTurn":[{"type":"STEP","duelUuid":"d"}]})", roots);
    ASSERT_TRUE(roots.LobbyLeave);
    EXPECT_TRUE(roots.LobbyLeave->AttrSuccess);
    EXPECT_EQ(roots.DuelEndTurn->front().DuelUuid, "d");
}

TEST(GameplayTypes, InputsRequireTheirMarkedFields) {
    EXPECT_EQ(Required<PlayCardInput>(), (std::vector<std::string>{"CardUuid", "DuelUuid"}));
    EXPECT_EQ(Required<SaWaveInput>(), (std::vector<std::string>{"TargetPosition"}));
    EXPECT_TRUE(Required<DeckFindManyInput>().empty());
    EXPECT_TRUE(Required<RedeemCodesReward>().empty());
    // Only the number is pinned here, so exchanging one required field for another would go
    // unnoticed by this line.
    EXPECT_EQ(Required<RedeemCodesCard>().size(), 6u);
    EXPECT_TRUE(Required<GqlCard>().empty()) << "object types require nothing";

    // Writing an input whose required field is absent fails, naming the field.
    DiscardInput discard;
    // Exactly one required field is left out, so the failure can only be about the other.
    discard.CardUuid = "c-1";
    try {
        (void)ContractJson::Write(discard);
        // Reached only if writing did not throw. Without it the test would pass when no error came
        // at all.
        ADD_FAILURE() << "a discard without its duel was written";
    } catch (const Error& error) {
        // The message is searched for the wire name with its small first letter, not for the C++
        // name DuelUuid.
        EXPECT_NE(std::string(error.what()).find("duelUuid"), std::string::npos) << error.what();
    }
    // The same record is completed and written again, which shows that the missing field alone was
    // the cause.
    discard.DuelUuid = "d-1";
    EXPECT_NO_THROW((void)ContractJson::Write(discard));

    // Reading: a missing or null required member fails; a missing optional one stays absent.
    PlayCardInput play;
    EXPECT_THROW(ContractJson::Read(R"({"cardUuid":"c-1"})", play), Error);
    EXPECT_THROW(ContractJson::Read(R"({"cardUuid":"c-1","duelUuid":null})", play), Error);
    // A new record is used after the two failed reads, as they may have filled part of the old
    // one.
    PlayCardInput placed;
    ContractJson::Read(R"({"cardUuid":"c-1","duelUuid":"d-1"})", placed);
    EXPECT_EQ(placed.DuelUuid, "d-1");
    EXPECT_FALSE(placed.Position);

    // The failure names the path of a nested member.
    SpecialAttackInput attack;
    try {
        ContractJson::Read(R"({"duelUuid":"d","phase":1,"specialAttackLevel":2,"specialAttackName":"SA_FIREBALL",)"
                           R"("fireBall":{"targetPosition":{"x":1}}})",
                           attack);
        ADD_FAILURE() << "a position without y was read";
    } catch (const Error& error) {
        // The path ends at the object that lacks the member. The missing y is not part of it.
        EXPECT_EQ(error.Path(), "fireBall.targetPosition") << error.what();
    }
}

TEST(GameplayTypes, SeriesStatesTravelUnderTheMemberNames) {
    SerieUserPackStates packs;
    // The last key differs from the first only in its case. Were case ignored, its empty object
    // could replace the packs read before it, and the count of 2 below would be lost.
    ContractJson::Read(R"({"S1_1":{"COMMON_PACK":2,"RARE_MYTHIC_PACK":1},"S4_PERMANENT":{"ULTRA_RARE_PACK":3},"s1_1":{}})",
                       packs);
    ASSERT_TRUE(packs.S1_1);
    EXPECT_EQ(packs.S1_1->COMMON_PACK, 2);
    EXPECT_EQ(packs.S1_1->RARE_MYTHIC_PACK, 1);
    EXPECT_EQ(packs.S4_PERMANENT->ULTRA_RARE_PACK, 3);
    EXPECT_FALSE(packs.TEST) << "absent member";
    EXPECT_EQ(SortedWires<SerieUserPackStates>().size(), 15u);

    SerieUserCardStates cards;
    // Here a series holds a list of cards, unlike the packs above, whose series hold an object of
    // counts.
    ContractJson::Read(R"({"S2_COLLAB_1":[{"ian":"S2-001","foil":1,"nonFoil":4}]})", cards);
    ASSERT_TRUE(cards.S2_COLLAB_1);
    EXPECT_EQ(cards.S2_COLLAB_1->front().NonFoil, 4);
}

}  // namespace
