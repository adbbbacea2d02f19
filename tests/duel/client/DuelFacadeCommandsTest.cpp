#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DuelFacadeFixture.h"
#include "duel/hud/runeinput/PlayRuneInputModel.h"
#include "duel/scene/models/PlayCardModel.h"
#include "utils/JSON.h"

using namespace VMR;
using namespace VMR::Tests::DuelTesting;
using namespace DTO::TcgGame;
using Coordinates = DuelFacade::Coordinates;
using RuneChoice = DuelFacade::RuneChoice;
using DTO::TcgCommon::BoardDirection;
using DTO::TcgCommon::CardElement;

namespace {

// Starts from a successful probe and turns its result over. The kind has to be REQUEST_RESULT,
// since RequestResult is written through without a check.
FGameMessage FailedProbe() {
    auto probe = Probe(0, ProbeTypes::REQUEST_RESULT);
    probe.Probe->RequestResult->Success = false;
    return probe;
}

// The transport writes an absent member as null: both read as "not sent" to the server.
boost::json::value WithoutNulls(const boost::json::value& value) {
    // Drops null members at every depth but keeps objects that end up empty:
    // {"a":null,"b":{"c":null}} becomes {"b":{}}. An empty object that was sent thus still differs
    // from one that was not.
    if (const auto* object = value.if_object()) {
        boost::json::object kept;
        for (const auto& [key, member] : *object)
            if (!member.is_null()) kept[key] = WithoutNulls(member);
        return kept;
    }
    // Null items of an array stay, since removing them would shift the positions of the others;
    // only the objects inside are cleaned.
    if (const auto* array = value.if_array()) {
        boost::json::array kept;
        for (const auto& item : *array) kept.push_back(WithoutNulls(item));
        return kept;
    }
    return value;
}

// A reply document whose field holds these messages.
std::string Reply(const std::string& operation, const std::vector<FGameMessage>& messages) {
    // The operation name with a small first letter, as in duelEndTurn for DuelEndTurn. The name
    // must not be empty and must start with an ASCII capital.
    std::string field = operation;
    field[0] = static_cast<char>(field[0] - 'A' + 'a');
    std::string list;
    for (const auto& message : messages) {
        std::string json;
        EXPECT_TRUE(Core::Utils::JSON::TrySerialize(message, json));
        // The comma goes in front of each message but the first. With no messages the list stays
        // empty and the field holds [], which is a valid reply without messages.
        list += (list.empty() ? "" : ",") + json;
    }
    return R"({"data":{")" + field + R"(":[)" + list + "]}}";
}

class DuelFacadeCommandsTest : public DuelFacadeFixture {
protected:
    // Every command of the table is answered with one successful probe.
    void AnswerAll() {
        for (const char* operation : {"DuelMulligan", "DuelPlayCard", "DuelDiscard", "DuelEndTurn", "DuelUseSpecialAttack",
                                      "DuelSendEmote", "DuelSurrender", "DuelPauseCurrentDuel", "DuelResumeCurrentDuel"})
            _standin.Game().Answer(operation, Reply(operation, {Probe(0, ProbeTypes::REQUEST_RESULT)}));
    }
    // Counts over the whole log of the test, so the expected numbers in loops are running totals.
    // The level is compared too: the same text logged as an error does not count.
    size_t Infos(std::string_view text) const {
        return static_cast<size_t>(std::count_if(_log.Lines.begin(), _log.Lines.end(), [&](const auto& entry) {
            return entry.first == Platform::LogLevel::Info && entry.second.find(text) != std::string::npos;
        }));
    }
    // The last request of the operation's "input", or null when none was sent.
    boost::json::value Input(const char* operation) {
        const auto* request = _standin.Game().Last(operation);
        // An empty value is JSON null, so a missing request or missing input fails the comparison
        // with an expected object without a crash.
        if (!request) return {};
        const auto* variables = request->Variables.if_object();
        const auto* input = variables ? variables->if_contains("input") : nullptr;
        return input ? WithoutNulls(*input) : boost::json::value{};
    }
};

}  // namespace

TEST_F(DuelFacadeCommandsTest, EachCommandSendsTheRunningDuelAndOnlyTheMembersItNames) {
    // The commands return true only for a reply with messages and no failed probe, so each
    // operation needs an answer before the table runs.
    AnswerAll();
    StartAt(4);
    // The first member is the target cell. The table's lambdas hold these locals by reference or
    // pass their addresses, so they must live until the loop has finished.
    const RuneChoice rune{Coordinates(1, 2), std::nullopt};
    // A rune choice that names nothing. Its row expects no runeInput at all; an empty one would
    // survive WithoutNulls and fail.
    const RuneChoice noTarget{std::nullopt, std::nullopt};
    // Passed by address, so the facade gets a list that is empty and not a null pointer. The row
    // expects drawOfFate to be sent as an empty object without cardUuids.
    const std::vector<std::shared_ptr<DuelFacade::PlayCard>> noCards;
    struct Case {
        const char* Name;
        const char* Operation;
        std::function<Platform::Task<bool>(DuelFacade&)> Send;
        // Parsed before it is compared, so spacing and the order of members are free, while the
        // order of array items counts. Any member that is missing or added fails the row, which is
        // how "only the members it names" is checked.
        const char* Expected;
    };
    const std::vector<Case> cases = {
        {"mulligan with three pairs", "DuelMulligan",
         [](DuelFacade& f) {
             return f.MulliganAsync(std::vector<DuelFacade::MulliganPair>{{"c-1", true}, {"c-2", false}, {"c-3", true}}, true, {});
         },
         R"({"duelUuid":"duel-4c1f","validate":true,"mulliganState":[{"cardUuid":"c-1","discard":true},
             {"cardUuid":"c-2","discard":false},{"cardUuid":"c-3","discard":true}]})"},
        {"mulligan without a list", "DuelMulligan", [](DuelFacade& f) { return f.MulliganAsync(std::nullopt, false, {}); },
         R"({"duelUuid":"duel-4c1f","validate":false})"},
        {"play with a rune", "DuelPlayCard", [&](DuelFacade& f) { return f.PlayCardAsync("c-7", Coordinates(3, 0), &rune, {}); },
         R"({"cardUuid":"c-7","duelUuid":"duel-4c1f","position":{"x":3,"y":0},"runeInput":{"mageRune":{"targetPosition":{"x":1,"y":2}}}})"},
        {"play with a rune naming no cell", "DuelPlayCard",
         [&](DuelFacade& f) { return f.PlayCardAsync("c-7", Coordinates(0, 1), &noTarget, {}); },
         R"({"cardUuid":"c-7","duelUuid":"duel-4c1f","position":{"x":0,"y":1}})"},
        {"discard", "DuelDiscard", [](DuelFacade& f) { return f.DiscardAsync("c-8", {}); },
         R"({"cardUuid":"c-8","duelUuid":"duel-4c1f"})"},
        {"end turn", "DuelEndTurn", [](DuelFacade& f) { return f.EndTurnAsync({}); }, R"({"duelUuid":"duel-4c1f"})"},
        {"emote", "DuelSendEmote", [](DuelFacade& f) { return f.EmoteAsync("emote-wave", {}); },
         R"({"duelUuid":"duel-4c1f","emoteId":"emote-wave"})"},
        {"surrender", "DuelSurrender", [](DuelFacade& f) { return f.SurrenderAsync({}); }, R"({"duelUuid":"duel-4c1f"})"},
        {"fireball", "DuelUseSpecialAttack", [](DuelFacade& f) { return f.BlastFireballAsync(Coordinates(2, 3), 2, {}); },
         R"({"duelUuid":"duel-4c1f","phase":1,"specialAttackLevel":2,"specialAttackName":"SA_FIREBALL",
             "fireBall":{"targetPosition":{"x":2,"y":3}}})"},
        {"drone", "DuelUseSpecialAttack",
         [](DuelFacade& f) { return f.BlastDroneAsync(Coordinates(0, 0), Coordinates(3, 3), 1, {}); },
         R"({"duelUuid":"duel-4c1f","phase":1,"specialAttackLevel":1,"specialAttackName":"SA_DRONE_COMMAND",
             "drone":{"target1Position":{"x":0,"y":0},"target2Position":{"x":3,"y":3}}})"},
        {"wave without a cell", "DuelUseSpecialAttack",
         [](DuelFacade& f) { return f.BlastWaveAsync(std::nullopt, BoardDirection::NORTH, 3, {}); },
         R"({"duelUuid":"duel-4c1f","phase":1,"specialAttackLevel":3,"specialAttackName":"SA_GRAVITATIONAL_WAVE",
             "wave":{"direction":"NORTH"}})"},
        {"hack, phase 1", "DuelUseSpecialAttack", [](DuelFacade& f) { return f.BlastHackPhase1Async(2, {}); },
         R"({"duelUuid":"duel-4c1f","phase":1,"specialAttackLevel":2,"specialAttackName":"SA_HACK"})"},
        {"hack, phase 2 without a cell", "DuelUseSpecialAttack",
         [](DuelFacade& f) { return f.BlastHackPhase2Async(2, "c-9", std::nullopt, nullptr, {}); },
         R"({"duelUuid":"duel-4c1f","phase":2,"specialAttackLevel":2,"specialAttackName":"SA_HACK","hack":{"cardUuid":"c-9"}})"},
        {"draw of fate, phase 1", "DuelUseSpecialAttack",
         [](DuelFacade& f) { return f.BlastDrawOfFatePhase1Async(1, CardElement::FIRE, {}); },
         R"({"duelUuid":"duel-4c1f","phase":1,"specialAttackLevel":1,"specialAttackName":"SA_DRAW_OF_FATE",
             "drawOfFate":{"element":"FIRE"}})"},
        {"draw of fate, phase 3", "DuelUseSpecialAttack",
         [](DuelFacade& f) { return f.BlastDrawOfFatePhaseNAsync(1, 3, Coordinates(1, 1), false, nullptr, {}); },
         R"({"duelUuid":"duel-4c1f","phase":3,"specialAttackLevel":1,"specialAttackName":"SA_DRAW_OF_FATE",
             "drawOfFate":{"discard":false,"position":{"x":1,"y":1}}})"},
        {"reorder without cards", "DuelUseSpecialAttack",
         [&](DuelFacade& f) { return f.BlastDrawOfFateReorderAsync(1, &noCards, {}); },
         R"({"duelUuid":"duel-4c1f","phase":2,"specialAttackLevel":1,"specialAttackName":"SA_DRAW_OF_FATE","drawOfFate":{}})"},
    };
    for (const auto& c : cases) {
        // Several rows use the same operation, so the total alone says little; the difference
        // shows that this row sent exactly one request.
        const auto before = _standin.Game().Count(c.Operation);
        EXPECT_TRUE(Await(c.Send(Facade()))) << c.Name;
        // Fatal, because Input reads the last request: if nothing was sent, it would return the
        // one of an earlier row.
        ASSERT_EQ(_standin.Game().Count(c.Operation), before + 1) << c.Name;
        EXPECT_EQ(Input(c.Operation), boost::json::parse(c.Expected)) << c.Name;
    }
}

TEST_F(DuelFacadeCommandsTest, ReorderSendsTheCardsUuidsInListOrder) {
    AnswerAll();
    StartAt(4);
    std::vector<std::shared_ptr<DuelFacade::PlayCard>> cards;
    // Neither ascending nor descending, so sorting the cards in either direction would be noticed.
    for (const char* uuid : {"c-3", "c-1", "c-2"}) {
        auto model = std::make_shared<Core::Services::Cards::CardModel>();
        model->Uuid = uuid;
        cards.push_back(std::make_shared<DuelFacade::PlayCard>(std::move(model)));
    }
    // Level 2 and the list are passed on, but only the drawOfFate part is compared here; the table
    // above covers the rest of the input.
    EXPECT_TRUE(Await(Facade().BlastDrawOfFateReorderAsync(2, &cards, {})));
    EXPECT_EQ(Input("DuelUseSpecialAttack").as_object().at("drawOfFate"), boost::json::parse(R"({"cardUuids":["c-3","c-1","c-2"]})"));
}

TEST_F(DuelFacadeCommandsTest, PauseAndResumeBeforeAnInitialiseStepSendNothing) {
    AnswerAll();
    // Both requests carry no duel id, so it is the facade that has to refuse them while no duel is
    // initialized. Answers are ready, which means false here comes from that refusal and not from
    // a missing reply.
    EXPECT_FALSE(Await(Facade().PauseDuelAsync({})));
    EXPECT_FALSE(Await(Facade().ResumeDuelAsync({})));
    // Counts cannot be negative, so a sum of zero means that neither request was sent.
    EXPECT_EQ(_standin.Game().Count("DuelPauseCurrentDuel") + _standin.Game().Count("DuelResumeCurrentDuel"), 0u);
    EXPECT_EQ(Infos("No duel is initialized, can't pause!"), 1u);
    EXPECT_EQ(Infos("No duel is initialized, can't resume!"), 1u);
    // The same facade accepts a pause once the duel has started, so the earlier refusal leaves
    // nothing behind.
    StartAt(4);
    EXPECT_TRUE(Await(Facade().PauseDuelAsync({})));
    EXPECT_EQ(_standin.Game().Count("DuelPauseCurrentDuel"), 1u);
}

TEST_F(DuelFacadeCommandsTest, TheAnswerIsTrueOnlyWithMessagesAndNoFailedProbe) {
    // Called once for all rows. The numbering goes on from 4, which is why the rows carry actions
    // 5, 6 and 7: a skipped or repeated number would not be next in line and would not be
    // published as expected.
    StartAt(4);
    struct Case {
        const char* Name;
        std::vector<FGameMessage> Messages;
        bool Result;
        std::vector<std::string> Published;
        // Error lines added by this row's reply. The first row has two failed probes but expects
        // one line, so the failure is logged per reply and not per probe.
        size_t ProbeErrors;
    };
    // The first row also shows that a failed probe changes the result but does not hold back the
    // action sent with it: the command returns false and a5 is still published. A probe of another
    // kind has no say in the result, and an empty list counts as a failure without any error line.
    const std::vector<Case> cases = {
        {"probe ok, action, probe failed, probe failed",
         {Probe(0, ProbeTypes::REQUEST_RESULT), Action(5), FailedProbe(), FailedProbe()}, false, {"a5"}, 1},
        {"probe ok and an action", {Probe(0, ProbeTypes::REQUEST_RESULT), Action(6)}, true, {"a6"}, 0},
        {"a probe of another kind", {Probe(0, ProbeTypes::PING), Action(7)}, true, {"a7"}, 0},
        {"an empty list", {}, false, {}, 0},
    };
    // A running total, since Errors looks at the whole log: it stays at 1 from the first row on.
    size_t probeErrors = 0;
    for (const auto& c : cases) {
        Journal.clear();
        _standin.Game().Answer("DuelPlayCard", Reply("DuelPlayCard", c.Messages));
        EXPECT_EQ(Await(Facade().PlayCardAsync("c-1", Coordinates(0, 0), nullptr, {})), c.Result) << c.Name;
        // The command may complete before its messages are published, so a few more frames are
        // stepped before Journal is read.
        Loop().StepFrames(3);
        EXPECT_EQ(Journal, c.Published) << c.Name;
        probeErrors += c.ProbeErrors;
        EXPECT_EQ(Errors("Received a failure from request result probe!"), probeErrors) << c.Name;
    }
}

TEST_F(DuelFacadeCommandsTest, AnAnswerAfterAClearFollowsItsProbesButEnqueuesNothing) {
    StartAt(4);
    _standin.Game().Answer("DuelEndTurn", Reply("DuelEndTurn", {Probe(0, ProbeTypes::REQUEST_RESULT), Action(5)}));
    // Thirty frames of delay against two stepped frames: the clear below happens while the request
    // is still on its way.
    _standin.Game().DelayFrames("DuelEndTurn", 30);
    auto task = Facade().EndTurnAsync({});
    Loop().StepFrames(2);
    Facade().Clear();
    // The probe in the late reply is a success, so the command reports true although its duel has
    // been cleared.
    EXPECT_TRUE(Await(task));
    Loop().StepFrames(3);
    EXPECT_TRUE(Journal.empty());
    EXPECT_FALSE(Facade().IsDequeuing());
    // Stays at the cleared value. Had action 5 been taken in, it would have been published or left
    // the facade dequeuing.
    EXPECT_EQ(Facade().Numbering(), 0);
}

TEST_F(DuelFacadeCommandsTest, NotInADuelQuitsOnlyWhenNoEndStepWasRead) {
    struct Case {
        const char* Name;
        // The reply of the failed play.
        std::string Reply;
        // The end step arrives while the failed command waits for the messages in flight.
        bool EndArrives;
        // With 30 the end step has been read but its delay is still running when the command
        // finishes. That must count as an end as well, so this row expects no quit either.
        float EndDelay;
        int Quits;
    };
    // The third row puts the code second, so looking at the first error alone would not be enough.
    // The fourth sends it next to a data object whose field is null.
    const std::vector<Case> cases = {
        {"end step read meanwhile", Standin::GraphQLEndpoint::ErrorsDocument({"PLAYER_IS_NOT_IN_A_DUEL"}), true, 0.0f, 0},
        {"end step read, still in its delay", Standin::GraphQLEndpoint::ErrorsDocument({"PLAYER_IS_NOT_IN_A_DUEL"}), true, 30.0f, 0},
        {"no end step", Standin::GraphQLEndpoint::ErrorsDocument({"OTHER", "PLAYER_IS_NOT_IN_A_DUEL"}), false, 0.0f, 1},
        {"data without the field", R"({"data":{"duelPlayCard":null},"errors":[{"message":"PLAYER_IS_NOT_IN_A_DUEL"}]})", false,
         0.0f, 1},
    };
    // The error log is not emptied between rows, so the expected count grows with each row that
    // quits: 0, 0, 1, 2.
    size_t quits = 0;
    for (const auto& c : cases) {
        // Facade, status and the recorded quits and popups are reset, so every row starts a new
        // duel at 4 and sees only its own effects.
        Facade().Clear();
        Status().Clear();
        Bootstrap.Quits = 0;
        Popups.Shown.clear();
        Parameters.EndDelay = c.EndDelay;
        StartAt(4);
        // 6 waits for 5: the dequeuer is busy with messages in flight.
        Enqueue(Action(6));
        _standin.Game().Answer("DuelPlayCard", c.Reply);
        // Taken before the call, so the wait below ends with this row's request and not with one
        // from an earlier row.
        const auto sent = _standin.Game().Count("DuelPlayCard");
        auto task = Facade().PlayCardAsync("c-1", Coordinates(0, 0), nullptr, {});
        ASSERT_TRUE(Until([&] { return _standin.Game().Count("DuelPlayCard") > sent; }, 200)) << c.Name;
        // Ten frames give the error reply time to arrive. The task must still be open then,
        // because the command waits for the dequeuer, which is held by action 6 until number 5
        // comes.
        Loop().StepFrames(10);
        EXPECT_FALSE(task.IsCompleted()) << c.Name;
        // Either message fills the gap at 5 and lets the command go on. Only the end step explains
        // the error; after the plain action the client has missed the end of the duel and quits.
        if (c.EndArrives) {
            Enqueue(Step(5, StepTypes::END));
        } else {
            Enqueue(Action(5));
        }
        EXPECT_FALSE(Await(task)) << c.Name;
        EXPECT_EQ(Bootstrap.Quits, c.Quits) << c.Name;
        // The popup is recorded as one text with its parts joined by bars; the first part is empty
        // here. Rows without a quit must show no popup.
        EXPECT_EQ(Popups.Shown, c.Quits ? std::vector<std::string>{"|Your duel ended unexpectedly!|Ok"} : std::vector<std::string>{})
            << c.Name;
        quits += static_cast<size_t>(c.Quits);
        EXPECT_EQ(Errors("Missed duel end client side leading to a corrupted state, will quit!"), quits) << c.Name;
    }
    // One line for each of the two rows with an end step, including the one whose delay was still
    // running.
    EXPECT_EQ(Infos("Duel end received while waiting for dequeue task to finish, error was expected!"), 2u);
}

TEST_F(DuelFacadeCommandsTest, NoClosureCheckForASpectatorBeforeAnInitialiseStepOrForAnotherError) {
    struct Case {
        const char* Name;
        bool Initialised;
        bool Spectator;
        const char* Code;
    };
    // The first two rows send the closing code but lack a condition: an initialized duel, or the
    // player's role. The last two have both but a different code; the small letters show that the
    // comparison is case-sensitive.
    const std::vector<Case> cases = {
        {"before the initialise step", false, false, "PLAYER_IS_NOT_IN_A_DUEL"},
        {"a spectator", true, true, "PLAYER_IS_NOT_IN_A_DUEL"},
        {"another error", true, false, "DUEL_NOT_ENOUGH_PLAYABLE_POWER"},
        {"the code in other letters", true, false, "player_is_not_in_a_duel"},
    };
    for (const auto& c : cases) {
        Facade().Clear();
        Status().Clear();
        if (c.Initialised) StartAt(4);
        // Set after the status has been cleared and the duel started, so the role does not depend
        // on what those two steps do to it.
        if (c.Spectator) Status().SetRole(Core::Services::Duel::DuelRole::Spectator);
        _standin.Game().AnswerErrors("DuelDiscard", {c.Code});
        EXPECT_FALSE(Await(Facade().DiscardAsync("c-1", {}))) << c.Name;
        // Quits and popups are not reset inside this loop, so both must stay untouched through all
        // rows; the command itself still fails in each.
        EXPECT_EQ(Bootstrap.Quits, 0) << c.Name;
        EXPECT_TRUE(Popups.Shown.empty()) << c.Name;
    }
}
