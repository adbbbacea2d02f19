/*
 * Checks how game messages travel between JSON text and records, in both directions. The broad
 * test reads a stored stream through the file's helpers, collects the kinds it meets, then follows
 * one initialise step and one spectator message in depth before writing the stream back. The other
 * tests build small texts in place and pin one rule at a time: null against empty, unknown names,
 * malformed text, list entries and exact written output. Log capture has to start before the
 * reading it watches, since the warnings come out while the text is read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "contracts/ContractJson.h"
#include "contracts/common/CommonEnums.h"
#include "contracts/game/GameEnums.h"
#include "contracts/game/GameMessageReader.h"
#include "contracts/LogCapture.h"
#include "contracts/game/records/FBoardCoordinates.h"
#include "contracts/game/records/FCustomOptions.h"
#include "contracts/game/records/FGameMessage.h"
#include "contracts/game/records/FGrantedReward.h"
#include "contracts/game/records/FInitializeStep.h"
#include "contracts/game/records/FLobbyMessage.h"
#include "contracts/game/records/FSADrawOfFate.h"
#include "contracts/game/records/FSpecialAttackAction.h"
#include "contracts/game/records/FSpectatorEventsLobby.h"
#include "contracts/game/records/FSwapTurnAction.h"
#include "contracts/game/records/InAppMailTitleInput.h"
#include "support/TestPaths.h"

namespace {

using namespace VMR::DTO;
using namespace VMR::DTO::TcgGame;
namespace Common = VMR::DTO::TcgCommon;
using VMR::Core::Utils::DateTime;

// The stream is copied whole, and opening is not checked here. A file that cannot be opened gives
// empty text, so the trouble first shows in what the caller makes of that text.
std::string ReadFixture(const std::string& name) {
    std::ifstream file(::VMR::Tests::FixturesDir() + "/contracts/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

using VMR::Tests::LogCapture;

// A failed read is recorded as a test failure together with the reader's reason, but the helper
// still returns, with an empty list. A caller must therefore assert that the list is not empty
// before it takes the first message.
std::vector<FGameMessage> ReadStream() {
    std::string error;
    auto messages = GameMessageReader::ReadMessages(ReadFixture("game_stream.json"), error);
    EXPECT_TRUE(messages) << error;
    return messages ? *messages : std::vector<FGameMessage>{};
}

TEST(GameMessages, FixtureStreamCoversEveryKindAndRoundTrips) {
    // Declared before the stream is read, because the check further down wants no line logged
    // during that reading.
    LogCapture log;
    const auto messages = ReadStream();
    ASSERT_FALSE(messages.empty());

    // Sets keep one entry per kind however often the stream repeats it, so their sizes count
    // distinct kinds and not messages.
    std::set<MessageTypes> types;
    std::set<Common::ActionTypes> actions;
    std::set<Common::SpecialAttack> blasts;
    // These point into the message list itself. They stay valid because the list is const and
    // outlives them, and if several messages match, the last one wins.
    const FInitializeStep* initialize = nullptr;
    const FSpectatorEventsLobby* spectator = nullptr;
    for (const auto& message : messages) {
        types.insert(message.Type);
        if (message.Actions)
            for (const auto& action : *message.Actions) {
                actions.insert(action.Type);
                // The payload is optional, so an action that carries none adds nothing to the set.
                if (action.SpecialAttack) blasts.insert(action.SpecialAttack->Name);
            }
        if (message.Step && message.Step->Initialize) initialize = &*message.Step->Initialize;
        if (message.Lobby && message.Lobby->SpectatorEvents) spectator = &*message.Lobby->SpectatorEvents;
    }
    EXPECT_EQ(types.size(), 5u);
    // The number belongs to the fixture as much as to the code. If the stream gains an action of a
    // new type, this count has to move with it.
    EXPECT_EQ(actions.size(), 36u);
    EXPECT_EQ(blasts.count(Common::SpecialAttack::SA_DRAW_OF_FATE), 1u);
    EXPECT_EQ(blasts.count(Common::SpecialAttack::SA_GRAVITATIONAL_WAVE), 1u);
    EXPECT_FALSE(types.count(MessageTypes::Unknown));
    // The streamed text is evaluated only when the expectation fails, so the first line is never
    // asked of an empty log.
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front().second;

    // A full initialise step: both players with their blasts, custom options, time line.
    ASSERT_NE(initialize, nullptr);
    // The parts are optional and are dereferenced below, so a missing one must end the test here
    // and not merely be reported.
    ASSERT_TRUE(initialize->Player && initialize->Opponent && initialize->TimeLine && initialize->CustomOptions);
    EXPECT_EQ(initialize->Player->ProfileId, "prf-7f3a21");
    ASSERT_TRUE(initialize->Player->SpecialAttackLevels);
    EXPECT_FALSE(initialize->Player->SpecialAttackLevels->empty());
    EXPECT_EQ(initialize->TurnToAllowSurrender, 3);
    ASSERT_TRUE(initialize->TimeLine->MulliganStartAt && initialize->TimeLine->MulliganEndAt);
    EXPECT_EQ(*initialize->TimeLine->MulliganEndAt - *initialize->TimeLine->MulliganStartAt, std::chrono::seconds(30));

    // The spectator lobby message's events text embeds messages, read like any other.
    ASSERT_NE(spectator, nullptr);
    ASSERT_TRUE(spectator->DuelEvents);
    ASSERT_EQ(spectator->DuelEvents->size(), 2u);
    std::string error;
    // The events field is itself JSON text held in a string, so it needs a second pass through the
    // reader. The outer read only delivers the string.
    const auto embedded = GameMessageReader::ReadMessages(*spectator->DuelEvents->front().Events, error);
    ASSERT_TRUE(embedded) << error;
    ASSERT_EQ(embedded->size(), 4u);
    // The embedded copy of the first message must equal the one read from the stream, which shows
    // that both routes fill a record alike.
    EXPECT_EQ(embedded->front(), messages.front());

    // Writing and reading back gives equal values.
    const auto written = ContractJson::Write(messages);
    std::vector<FGameMessage> again;
    ContractJson::Read(written, again);
    EXPECT_EQ(again, messages);
    // The second writing is compared as text as well, so a difference in member order or number
    // format would show even where the values compare equal.
    EXPECT_EQ(ContractJson::Write(again), written);
}

TEST(GameMessages, NullsStayApartFromEmptyValues) {
    FGameMessage message;
    // Here the string and the list are present but empty, so both optionals must be set, while the
    // member left out of the text stays unset.
    ContractJson::Read(R"({"type":"ACTION","duelUuid":"","numbering":4,"actions":[]})", message);
    ASSERT_TRUE(message.DuelUuid);
    EXPECT_EQ(*message.DuelUuid, "");
    ASSERT_TRUE(message.Actions);
    EXPECT_TRUE(message.Actions->empty());
    EXPECT_FALSE(message.ExecuteAt);

    // A fresh record, so that nothing from the first read can pass for a result of this one. The
    // number is a plain field and cannot be absent, so null leaves it at 0.
    FGameMessage nulls;
    ContractJson::Read(R"({"type":"ACTION","duelUuid":null,"numbering":null,"actions":null,"executeAt":null})", nulls);
    EXPECT_FALSE(nulls.DuelUuid);
    EXPECT_FALSE(nulls.Actions);
    EXPECT_EQ(nulls.Numbering, 0);

    // An absent plain date-time is the zero instant; unknown members are ignored.
    FSwapTurnAction swap;
    ContractJson::Read(R"({"turnNumber":3,"somethingNew":{"a":1}})", swap);
    EXPECT_EQ(swap.TurnEndAt, DateTime{});
    EXPECT_EQ(swap.TurnNumber, 3);

    // Writing is compact and follows the record's field order, with no spaces and no line breaks.
    EXPECT_EQ(ContractJson::Write(FBoardCoordinates{1, 2}), R"({"x":1,"y":2})");
    FLobbyMessage ready;
    // The member name has to match letter for letter as it is spelled here. Since unknown members
    // are ignored, another spelling would raise no error and simply leave the optional unset.
    ContractJson::Read(R"({"type":"PLAYER_UPDATED_READY","playerUdpatedReady":{"playerProfileId":"p","ready":true}})", ready);
    ASSERT_TRUE(ready.PlayerUdpatedReady);
    EXPECT_TRUE(ready.PlayerUdpatedReady->Ready);
}

TEST(GameMessages, OptionalValuesOfBlastPayloadsMayBeEmpty) {
    FSpecialAttackAction wave;
    // An empty object is still a payload: the outer optional is set and both values inside it are
    // unset.
    ContractJson::Read(R"({"name":"SA_GRAVITATIONAL_WAVE","wave":{}})", wave);
    ASSERT_TRUE(wave.Wave);
    EXPECT_FALSE(wave.Wave->TargetPosition);
    EXPECT_FALSE(wave.Wave->Direction);

    FSADrawOfFate fate;
    ContractJson::Read(R"({"element":null,"success":null,"cards":[]})", fate);
    EXPECT_FALSE(fate.Element);
    EXPECT_FALSE(fate.Success);
    ASSERT_TRUE(fate.Cards);
    EXPECT_TRUE(fate.Cards->empty());

    FCustomOptions options;
    ContractJson::Read(R"({"hostStarts":false})", options);
    // Two checks are needed for an optional flag. The first asks whether a value was given, the
    // second what it is, and a given false must not be taken for an absent one.
    ASSERT_TRUE(options.HostStarts);
    EXPECT_FALSE(*options.HostStarts);
}

// Seven messages go in and seven must come out with their numbers, even though most hold something
// the reader does not know. Dropping a whole message would leave a gap in the numbering.
TEST(GameMessages, UnknownMembersNeverStallTheOrderedStream) {
    LogCapture log;
    std::string error;
    const auto messages = GameMessageReader::ReadMessages(R"([
        {"type":"HOLOGRAM","duelUuid":"d","numbering":7,"actions":[{"type":"ATTACK"}]},
        {"type":"ACTION","duelUuid":"d","numbering":8,"actions":[
            {"type":"TELEPORT","initiatorProfileId":"a"},
            {"type":"SWAP_TURN","swapTurn":{"turnNumber":2}}]},
        {"type":"PROBE","numbering":9,"probe":{"type":"ECHO"}},
        {"type":"STEP","numbering":10,"step":{"type":"INTERMISSION"}},
        {"type":9,"numbering":11,"probe":{"type":0}},
        {"type":"-1","numbering":12},
        {"type":3,"numbering":13,"step":{"type":"END"}}
    ])", error);
    ASSERT_TRUE(messages) << error;
    ASSERT_EQ(messages->size(), 7u);

    const auto& unknown = (*messages)[0];
    EXPECT_EQ(unknown.Type, MessageTypes::Unknown);
    EXPECT_EQ(unknown.Numbering, 7);
    EXPECT_EQ(unknown.DuelUuid, "d");
    EXPECT_FALSE(unknown.Actions) << "a message of unknown type delivers nothing but its number";

    // Inside a message the rule differs: the action of unknown type is removed and its neighbour
    // stays, so two actions in the text become one in the record.
    const auto& actions = *(*messages)[1].Actions;
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].Type, Common::ActionTypes::SWAP_TURN);

    // The unknown state is never a real member: an unknown probe is no ping answer.
    EXPECT_NE((*messages)[2].Probe->Type, ProbeTypes::PING);
    EXPECT_EQ((*messages)[2].Probe->Type, ProbeTypes::Unknown);
    EXPECT_EQ((*messages)[3].Step->Type, StepTypes::Unknown);

    // A number that names no member is unknown too; one that names a member reads as it.
    EXPECT_EQ((*messages)[4].Type, MessageTypes::Unknown);
    // This message carries a probe in its text, yet the unknown outer type means that it is not
    // delivered.
    EXPECT_FALSE((*messages)[4].Probe);
    EXPECT_EQ((*messages)[4].Numbering, 11);
    EXPECT_EQ((*messages)[5].Type, MessageTypes::Unknown);
    EXPECT_EQ((*messages)[6].Type, MessageTypes::STEP);

    // One warning each for HOLOGRAM, TELEPORT, ECHO, INTERMISSION, 9 and "-1" makes six. What lies
    // inside a message of unknown type adds none of its own.
    ASSERT_EQ(log.Lines.size(), 6u);
    EXPECT_EQ(log.Lines[0].first, VMR::Platform::LogLevel::Warning);
    EXPECT_EQ(log.Lines[0].second.rfind("Contracts | ", 0), 0u) << log.Lines[0].second;
    EXPECT_NE(log.Lines[0].second.find("HOLOGRAM"), std::string::npos);
}

TEST(GameMessages, MalformedTextFailsWithAReason) {
    // In order: no text, a cut-off object, a word where a number belongs, a list where an object
    // belongs, a list in place of the message, and a fraction as a type.
    const std::vector<std::string> cases = {
        "", "{", R"({"type":"STEP","numbering":"seven"})", R"({"type":"STEP","step":[]})", "[1]", R"({"type":5.5})",
    };
    for (const auto& text : cases) {
        // Declared inside the loop, so that a reason left by one case cannot satisfy the check of
        // the next.
        std::string error;
        EXPECT_FALSE(GameMessageReader::ReadMessage(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    EXPECT_FALSE(GameMessageReader::ReadMessages(R"({"type":"STEP"})", error)) << "an object is not a list";
}

TEST(GameMessages, ListsSkipNullEntriesAndNameAFailingEntryByItsPlace) {
    std::string error;
    // Members in reverse table order, the record's last field first: each still finds its field.
    const auto messages = GameMessageReader::ReadMessages(R"([null,
        {"actions":[{"swapTurn":{"turnNumber":4},"initiatorProfileId":"p","type":"SWAP_TURN"}],
         "executeAt":"2026-12-20T10:01:02.5Z","numbering":3,"duelUuid":"d","type":"ACTION"},
        null])",
                                                          error);
    ASSERT_TRUE(messages) << error;
    // Three entries went in, two of them null, and the nulls leave no blank record behind.
    ASSERT_EQ(messages->size(), 1u);
    const auto& message = messages->front();
    EXPECT_EQ(message.Type, MessageTypes::ACTION);
    EXPECT_EQ(message.DuelUuid, "d");
    EXPECT_EQ(message.Numbering, 3);
    EXPECT_TRUE(message.ExecuteAt);
    ASSERT_TRUE(message.Actions && message.Actions->size() == 1u);
    EXPECT_EQ(message.Actions->front().InitiatorProfileId, "p");
    ASSERT_TRUE(message.Actions->front().SwapTurn);
    EXPECT_EQ(message.Actions->front().SwapTurn->TurnNumber, 4);

    // The place counts the null entries before it.
    EXPECT_FALSE(GameMessageReader::ReadMessages(R"([null,{"type":"STEP"},{"type":"STEP","numbering":"x"}])", error));
    // The null has place 0, the good message place 1 and the failing one place 2. Counting only
    // the records kept so far would have named place 1.
    EXPECT_NE(error.find("Path '[2].numbering'"), std::string::npos) << error;

    // The error string still holds the text of the failure above, so success is judged by the
    // result and not by an empty reason.
    const auto nothing = GameMessageReader::ReadMessages("null", error);
    ASSERT_TRUE(nothing) << "a null document is an empty list, as for any list";
    EXPECT_TRUE(nothing->empty());
}

TEST(GameMessages, GameRewardsReadAsJsonKeepEveryField) {
    FGrantedReward reward;
    reward.Type = Common::RewardType::CHESTS;
    reward.ChestPayload.emplace();
    reward.ChestPayload->Name = "GOLD_CHEST";
    reward.ChestPayload->Uuids = std::vector<std::string>{"u1", "u2"};
    reward.ChestPayload->Count = 2;
    const auto text = ContractJson::Write(reward);
    // Payloads that are not set are written as null and not left out, down to the inner thumbnail,
    // so the text shows the record's whole shape and order.
    EXPECT_EQ(text,
              R"({"type":"CHESTS","atomicPayload":null,"blastPayload":null,"cardPayload":null,)"
              R"("chestPayload":{"name":"GOLD_CHEST","uuids":["u1","u2"],"count":2,"forcedThumbnail":null},)"
              R"("cosmeticPayload":null,"currencyPayload":null,"mintPassPayload":null})");
    FGrantedReward back;
    ContractJson::Read(text, back);
    EXPECT_EQ(back, reward);
}

TEST(GameInputs, MailLanguageCodesKeepTheirCapitals) {
    InAppMailTitleInput title;
    // One language is enough: the other eight show that unset titles are still written, and under
    // capital names.
    title.EN = "Hello";
    const auto text = ContractJson::Write(title);
    EXPECT_EQ(text, R"({"CN":null,"DE":null,"EN":"Hello","ES":null,"FR":null,"IT":null,"JP":null,"KR":null,"PT":null})");
}

}  // namespace
