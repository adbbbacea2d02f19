/*
 * Runs the duel, lobby and queue calls against a scripted GraphQL endpoint and checks both what
 * they return and what they send. A test sets the answer for an operation by name, awaits the
 * client call, then reads the response or the variables of the last request. The queue service
 * sits on top of the duel service and turns its responses into a text for the player, a log line
 * and an in-queue flag. That flag and the queue kind outlive a single call, so the order of calls
 * within a test matters. A response carries a status and data separately, and many cases here turn
 * on the two disagreeing.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DuelTestSupport.h"
#include "duel/client/DuelNetService.h"
#include "duel/client/models/protocol/entities/DuelCustomOptions.h"
#include "matchmaking/LobbyNetService.h"
#include "matchmaking/QueueService.h"
#include "net/NetworkTestSupport.h"
#include "standin/GraphQLEndpoint.h"
#include "platform/loop/Clock.h"
#include "shell/localization/LocalizationService.h"
#include "shell/localization/ParseCustomTagService.h"
#include "support/WrittenTexts.h"

using namespace VMR;
using namespace VMR::Tests::NetworkTesting;
using Core::Scenes::Transition::Lobby::LobbyNetService;
using Core::Services::Duel::DuelNetService;
using Core::Services::Duel::DuelRole;
using Core::Services::Matchmaking::QueueService;

namespace {

std::string GraphQLEndpointErrors(const std::vector<std::string>& codes) { return Standin::GraphQLEndpoint::ErrorsDocument(codes); }

// Two codes have a text, so every other code in the tests has to take the fallback wording. The
// {0} is filled with the time at which the ban ends.
const std::string QUEUE_TEXTS = R"({"error/MATCHMAKING_BANNED": "Banned until {0}", "error/DECK_INVALID": "Your deck cannot play"})";

// The members from Duels to Queue are built in declaration order: the localization is made from
// the texts and the tag parser, and the queue from Duels and the localization. Moving one above
// what it is built from would hand over an object that does not exist yet.
class DuelNetServicesTest : public NetworkFixture {
protected:
    DuelNetServicesTest() {
        // The language has to be loaded before a queue test runs, since the expected refusals are
        // the English texts from QUEUE_TEXTS.
        auto load = _localization.ChangeLanguageAsync(DTO::TcgCommon::LanguageCode::EN_EN);
        EXPECT_TRUE(Finish(load, 200));
    }
    // The clock is static and one test replaces it. Resetting it here, not at the end of that
    // test, keeps it from leaking into the next one even when an assertion stops the test early.
    ~DuelNetServicesTest() override { Platform::SystemClock::Set(nullptr); }

    // Answers the ranked queue alone; an event entry goes to another operation. The answer stays
    // until the next one replaces it, which lets the leaving test join twice on a single accepted
    // answer.
    void AnswerEntry(const std::string& document) { _standin.Game().Answer("MatchmakingEnterRankedQueue", document); }

    DuelNetService Duels{*_network};
    LobbyNetService Lobbies{*_network};
    Tests::WrittenTexts _texts{_data.Path(), QUEUE_TEXTS};
    Core::Services::Localization::ParseCustomTagService _parse;
    Core::Services::Localization::LocalizationService _localization{_texts, _persistance, _parse};
    QueueService Queue{Duels, _localization};
};

// Wraps the entries as data.duelGetCurrentState.duelEvents. With no entries the list is present
// but empty, which is a different answer from the null record tested beside it.
std::string StateWith(const boost::json::array& entries) {
    return boost::json::serialize(boost::json::object{{"data", {{"duelGetCurrentState", {{"duelEvents", entries}}}}}});
}

}  // namespace

TEST_F(DuelNetServicesTest, TheCurrentStateKeepsEveryPlayerWhoseStreamParses) {
    // The stream travels as a string that itself contains JSON, not as a nested array, so it is
    // parsed separately for each player. One player's text can therefore fail while the others are
    // kept.
    const std::string stream = R"([{"type":"STEP","numbering":1,"duelUuid":"d-1","step":{"type":"INIT","initialize":{"duelUuid":"d-1"}}}])";
    struct Case {
        const char* Name;
        std::string Answer;
        std::vector<std::string> Players;
        DuelRole Role;
    };
    // The role follows the players that survive, not the entries sent. Two parsed streams make a
    // spectator, while the last case sends three entries, loses "{oops" and the blank id, and is a
    // player again with p-3 alone.
    const std::vector<Case> cases = {
        {"an empty list", StateWith({}), {}, DuelRole::Player},
        {"no record", R"({"data":{"duelGetCurrentState":null}})", {}, DuelRole::Player},
        {"one player", StateWith({{{"playerProfileId", "p-1"}, {"events", stream}}}), {"p-1"}, DuelRole::Player},
        {"two players",
         StateWith({{{"playerProfileId", "p-1"}, {"events", stream}}, {{"playerProfileId", "p-2"}, {"events", stream}}}),
         {"p-1", "p-2"}, DuelRole::Spectator},
        {"a stream that is no list, a blank id",
         StateWith({{{"playerProfileId", "p-1"}, {"events", "{oops"}}, {{"playerProfileId", " "}, {"events", stream}},
                    {{"playerProfileId", "p-3"}, {"events", stream}}}),
         {"p-3"}, DuelRole::Player},
    };
    for (const auto& c : cases) {
        _standin.Game().Answer("DuelGetCurrentState", c.Answer);
        const auto response = Await(Duels.GetGameStateAsync({}));
        // Stops the test on failure, because the lines below read through Data(). A null record
        // counts as a success here: it gives a state without players, which reports itself as not
        // valid.
        ASSERT_TRUE(response.IsSuccess()) << c.Name;
        std::vector<std::string> players;
        for (const auto& [id, data] : response.Data()->Players()) players.push_back(id);
        EXPECT_EQ(players, c.Players) << c.Name;
        EXPECT_EQ(response.Data()->IsValid(), !c.Players.empty()) << c.Name;
        // The role is compared just where a player is left; for an empty state the value in the
        // table is a filler.
        if (!c.Players.empty()) {
            EXPECT_EQ(response.Data()->Role(), c.Role) << c.Name;
        }
    }
    // An error answer differs from an empty state: the status is Failure and there is no data at
    // all.
    _standin.Game().AnswerErrors("DuelGetCurrentState", {"INTERNAL"});
    const auto failed = Await(Duels.GetGameStateAsync({}));
    EXPECT_EQ(failed.Status(), NetworkResponseStatus::Failure);
    EXPECT_FALSE(failed.Data().has_value());
}

// Data true means the player is out of the queue, whatever the status says. A caller that looks at
// the status alone would treat "not in the queue" like any other failure.
TEST_F(DuelNetServicesTest, ALeaveRefusedAsNotInTheQueueKeepsItsFailureWithDataTrue) {
    struct Case {
        const char* Name;
        std::string Answer;
        NetworkResponseStatus Status;
        bool Data;
    };
    // The code is recognised in both spellings and also when it comes second in the list. The last
    // case is the reverse of the first: the request itself succeeded, but the server said no, so
    // the status is Success and the data false.
    const std::vector<Case> cases = {
        {"upper case with underscores", GraphQLEndpointErrors({"PLAYER_IS_NOT_IN_QUEUE"}), NetworkResponseStatus::Failure, true},
        {"the dashed form", GraphQLEndpointErrors({"other", "player-is-not-in-queue"}), NetworkResponseStatus::Failure, true},
        {"another error", GraphQLEndpointErrors({"QUEUE_CLOSED"}), NetworkResponseStatus::Failure, false},
        {"no error list", R"({"data":null})", NetworkResponseStatus::Failure, false},
        {"success false", R"({"data":{"matchmakingLeaveQueue":{"success":false}}})", NetworkResponseStatus::Success, false},
    };
    for (const auto& c : cases) {
        _standin.Game().Answer("MatchmakingLeaveQueue", c.Answer);
        const auto response = Await(Duels.LeaveQueueAsync({}));
        EXPECT_EQ(response.Status(), c.Status) << c.Name;
        EXPECT_EQ(response.Data(), c.Data) << c.Name;
    }
}

TEST_F(DuelNetServicesTest, TheDuelStartsSendTheirDeck) {
    _standin.Game().Answer("DuelPvPAiInitializeDuel", R"({"data":{"duelPvPAiInitializeDuel":{"success":true}}})");
    // A null record is an answered request without a confirmation, so the raid start below reads
    // as status Success with data false.
    _standin.Game().Answer("DuelPveInitializeDuel", R"({"data":{"duelPveInitializeDuel":null}})");
    const auto ai = Await(Duels.StartAIDuelAsync("deck-1", {}));
    EXPECT_TRUE(ai.IsSuccess() && ai.Data());
    const auto raid = Await(Duels.StartRaidDuelAsync("deck-2", {}));
    EXPECT_EQ(raid.Status(), NetworkResponseStatus::Success);
    EXPECT_FALSE(raid.Data());
    // The variables are compared as text, so an extra field or another key order would fail as
    // well. The raid start has to add its mode; the AI start sends the deck and nothing else.
    EXPECT_EQ(boost::json::serialize(_standin.Game().Last("DuelPvPAiInitializeDuel")->Variables), R"({"input":{"deckUuid":"deck-1"}})");
    EXPECT_EQ(boost::json::serialize(_standin.Game().Last("DuelPveInitializeDuel")->Variables),
              R"({"input":{"deckUuid":"deck-2","mode":"RAID"}})");
}

TEST_F(DuelNetServicesTest, AQueueEntryIsRefusedLocallyOrWithTheTextOfTheFirstError) {
    // One hour ahead of UTC.
    Platform::SystemClock::Set(std::make_shared<Platform::ManualSystemClock>(std::chrono::system_clock::now(), std::chrono::hours(1)));
    struct Case {
        const char* Name;
        std::string Answer;
        std::optional<std::string> Text;
    };
    // The accepted case has to stay last, because it leaves the service in the queue and a further
    // join would be refused without a request. The ban ends at 13:05 UTC, which the clock one hour
    // ahead turns into 14:05, written day first. Of two errors the first one gives the text. A
    // code without a text becomes a sentence: "queue-is-closed" loses its dashes and gets a
    // capital, and "x" shows that a single letter survives this.
    const std::vector<Case> cases = {
        {"a ban", R"({"errors":[{"message":"MATCHMAKING_BANNED","extensions":{"matchmakingBanUnlockAt":"2025-03-09T13:05:00Z"}}]})",
         "Banned until 09/03/2025 14:05"},
        {"two errors", GraphQLEndpointErrors({"DECK_INVALID", "MATCHMAKING_BANNED"}), "Your deck cannot play"},
        {"a code without a text", GraphQLEndpointErrors({"queue-is-closed"}), "Queue is closed"},
        {"a one-letter code", GraphQLEndpointErrors({"x"}), "X"},
        {"success false without an error", R"({"data":{"matchmakingEnterRankedQueue":{"success":false}}})",
         "Could not enter the queue."},
        {"accepted", R"({"data":{"matchmakingEnterRankedQueue":{"success":true}}})", std::nullopt},
    };
    for (const auto& c : cases) {
        AnswerEntry(c.Answer);
        // The returned text is the reason for a refusal, so no value means the player was
        // accepted. The flag checked next has to agree with it.
        EXPECT_EQ(Await(Queue.JoinAsync("deck-1", true, {})), c.Text) << c.Name;
        EXPECT_EQ(Queue.IsInQueue(), !c.Text.has_value()) << c.Name;
    }
    // The log carries the readable wording, not the raw code with its dashes.
    EXPECT_EQ(Lines("Error Queue is closed occured when entering queue."), 1u);
    // In the queue now: a second entry, of the other kind too, sends nothing.
    const auto sent = _standin.Game().Count();
    EXPECT_EQ(Await(Queue.JoinAsync("deck-1", false, {})), "Already in queue!");
    // Drops the in-queue state, so that the blank deck is refused for its own reason and not
    // because the player is already queued.
    Queue.Clear();
    EXPECT_EQ(Await(Queue.JoinAsync("  ", false, {})), "Given deck uuid is null or empty!");
    EXPECT_EQ(_standin.Game().Count(), sent);
    // Both refused calls asked for the event queue, yet the kind is still ranked. A local refusal
    // leaves it alone, and so does Clear.
    EXPECT_TRUE(Queue.IsRanked());
}

// Contrast with the local refusals above: once a request goes out, the kind is set even if the
// server says no. The two attempts ask for different kinds, so the second has to flip the value
// the first one left.
TEST_F(DuelNetServicesTest, AFailedAttemptStillSetsTheQueueKind) {
    _standin.Game().Answer("MatchmakingEnterEventQueue", R"({"data":{"matchmakingEnterEventQueue":{"success":false}}})");
    EXPECT_TRUE(Await(Queue.JoinAsync("deck-1", false, {})).has_value());
    EXPECT_FALSE(Queue.IsRanked());
    AnswerEntry(GraphQLEndpointErrors({"DECK_INVALID"}));
    EXPECT_TRUE(Await(Queue.JoinAsync("deck-1", true, {})).has_value());
    EXPECT_TRUE(Queue.IsRanked());
}

TEST_F(DuelNetServicesTest, LeavingTheQueueCountsAnAcceptedLeaveAndOneTheServerSaysIsNotNeeded) {
    // Without a queue to leave, the call returns false, logs a line and sends nothing.
    EXPECT_FALSE(Await(Queue.LeaveAsync({})));
    EXPECT_EQ(Lines("Not in queue!"), 1u);
    EXPECT_EQ(_standin.Game().Count("MatchmakingLeaveQueue"), 0u);
    AnswerEntry(R"({"data":{"matchmakingEnterRankedQueue":{"success":true}}})");
    struct Case {
        const char* Name;
        std::string Answer;
        bool Left;
        const char* Line;
    };
    // Left is both the expected result and the opposite of the flag afterwards. Line is null where
    // no message is checked.
    const std::vector<Case> cases = {
        // The server no longer holds the player in a queue: keeping the flag would make a reconnection
        // enter the queue the player quit.
        {"not in the queue", GraphQLEndpointErrors({"PLAYER_IS_NOT_IN_QUEUE"}), true, nullptr},
        {"a failure", GraphQLEndpointErrors({"QUEUE_CLOSED"}), false, "Leave queue request failed!"},
        {"refused", R"({"data":{"matchmakingLeaveQueue":{"success":false}}})", false, "Server refused queue leave!"},
        {"accepted", R"({"data":{"matchmakingLeaveQueue":{"success":true}}})", true, nullptr},
    };
    for (const auto& c : cases) {
        // A successful leave clears the flag, so the next case has to join again, while a failed
        // one keeps the player queued. The loop therefore joins before the first and second cases
        // and again before the last, but not before "refused".
        if (!Queue.IsInQueue()) {
            ASSERT_FALSE(Await(Queue.JoinAsync("deck-1", true, {})).has_value()) << c.Name;
        }
        _standin.Game().Answer("MatchmakingLeaveQueue", c.Answer);
        EXPECT_EQ(Await(Queue.LeaveAsync({})), c.Left) << c.Name;
        EXPECT_EQ(Queue.IsInQueue(), !c.Left) << c.Name;
        if (c.Line) {
            EXPECT_EQ(Lines(c.Line), 1u) << c.Name;
        }
    }
    // Still the one line from the start of the test, which shows that each case really reached the
    // server and was not turned away locally.
    EXPECT_EQ(Lines("Not in queue!"), 1u);
}

TEST_F(DuelNetServicesTest, LobbyCodesLoseTheirDashesAndMissingRecordsReadAsNoData) {
    _standin.Game().Answer("LobbyJoin", R"({"data":{"lobbyJoin":{"type":"FRIENDLY","code":"123456"}}})");
    _standin.Game().Answer("LobbySpectate", R"({"data":{"lobbySpectate":null}})");
    _standin.Game().Answer("LobbyCreate", R"({"data":{"lobbyCreate":null}})");
    _standin.Game().Answer("LobbyLeave", R"({"data":{"lobbyLeave":null}})");
    // The dashes go wherever they stand: "123-456" and "12-34-56" both arrive as 123456.
    for (const char* code : {"123-456", "12-34-56"}) {
        const auto joined = Await(Lobbies.JoinLobbyAsync(code, {}));
        EXPECT_TRUE(joined.IsSuccess()) << code;
        EXPECT_EQ(boost::json::serialize(_standin.Game().Last("LobbyJoin")->Variables), R"({"input":{"code":"123456"}})") << code;
    }
    // An empty code is not refused locally. The request goes out with "", as the recorded
    // variables show, and the missing record is what makes it fail.
    EXPECT_FALSE(Await(Lobbies.SpectateLobbyAsync("", {})).IsSuccess());
    EXPECT_EQ(boost::json::serialize(_standin.Game().Last("LobbySpectate")->Variables), R"({"input":{"code":""}})");
    const auto created = Await(Lobbies.CreateLobbyAsync({}));
    // The status tells that the request was answered, while IsSuccess also wants a record. Null
    // therefore gives Success and IsSuccess false at the same time.
    EXPECT_EQ(created.Status(), NetworkResponseStatus::Success);
    EXPECT_FALSE(created.IsSuccess());
    EXPECT_EQ(boost::json::serialize(_standin.Game().Last("LobbyCreate")->Variables), R"({"input":{"type":"FRIENDLY"}})");
    const auto left = Await(Lobbies.LeaveLobbyAsync({}));
    EXPECT_EQ(left.Status(), NetworkResponseStatus::Success);
    EXPECT_FALSE(left.Data());
}

TEST_F(DuelNetServicesTest, LobbySettingsSendTheirInputs) {
    for (const char* operation : {"LobbyKickSpectator", "LobbyBanSpectator", "LobbySelectDeck", "LobbyUpdateReady", "LobbySelectCustomOptions"}) {
        std::string field(operation);
        // The answer's field is the operation name with a small first letter, so LobbyUpdateReady
        // answers under lobbyUpdateReady. The arithmetic holds for a capital ASCII letter, which
        // each name in the list starts with.
        field[0] = static_cast<char>(field[0] - 'A' + 'a');
        _standin.Game().Answer(operation, R"({"data":{")" + field + R"(":{"success":true}}})");
    }
    // The arguments go by position. The two values read back at the end are the second (30, the
    // turn limit) and the last (1100, the maximum power), so a shift in their order would show.
    const Core::Services::Duel::Models::Protocol::Entities::DuelCustomOptions options(std::nullopt, 30, 9000, 800, 400, 1100);
    EXPECT_TRUE(Await(Lobbies.KickSpectatorAsync("p-9", {})).Data());
    EXPECT_TRUE(Await(Lobbies.BanSpectatorAsync("p-8", {})).Data());
    EXPECT_TRUE(Await(Lobbies.SelectDeckAsync("deck-3", {})).Data());
    EXPECT_TRUE(Await(Lobbies.SetReadyAsync(true, {})).Data());
    EXPECT_TRUE(Await(Lobbies.SetCustomOptionsAsync(options, {})).Data());
    // Takes off the outer "input" object that wraps the variables of these requests.
    const auto input = [&](const char* operation) { return boost::json::serialize(_standin.Game().Last(operation)->Variables.as_object().at("input")); };
    // Kick and ban send the same kind of id under different keys, so one request cannot stand in
    // for the other.
    EXPECT_EQ(input("LobbyKickSpectator"), R"({"userProfileIdToKick":"p-9"})");
    EXPECT_EQ(input("LobbyBanSpectator"), R"({"userProfileIdToBan":"p-8"})");
    EXPECT_EQ(input("LobbySelectDeck"), R"({"deckUuid":"deck-3"})");
    EXPECT_EQ(input("LobbyUpdateReady"), R"({"ready":true})");
    const auto custom = _standin.Game().Last("LobbySelectCustomOptions")->Variables.as_object().at("input").as_object();
    // as_int64 also checks the kind of the value: a limit sent as a string or a fraction would not
    // pass.
    EXPECT_EQ(custom.at("turnTimeLimit").as_int64(), 30);
    EXPECT_EQ(custom.at("maximumPlayablePower").as_int64(), 1100);
}
