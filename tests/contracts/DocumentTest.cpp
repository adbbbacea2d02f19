/*
 * Checks the GraphQL document texts and the JSON that travels with them. The document tests pull
 * fragment definitions and spreads out of the text and compare them with each other and with one
 * fixed order, so a fragment that is missing, repeated or moved shows up. The operation tests
 * build requests, write them through ContractJson and look at the resulting body, then read small
 * answers back into the response types. The tests share no mutable state, only the constant order
 * list and the text helpers, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "contracts/DocumentText.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "contracts/ContractJson.h"
#include "contracts/common/CommonEnums.h"
#include "contracts/game/operations/DuelDiscardGQL.h"
#include "contracts/game/operations/DuelEndTurnGQL.h"
#include "contracts/game/operations/DuelGetCurrentStateGQL.h"
#include "contracts/game/operations/DuelLeaveSpectatingDuelGQL.h"
#include "contracts/game/operations/DuelMulliganGQL.h"
#include "contracts/game/operations/DuelPauseCurrentDuelGQL.h"
#include "contracts/game/operations/DuelPlayCardGQL.h"
#include "contracts/game/operations/DuelPveInitializeAutomaticDuelGQL.h"
#include "contracts/game/operations/DuelPveSpeedUpAnimationsGQL.h"
#include "contracts/game/operations/DuelResumeCurrentDuelGQL.h"
#include "contracts/game/operations/DuelSendEmoteGQL.h"
#include "contracts/game/operations/DuelSurrenderGQL.h"
#include "contracts/game/operations/DuelUseSpecialAttackGQL.h"
#include "contracts/game/operations/LobbyCreateGQL.h"
#include "contracts/game/operations/LobbyGetStateGQL.h"
#include "contracts/game/operations/LobbyJoinGQL.h"
#include "contracts/game/operations/LobbyLeaveGQL.h"
#include "contracts/game/operations/LobbySpectateGQL.h"
#include "contracts/game/operations/MatchmakingReadyUpGQL.h"
#include "contracts/game/records/SaWaveInput.h"

namespace {

using namespace VMR::DTO;
using namespace VMR::DTO::TcgGame;

using DocumentText::WithoutWhitespace;

using DocumentText::NamesAfter;
using DocumentText::SpreadNames;

// The line break in the search text ties a match to the start of a line, so a spread such as
// "...FSuccess" is not taken for a definition. The result keeps the order of the text, which the
// order check below depends on.
std::vector<std::string> DefinedFragments(std::string_view document) { return NamesAfter(document, "\nfragment "); }

// The game schema's fixed definition order.
const std::vector<std::string> GameOrder = {
    "FDuelEvent", "FSpecialAttackLevel", "FInitializeStepPlayer", "FCustomOptions", "FTimeLine", "FRaid",
    "FInitializeStepPveStage", "FInitializeStep", "FCardForDuel", "FTotemForDuel", "FRootForDuel", "FMulliganStepCard",
    "FMulliganStep", "FStartStep", "FEndStep", "FResultPvpStep", "FResultStep", "FRaidInfo", "FResultPveStep",
    "FStepMessage", "FBoardCoordinates", "FAttackAction", "FTotemAttackAction", "FRootAttackAction", "FAffinityAddAction",
    "FAffinityRemoveAction", "FAlteration", "FBoardCardInsertAction", "FBoardTotemHealthUpdateAction",
    "FBoardTotemInsertAction", "FBoardRootInsertAction", "FCardPowerUpdate", "FCardStateUpdate", "FHandCardUpdateAction",
    "FHandOverflowAction", "FLootChargeUpdateAction", "FBoardCardMoveAction", "FBoardCardSwapAction", "FCardControlUpdate",
    "FBoardCardRemoveAction", "FBoardTotemRemoveAction", "FBoardRootRemoveAction", "FBoardCardUpdateAction",
    "FChainUpdateAction", "FDiscardInfoUpdateAction", "FFieldUpdateAction", "FHandCardInsertAction",
    "FHandCardRemoveAction", "FHealthChange", "FHealthUpdateAction", "FOpponentHandSizeUpdateAction",
    "FPlayablePowerUpdateAction", "FSAFireBall", "FSAWave", "FSAHack", "FSADrone", "FSADrawOfFate", "FSpecialAttackAction",
    "FSpecialAttackCount", "FSpecialAttackCountUpdateAction", "FSwapTurnAction", "FDamagePreviewUpdateAction",
    "FDeckSizeUpdateAction", "FRuneAction", "FDestroyedTotemCountUpdateAction", "FBoardTotemMoveAction",
    "FBoardTotemSwapAction", "FActionMessage", "FCardPossibleCaptures", "FCardCapturesPreview",
    "FCapturesPreviewSupplement", "FEmoteSupplement", "FSupplementMessage", "FPingProbe", "FRequestResultProbe",
    "FProbeMessage", "FGameMessage", "FLobbyJoiner", "FLobbyJoin", "FCustomOptionsUpdateLobby", "FLobbyCreateResponse",
    "FLobbyDeck", "FLobbyPlayer", "FGameLobbySpectator", "FLobbyAvailableCustomOptionsValues", "FLobby",
    "FLobbySpectateResponse", "FGqlDeckSpecialAttack", "FLobbySelectDeck", "FLobbyUpdateReady", "FLobbySpectator",
    "FLobbyUpdateSpectatorList", "FLobbyKickSpectator", "FSpectatorEventsLobby", "FLobbyMessage", "FUserRank", "FGqlSa",
    "FGrantedRewardAtomic", "FGrantedRewardBlast", "FGrantedRewardCard", "FGrantedRewardChest", "FGrantedRewardCosmetic",
    "FGrantedRewardCurrency", "FGrantedRewardMintPass", "FGrantedReward", "FDuelCurrentState", "FDuelReplay", "FSuccess",
};

TEST(GameDocuments, LeaveSpectatingDuelIsTheShortestDocument) {
    // Both sides lose their whitespace first, so this compares content only. The layout is pinned
    // separately by the two checks that follow.
    EXPECT_EQ(WithoutWhitespace(DuelLeaveSpectatingDuelGQL::DuelLeaveSpectatingDuelDocument),
              WithoutWhitespace("mutation DuelLeaveSpectatingDuel {\n"
                                "    duelLeaveSpectatingDuel {\n"
                                "        ...FSuccess\n"
                                "    }\n"
                                "}\n"
                                "fragment FSuccess on Success {\n"
                                "    success\n"
                                "}\n"));
    // Layout: a leading line break, one selection per line, four spaces per level.
    EXPECT_EQ(DuelLeaveSpectatingDuelGQL::DuelLeaveSpectatingDuelDocument.substr(0, 36),
              "\nmutation DuelLeaveSpectatingDuel {\n");
    // Eight spaces put the spread two levels deep: inside the operation, then inside its root
    // field.
    EXPECT_NE(DuelLeaveSpectatingDuelGQL::DuelLeaveSpectatingDuelDocument.find("\n        ...FSuccess\n"),
              std::string_view::npos);
}

TEST(GameDocuments, DuelCommandsDefineEveryMessageFragmentOnceInTheGameOrder) {
    // The keys serve only as labels in failure output. All eleven commands are held to the same
    // expectations, down to the number of fragments.
    const std::map<std::string, std::string_view> commands = {
        {"DuelEndTurn", DuelEndTurnGQL::DuelEndTurnDocument},
        {"DuelMulligan", DuelMulliganGQL::DuelMulliganDocument},
        {"DuelPlayCard", DuelPlayCardGQL::DuelPlayCardDocument},
        {"DuelDiscard", DuelDiscardGQL::DuelDiscardDocument},
        {"DuelUseSpecialAttack", DuelUseSpecialAttackGQL::DuelUseSpecialAttackDocument},
        {"DuelSurrender", DuelSurrenderGQL::DuelSurrenderDocument},
        {"DuelSendEmote", DuelSendEmoteGQL::DuelSendEmoteDocument},
        {"DuelPveInitializeAutomaticDuel", DuelPveInitializeAutomaticDuelGQL::DuelPveInitializeAutomaticDuelDocument},
        {"DuelPveSpeedUpAnimations", DuelPveSpeedUpAnimationsGQL::DuelPveSpeedUpAnimationsDocument},
        {"DuelPauseCurrentDuel", DuelPauseCurrentDuelGQL::DuelPauseCurrentDuelDocument},
        {"DuelResumeCurrentDuel", DuelResumeCurrentDuelGQL::DuelResumeCurrentDuelDocument},
    };
    for (const auto& [name, document] : commands) {
        // Adds the command name to any failure in this pass, since the assertions themselves do
        // not say which document they looked at.
        SCOPED_TRACE(name);
        const auto defined = DefinedFragments(document);
        // Changing the set of fragments reachable from a game message changes this number for all
        // the commands at once, and a new fragment also needs its place in GameOrder.
        EXPECT_EQ(defined.size(), 98u);
        // Sorting works on a copy because the original order of the definitions is still needed
        // for the position check.
        auto sorted = defined;
        std::sort(sorted.begin(), sorted.end());
        // After sorting, equal names are neighbours, so adjacent_find reaches the end only when
        // there is no duplicate. The order check cannot show this, because is_sorted accepts equal
        // positions.
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a fragment is defined twice";
        // Definitions appear as a subsequence of the fixed order.
        std::vector<size_t> positions;
        for (const auto& fragment : defined) {
            const auto at = std::find(GameOrder.begin(), GameOrder.end(), fragment);
            // A name outside GameOrder has no usable position. The ASSERT leaves the whole test,
            // so the commands after this one are not checked in that run.
            ASSERT_NE(at, GameOrder.end()) << fragment;
            positions.push_back(static_cast<size_t>(at - GameOrder.begin()));
        }
        // Gaps are fine and steps back are not. FDuelEvent, FSpecialAttackLevel and FCustomOptions
        // give 0, 1, 3 and pass, while FCustomOptions before FSpecialAttackLevel gives 3, 1 and
        // fails.
        EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
        // The lobby state and recovery records are not reached from a game message.
        EXPECT_EQ(std::count(defined.begin(), defined.end(), "FLobby"), 0);
        // These commands answer with game messages, so the plain success record used by
        // DuelLeaveSpectatingDuel must not be pulled in.
        EXPECT_EQ(std::count(defined.begin(), defined.end(), "FSuccess"), 0);
        // A card reached along many paths is defined once and spread wherever it is selected.
        EXPECT_EQ(std::count(defined.begin(), defined.end(), "FCardForDuel"), 1);
        // The counts above look at definitions only. This confirms that the root message fragment
        // is really spread.
        EXPECT_NE(document.find("...FGameMessage"), std::string_view::npos);
    }
}

// GraphQL rejects a document that spreads an undefined fragment and also one that defines a
// fragment it never uses, so the two sets of names have to be equal.
TEST(GameDocuments, EveryDocumentDefinesExactlyWhatItSpreads) {
    const std::vector<std::string_view> documents = {
        DuelEndTurnGQL::DuelEndTurnDocument, DuelGetCurrentStateGQL::DuelGetCurrentStateDocument,
        LobbyCreateGQL::LobbyCreateDocument, LobbyJoinGQL::LobbyJoinDocument,
        LobbySpectateGQL::LobbySpectateDocument, MatchmakingReadyUpGQL::MatchmakingReadyUpDocument};
    for (const auto document : documents) {
        const std::string text(document);
        auto defined = DefinedFragments(document);
        // Equality of vectors depends on order, so the definitions are sorted to line up with
        // SpreadNames. The match also relies on SpreadNames giving a name once, however many times
        // it is spread.
        std::sort(defined.begin(), defined.end());
        EXPECT_EQ(defined, SpreadNames(document)) << text;
    }
}

// The rule is that a fragment is named F plus its schema type, as in FLobbyPlayer on LobbyPlayer.
// FGameLobbySpectator and FCustomOptionsUpdateLobby are the exceptions, and the first keeps apart
// from FLobbySpectator, which is also in GameOrder.
TEST(GameDocuments, SchemaTypesFollowTheRuleWithTheTwoGameExceptions) {
    const std::string lobby(LobbyGetStateGQL::LobbyGetStateDocument);
    // The closing " {" in the search text makes the type name match in full, so a longer type with
    // the same beginning would not pass.
    EXPECT_NE(lobby.find("fragment FGameLobbySpectator on LobbySpectator {"), std::string::npos);
    EXPECT_NE(lobby.find("fragment FLobbyPlayer on LobbyPlayer {"), std::string::npos);
    const std::string messages(DuelEndTurnGQL::DuelEndTurnDocument);
    EXPECT_NE(messages.find("fragment FCustomOptionsUpdateLobby on LobbySelectCustomOptions {"), std::string::npos);
    EXPECT_NE(messages.find("fragment FSADrawOfFate on SADrawOfFate {"), std::string::npos);
    // The schema's misspelling travels as written.
    EXPECT_NE(messages.find("\n    playerUdpatedReady {\n        ...FLobbyUpdateReady\n    }\n"), std::string::npos);
}

TEST(GameDocuments, VariableDeclarations) {
    const std::string create(LobbyCreateGQL::LobbyCreateDocument);
    // LobbyCreateInput has no exclamation mark and is therefore nullable, while PlayCardInput!
    // below is required. In both, the declared $input must also be passed on to the root field.
    EXPECT_NE(create.find("mutation LobbyCreate($input: LobbyCreateInput) {"), std::string::npos);
    EXPECT_NE(create.find("lobbyCreate(input: $input) {"), std::string::npos);
    const std::string play(DuelPlayCardGQL::DuelPlayCardDocument);
    EXPECT_NE(play.find("mutation DuelPlayCard($input: PlayCardInput!) {"), std::string::npos);
    EXPECT_NE(play.find("duelPlayCard(input: $input) {"), std::string::npos);
    const std::string state(DuelGetCurrentStateGQL::DuelGetCurrentStateDocument);
    EXPECT_NE(state.find("query DuelGetCurrentState {\n    duelGetCurrentState {\n"), std::string::npos);
    // With no dollar sign anywhere in the text, the document neither declares nor uses a variable.
    EXPECT_EQ(state.find('$'), std::string::npos);
}

TEST(GameOperations, RequestsWithoutVariablesSendNoVariablesMember) {
    const auto body = ContractJson::WriteRequest(LobbyLeaveGQL::Request());
    const auto json = boost::json::parse(body).as_object();
    // Exactly query and operationName. The member has to be absent altogether, since a "variables"
    // member holding null would make the size 3.
    EXPECT_EQ(json.size(), 2u);
    // Parsing the body undoes the JSON escaping, so the document must come back character for
    // character, line breaks included.
    EXPECT_EQ(std::string(json.at("query").as_string().c_str()), std::string(LobbyLeaveGQL::LobbyLeaveDocument));
    EXPECT_EQ(json.at("operationName").as_string(), "LobbyLeave");
    EXPECT_FALSE(json.contains("variables"));
    // Line breaks inside the query are written as escape sequences, so a raw one could only come
    // from formatting. The search covers the body from the operationName key to its end.
    EXPECT_EQ(body.find('\n', body.find("\"operationName\"")), std::string::npos) << "the body is compact";
}

// The schema lets the input be null, yet the request must still carry the object that was filled
// in.
TEST(GameOperations, NullableLobbyCreateStillSendsItsInput) {
    LobbyCreateGQL::Variables variables;
    variables.Input.Type = VMR::DTO::TcgCommon::LobbyType::FRIENDLY;
    const auto request = LobbyCreateGQL::Request(variables);
    EXPECT_EQ(request.OperationName, "LobbyCreate");
    EXPECT_EQ(request.Query, LobbyCreateGQL::LobbyCreateDocument);
    const auto json = boost::json::parse(ContractJson::WriteRequest(request)).as_object();
    // Parsing and writing again isolates the variables member from the long query text. The enum
    // travels by name, and type is the only member written here.
    EXPECT_EQ(boost::json::serialize(json.at("variables")), R"({"input":{"type":"FRIENDLY"}})");
}

TEST(GameOperations, PlayCardWithoutRuneTargetsWritesEveryFieldAndNullRuneInput) {
    DuelPlayCardGQL::Variables variables;
    variables.Input.CardUuid = "c-1";
    variables.Input.DuelUuid = "d-1";
    // Position starts out empty and needs a value before its coordinates can be set through the
    // arrow.
    variables.Input.Position.emplace();
    variables.Input.Position->X = 2;
    variables.Input.Position->Y = 3;
    const auto body = ContractJson::WriteRequest(DuelPlayCardGQL::Request(variables));
    // The rune input was never set and must appear as an explicit null, not be left out. Searching
    // the raw body also pins the order of the members, which a parsed comparison would not do.
    EXPECT_NE(body.find(R"("variables":{"input":{"cardUuid":"c-1","duelUuid":"d-1","position":{"x":2,"y":3},"runeInput":null}})"),
              std::string::npos)
        << body;

    // The same rule for an input written on its own: with nothing set, both members are still
    // written as null.
    SaWaveInput wave;
    EXPECT_EQ(ContractJson::Write(wave), R"({"direction":null,"targetPosition":null})");
}

TEST(GameOperations, ResponsesReadTheRootField) {
    LobbyLeaveGQL::Response response;
    // The text starts at the root field itself, with no "data" member around it.
    ContractJson::Read(R"({"lobbyLeave":{"success":true}})", response);
    ASSERT_TRUE(response.LobbyLeave);
    EXPECT_TRUE(response.LobbyLeave->Success);

    DuelEndTurnGQL::Response commands;
    ContractJson::Read(R"({"duelEndTurn":[]})", commands);
    // An empty list differs from null: the field is present and holds no messages, so it must test
    // true here, whereas the null lobby state further down must test false.
    ASSERT_TRUE(commands.DuelEndTurn);
    EXPECT_TRUE(commands.DuelEndTurn->empty());

    // A null root field is an empty answer, not a failure.
    LobbyGetStateGQL::Response state;
    ContractJson::Read(R"({"lobbyGetState":null})", state);
    EXPECT_FALSE(state.LobbyGetState);
}

}  // namespace
