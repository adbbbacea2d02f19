/*
 * Checks the order in which the duel facade publishes numbered messages, and what it does when a
 * number is missing, repeated, late or from another duel. Most tests set the order to 4 with
 * StartAt, enqueue messages around the numbers 5 to 7, move the loop's time forward and compare
 * the journal. They also count log lines and reconnection requests, which shows that a message was
 * dropped for the expected reason and that no wait was left behind. Table-driven tests reuse one
 * facade, so each case begins with Clear, StartAt and an emptied log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "DuelFacadeFixture.h"
#include "contracts/game/GameMessageReader.h"
#include "utils/JSON.h"

using namespace VMR;
using namespace VMR::Tests::DuelTesting;
using DTO::TcgGame::ProbeTypes;
using DTO::TcgGame::StepTypes;
using DTO::TcgGame::SupplementTypes;
using Strings = std::vector<std::string>;

namespace {

// Uses the fixture's defaults: the container is already started and the reconnection service only
// counts.
class DuelFacadeOrderTest : public DuelFacadeFixture {};

// A lobby event, numbered in the lobby's own order and of no duel.
FGameMessage LobbyEvent(int32_t numbering) {
    // DuelUuid stays unset, which sets this apart from the messages made by the fixture's
    // builders.
    FGameMessage message;
    message.Type = MessageTypes::LOBBY;
    message.Numbering = numbering;
    message.Lobby = DTO::TcgGame::FLobbyMessage{};
    message.Lobby->Type = DTO::TcgGame::LobbyTypes::PLAYER_LEFT;
    return message;
}

// Arrivals are enqueued in the given order after the order stands at 4; Dropped is the number of
// drop lines expected in the log.
struct OrderCase {
    const char* Name;
    std::vector<int32_t> Arrivals;
    Strings Published;
    size_t Dropped;
};

}  // namespace

TEST_F(DuelFacadeOrderTest, NumberedMessagesPublishInNumberingOrderOncePerNumber) {
    // A number is read only when it follows the current one. With 5, 7, 6 the 5 publishes, 7
    // waits, and the arrival of 6 releases both. In the last case 4 equals the current number and
    // 3 is below it, so both are dropped.
    const std::vector<OrderCase> cases = {
        {"a gap filled later", {5, 7, 6}, {"a5", "a6", "a7"}, 0},
        {"a number arriving twice", {5, 5, 6}, {"a5", "a6"}, 1},
        {"a number pending twice", {6, 6, 5}, {"a5", "a6"}, 1},
        {"at or below the current", {4, 3, 5}, {"a5"}, 2},
    };
    for (const auto& c : cases) {
        Facade().Clear();
        StartAt(4);
        // Emptied after StartAt, so the drop count covers this case only.
        _log.Lines.clear();
        for (const auto numbering : c.Arrivals) {
            Enqueue(Action(numbering));
            Loop().Step();
        }
        Loop().StepFrames(3);
        EXPECT_EQ(Journal, c.Published) << c.Name;
        EXPECT_EQ(Lines("Dropping message with numbering"), c.Dropped) << c.Name;
        EXPECT_EQ(Reconnection.Count, 0) << c.Name;
    }
}

TEST_F(DuelFacadeOrderTest, AMissingNumberTimesOutAfterTenSecondsAndKeepsThePendingOne) {
    StartAt(4);
    Enqueue(Action(6));
    // 9.9 seconds is just short of the ten-second limit; the next 0.2 takes it to 10.1, and
    // exactly one reconnection is asked for.
    Loop().StepSeconds(9.9);
    EXPECT_EQ(Reconnection.Count, 0);
    Loop().StepSeconds(0.2);
    EXPECT_EQ(Reconnection.Count, 1);
    EXPECT_EQ(Errors("Timeout while waiting for message with numbering 5, will reconnect! (waiting numberings: 6)"), 1u);
    EXPECT_TRUE(Journal.empty());
    // The timeout ends the run but keeps 6 in the pending set, so the arrival of 5 has to start a
    // new run that publishes both.
    EXPECT_FALSE(Facade().IsDequeuing());

    Enqueue(Action(5));
    EXPECT_EQ(Journal, (Strings{"a5", "a6"})) << "6 stayed pending";
    // Longer than the limit, which shows that no timer survives once the gap is filled.
    Loop().StepSeconds(11);
    EXPECT_EQ(Reconnection.Count, 1);
}

TEST_F(DuelFacadeOrderTest, AnInitialiseStepStartsTheOrderOverOnlyWhileNoDuelIsHeld) {
    // The lobby's events took the order to 12; the duel they lead to numbers from 1.
    Enqueue(LobbyEvent(12));
    // No duel is held yet, so number 1 is accepted although the order stands at 12, and the count
    // goes on from 1.
    Enqueue(Step(1, StepTypes::INIT));
    EXPECT_EQ(Journal, (Strings{"lobby", "init"})) << "read at once, not dropped as stale";
    EXPECT_EQ(Facade().Numbering(), 1);
    Enqueue(Action(2));
    EXPECT_EQ(Journal, (Strings{"lobby", "init", "a2"}));

    // A run that waits keeps waiting for its number.
    Facade().Clear();
    // The held duel has to go as well, or the initialise step would count as a repeat instead of a
    // new start.
    Status().Clear();
    Journal.clear();
    Enqueue(LobbyEvent(12));
    Enqueue(LobbyEvent(14));
    Enqueue(Step(1, StepTypes::INIT));
    // The step sets the order back to 0, but the run already waiting for 13 keeps its own target.
    // Once 13 arrives, 13 and 14 publish and the step does not appear in the journal.
    EXPECT_EQ(Facade().Numbering(), 0);
    Loop().StepFrames(10);
    EXPECT_EQ(Journal, Strings{"lobby"}) << "the run still waits for 13";
    Enqueue(LobbyEvent(13));
    Loop().StepFrames(2);
    EXPECT_EQ(Journal, (Strings{"lobby", "lobby", "lobby"}));
}

// Before arrives ahead of the repeated step and After follows it. In the third case 6 is pending
// when the step numbered 1 comes; the run must go on waiting for 5 and then publish 5 and 6.
TEST_F(DuelFacadeOrderTest, AnInitialiseStepOfTheHeldDuelThatComesAgainIsDroppedAndStallsNothing) {
    struct Case {
        const char* Name;
        std::vector<int32_t> Before;
        int32_t Again;
        std::vector<int32_t> After;
    };
    const std::vector<Case> cases = {
        {"below the current number", {}, 2, {5, 6}},
        {"at the current number", {}, 4, {5, 6}},
        {"while a run waits for the next", {6}, 1, {5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Facade().Clear();
        StartAt(4);
        // Kept for comparison: the held initialise value has to be the same after the repeat.
        const auto held = Status().Init().Value();
        _log.Lines.clear();
        for (const auto numbering : c.Before) Enqueue(Action(numbering));
        Loop().Step();
        Enqueue(Step(c.Again, StepTypes::INIT));
        EXPECT_EQ(Facade().Numbering(), 4);
        for (const auto numbering : c.After) Enqueue(Action(numbering));
        // Passes the ten-second limit, so a wait started by the repeated step would show up as a
        // reconnection.
        Loop().StepSeconds(11);
        EXPECT_EQ(Journal, (Strings{"a5", "a6"})) << "the duel is not initialised again";
        EXPECT_EQ(Status().Init().Value(), held);
        EXPECT_EQ(Facade().Numbering(), 6);
        EXPECT_EQ(Lines("Dropping message with numbering " + std::to_string(c.Again)), 1u);
        EXPECT_EQ(Reconnection.Count, 0) << "nothing left waiting";
    }
}

TEST_F(DuelFacadeOrderTest, ProbesNeverTakeANumber) {
    StartAt(4);
    // Six probes carry the number 5, two for each source. The order stays at 4, so the action
    // numbered 5 is still accepted instead of being dropped as a duplicate.
    for (const auto source : {MessageSource::WebSocket, MessageSource::GraphQL, MessageSource::Reconnection})
        for (const auto type : {ProbeTypes::PING, ProbeTypes::REQUEST_RESULT}) Enqueue(Probe(5, type), source);
    EXPECT_FALSE(Facade().IsDequeuing());
    EXPECT_EQ(Facade().Numbering(), 4);
    Enqueue(Action(5));
    EXPECT_EQ(Journal, Strings{"a5"});
}

TEST_F(DuelFacadeOrderTest, AnEmotePublishesDuringAGapWhileACapturePreviewWaitsItsTurn) {
    StartAt(4);
    Enqueue(Action(6));
    // The number 0 is below the current 4, yet the emote is not dropped, because emotes bypass the
    // order. The preview numbered 7 publishes only after 5 and 6.
    Enqueue(Supplement(0, SupplementTypes::EMOTE));
    Enqueue(Supplement(7, SupplementTypes::CAPTURE_PREVIEW));
    Loop().StepFrames(3);
    EXPECT_EQ(Journal, Strings{"emote"});
    Enqueue(Action(5));
    Loop().StepFrames(2);
    EXPECT_EQ(Journal, (Strings{"emote", "a5", "a6", "preview"}));
}

TEST_F(DuelFacadeOrderTest, AnExecuteAtInThePastLogsNoDelayAndReadsAtOnce) {
    StartAt(4);
    auto message = Action(5);
    // One minute ago gives a negative delay, which is treated as 0 seconds: the message is read
    // within Enqueue, with no loop step.
    message.ExecuteAt = std::chrono::time_point_cast<Core::Utils::Ticks>(std::chrono::system_clock::now()) - std::chrono::minutes(1);
    Enqueue(message);
    EXPECT_EQ(Journal, Strings{"a5"});
    EXPECT_EQ(Lines("Message treatment will be delayed of 0 seconds!"), 1u);
}

// A foreign message must not use up a number that the real duel needs. In the first case the
// foreign 5 is read and refused, the order stays at 4, and the real 5 then publishes. In the
// second a foreign 6 is already pending, and the real 6 must not be lost as its duplicate.
TEST_F(DuelFacadeOrderTest, AMessageOfAnotherDuelIsNotPublishedAndLeavesTheNumbering) {
    struct Case {
        const char* Name;
        std::vector<FGameMessage> Arrivals;
        Strings Published;
    };
    const std::vector<Case> cases = {
        {"read before the real one", {Action(5, {55}, OTHER_DUEL), Action(5), Action(6)}, {"a5", "a6"}},
        {"pending before the real one", {Action(6, {66}, OTHER_DUEL), Action(6), Action(5)}, {"a5", "a6"}},
        {"an initialise step before a gap", {Step(1, StepTypes::INIT, OTHER_DUEL), Action(6), Action(5)}, {"a5", "a6"}},
        {"an initialise step at the next number", {Step(5, StepTypes::INIT, OTHER_DUEL), Action(6), Action(5)}, {"a5", "a6"}},
    };
    for (const auto& c : cases) {
        Facade().Clear();
        StartAt(4);
        _log.Lines.clear();
        for (const auto& message : c.Arrivals) {
            Enqueue(message);
            // Only a foreign message numbered 5 is next in order and so refused at once; for the
            // others only the final result is checked.
            if (message.DuelUuid == std::optional<std::string>(OTHER_DUEL) && message.Numbering == 5) {
                EXPECT_EQ(Facade().Numbering(), 4) << c.Name;
                EXPECT_EQ(Errors("Received a message from an invalid duel"), 1u) << c.Name;
            }
            Loop().Step();
        }
        EXPECT_EQ(Journal, c.Published) << c.Name;
        EXPECT_EQ(Facade().Numbering(), 6) << c.Name;
        EXPECT_EQ(Status().Init().Value()->DuelUuid, DUEL) << c.Name;
        EXPECT_EQ(Reconnection.Count, 0) << c.Name;
    }
}

TEST_F(DuelFacadeOrderTest, AnExecutionTimeFarAwayIsWaitedForOnlyUpToTheBound) {
    struct Case {
        const char* Name;
        std::chrono::seconds Ahead;
        double Wait;
        size_t Warnings;
    };
    // The second is the wait a server clock read as 1970 would give.
    const std::vector<Case> cases = {
        {"within the bound", std::chrono::seconds(3), 3.0, 0},
        {"decades ahead", std::chrono::seconds(1'800'000'000), 10.0, 1},
    };
    // The table's second case waits for exactly this bound, so a changed default fails here first.
    ASSERT_EQ(Parameters.MaxExecuteDelay, 10.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Facade().Clear();
        StartAt(4);
        _log.Lines.clear();
        auto message = Action(5);
        message.ExecuteAt = std::chrono::time_point_cast<Core::Utils::Ticks>(std::chrono::system_clock::now()) + c.Ahead;
        Enqueue(message);
        // Held back behind 5. As 5 has arrived and is only delayed, this is no gap and asks for no
        // reconnection.
        Enqueue(Action(6));
        // Brackets the moment of reading: for a wait of 3 seconds nothing is out at 2.8 and both
        // are out at 3.2. The date 1.8 billion seconds ahead is cut to 10, so it is checked at 9.8
        // and 10.2.
        Loop().StepSeconds(c.Wait - 0.2);
        EXPECT_TRUE(Journal.empty());
        Loop().StepSeconds(0.4);
        EXPECT_EQ(Journal, (Strings{"a5", "a6"}));
        EXPECT_EQ(Lines("seconds only!"), c.Warnings);
        EXPECT_EQ(Reconnection.Count, 0);
    }
}

TEST_F(DuelFacadeOrderTest, ClearDuringAGapAsksNoReconnection) {
    StartAt(4);
    Enqueue(Action(6));
    // Stops 0.05 seconds before the timeout. Clear has to end the wait and discard the pending 6,
    // or the next 12 seconds would bring a reconnection.
    Loop().StepSeconds(9.95);
    Facade().Clear();
    Loop().StepSeconds(12);
    EXPECT_EQ(Reconnection.Count, 0);
    EXPECT_TRUE(Journal.empty());
}

TEST_F(DuelFacadeOrderTest, AMessageEnqueuedInTheFrameOfClearPublishesWithoutAnotherArrival) {
    StartAt(4);
    Enqueue(Action(6));
    Loop().Step();
    Facade().Clear();
    // No loop step lies between Clear and this call, so the old run, which waited for 5, may still
    // be winding down. The message must start its own run, and after Clear the first number to
    // arrive is taken as it is, here 9.
    Enqueue(Action(9));
    Loop().StepFrames(2);
    EXPECT_EQ(Journal, Strings{"a9"});
}

TEST_F(DuelFacadeOrderTest, AThrowingSubscriberCostsOneMessage) {
    StartAt(4);
    // Subscribed after the fixture's own handlers, so "a5" is already in the journal when this one
    // throws.
    auto thrower = Facade().ActionEvent().Subscribe([](const DuelFacade::ActionPtr& action) {
        if (action->DeckSizeUpdate() && action->DeckSizeUpdate()->DeckSize == 5) throw std::runtime_error("applier broke");
    });
    Enqueue(Action(5));
    Enqueue(Action(6));
    // The end step writes no journal entry; the duel status shows that reading went on past the
    // failure.
    Enqueue(Step(7, StepTypes::END));
    EXPECT_TRUE(Until([&] { return Status().IsDuelEnded(); }, 10));
    EXPECT_EQ(Journal, (Strings{"a5", "a6"})) << "the journal runs before the thrower";
    EXPECT_EQ(Facade().Numbering(), 7);
    EXPECT_EQ(Errors("Failed to read message with numbering 5 of type ACTION: applier broke"), 1u);
    thrower.Dispose();
}

TEST_F(DuelFacadeOrderTest, AMessageOfAnUnknownTypeConsumesItsNumber) {
    StartAt(4);
    std::string error;
    // Read from JSON because the reader accepts a type it does not know. The facade logs an error
    // for it but still counts number 5, so 6 does not wait.
    auto unknown = DTO::TcgGame::GameMessageReader::ReadMessage(
        std::string(R"({"type":"BRAND_NEW","duelUuid":")") + DUEL + R"(","numbering":5})", error);
    ASSERT_TRUE(unknown) << error;
    Enqueue(*unknown);
    Enqueue(Action(6));
    EXPECT_EQ(Journal, Strings{"a6"});
    EXPECT_EQ(Errors("Unknown message type received!"), 1u);
}

TEST_F(DuelFacadeOrderTest, AnActionMessagePublishesItsActionsInListOrder) {
    StartAt(4);
    Enqueue(Action(5, {51, 52, 53}));
    auto empty = Action(6);
    // Cleared by hand, since the builder turns an empty size list into one action. The empty
    // message publishes nothing but uses up 6, which lets 7 through.
    empty.Actions->clear();
    Enqueue(empty);
    Enqueue(Action(7));
    EXPECT_EQ(Journal, (Strings{"a51", "a52", "a53", "a7"}));
    EXPECT_EQ(Lines("Received an empty ACTION message!"), 1u);
}

TEST_F(DuelFacadeOrderTest, MessagesPushedOnTheGameSocketArePublished) {
    ASSERT_TRUE(Await(Sockets().ConnectToGameAwaitable()));
    StartAt(4);
    // Pushed in reverse, so the messages have to pass through the socket, be parsed and then be
    // put in order before the journal can read 5, 6.
    for (const auto numbering : {6, 5}) {
        std::string json;
        ASSERT_TRUE(Core::Utils::JSON::TrySerialize(Action(numbering), json));
        _standin.GameSocket().Push(json);
    }
    // A ping answer on the same socket must neither reach the journal nor change the numbering.
    _standin.GameSocket().Push(_standin.GameSocket().PingAnswer());
    EXPECT_TRUE(Until([&] { return Journal.size() == 2; }, 2000));
    EXPECT_EQ(Journal, (Strings{"a5", "a6"}));
    EXPECT_EQ(Facade().Numbering(), 6);
}
