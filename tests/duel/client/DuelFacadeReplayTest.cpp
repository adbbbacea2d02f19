/*
 * Drives the duel facade through stored histories, relayed spectator streams and mock batches on a
 * stepped loop, and compares the labels gathered in Journal with the expected publishing order.
 * Replay turns each stream into JSON and hands it over as DuelReconnectionData; the tests then
 * step the loop before and after SetPlayReady, which releases the held actions. Journal, the log,
 * the duel status and the stored profile id carry over from one pass of a table to the next, so
 * the loops reset what they compare.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "DuelFacadeFixture.h"
#include "duel/client/models/reconnection/DuelReconnectionData.h"
#include "platform/app/Application.h"
#include "utils/JSON.h"

using namespace VMR;
using namespace VMR::Tests::DuelTesting;
using Core::Services::Duel::DuelRole;
using Core::Services::Duel::Models::Reconnection::DuelReconnectionData;
using DTO::TcgGame::StepTypes;
using DTO::TcgGame::SupplementTypes;
using AccountSettings = Core::Systems::Persistance::AccountSettings;
using Strings = std::vector<std::string>;

namespace {

// Streams travel as JSON text both in reconnection data and in spectator events. A failed
// serialisation marks the test as failed but still returns, since gtest's ASSERT macros do not
// work in a function that returns a value.
std::string Text(const std::vector<FGameMessage>& messages) {
    std::string json;
    EXPECT_TRUE(Core::Utils::JSON::TrySerialize(messages, json));
    return json;
}

// A stored history: initialise, mulligan and start at 1, 2 and 5, actions at 3, 4 and 6 to `last`.
std::vector<FGameMessage> History(int32_t last, const char* duel = DUEL) {
    std::vector<FGameMessage> messages = {Step(1, StepTypes::INIT, duel), Step(2, StepTypes::MULLIGAN, duel),
                                          Step(5, StepTypes::START, duel)};
    // The start at 5 stands before 3 and 4 in the vector, so correct publishing depends on the
    // numbering and not on the position. History(7) gives 1, 2, 5, 3, 4, 6, 7; History(4) still
    // holds the start.
    for (int32_t numbering = 3; numbering <= last; ++numbering)
        if (numbering != 5) messages.push_back(Action(numbering, {}, duel));
    return messages;
}

// Labels in numbering order: Published(6) is init, mulligan, a3, a4, start, a6. Published(2) skips
// the loop and gives what is expected before the scene is ready.
Strings Published(int32_t last) {
    Strings published = {"init", "mulligan"};
    for (int32_t numbering = 3; numbering <= last; ++numbering)
        published.push_back(numbering == 5 ? "start" : "a" + std::to_string(numbering));
    return published;
}

// The streams come as a vector because their order matters: with no profile id stored the relay
// takes the first one, and a map would sort them by id.
FGameMessage SpectatorEvents(const std::vector<std::pair<std::string, std::vector<FGameMessage>>>& players) {
    FGameMessage message;
    message.Type = MessageTypes::LOBBY;
    message.Numbering = 0;
    DTO::TcgGame::FLobbyMessage lobby;
    lobby.Type = DTO::TcgGame::LobbyTypes::SPECTATOR_EVENTS;
    DTO::TcgGame::FSpectatorEventsLobby events;
    events.DuelEvents.emplace();
    for (const auto& [id, stream] : players)
        events.DuelEvents->push_back(DTO::TcgGame::FDuelEvent{.PlayerProfileId = id, .Events = Text(stream)});
    lobby.SpectatorEvents = std::move(events);
    message.Lobby = std::move(lobby);
    return message;
}

class DuelFacadeReplayTest : public DuelFacadeFixture {
protected:
    DuelFacadeReplayTest() { SignIn(); }
    // The editor flag is set through a static call and would outlive the fixture, so it is put
    // back here even when a test ends early.
    ~DuelFacadeReplayTest() override { Platform::Application::SetEditor(false); }

    Platform::Task<> Replay(const std::map<std::string, std::vector<FGameMessage>>& players,
                            Platform::CancellationToken token = {}) {
        DuelReconnectionData data;
        for (const auto& [id, messages] : players) EXPECT_TRUE(data.AddPlayer(id, Text(messages))) << id;
        return Facade().SetReconnectionAsync(std::move(data), token);
    }
};

}  // namespace

TEST_F(DuelFacadeReplayTest, ReplaysTheStreamOfTheLocalPlayerOrOfTheStoredSpectatedOne) {
    struct Case {
        const char* Name;
        std::map<std::string, std::vector<FGameMessage>> Players;
        DuelRole Role;
        Strings BeforeReady;
        Strings AfterReady;
        size_t MissingPlayerErrors;
    };
    const std::vector<FGameMessage> actionsOnly = {Action(3), Action(4)};
    const std::vector<Case> cases = {
        {"one stream of the local player", {{LOCAL, History(7)}}, DuelRole::Player, Published(2), Published(7), 0},
        {"two streams, the spectated one stored",
         {{LOCAL, History(4, OTHER_DUEL)}, {OPPONENT, History(6)}}, DuelRole::Spectator, Published(2), Published(6), 0},
        {"one stream under another key", {{OPPONENT, History(7)}}, DuelRole::Player, {}, {}, 1},
        {"no steps", {{LOCAL, actionsOnly}}, DuelRole::Player, {}, {}, 0},
    };
    // The opponent's id stays stored for all the cases. The two-stream case follows it, while a
    // single stream is looked up by the local id, so the one under the opponent's key logs the
    // missing player.
    Persistance().Set(AccountSettings::SpectatedPlayerProfileId, std::string(OPPONENT), false);
    for (const auto& c : cases) {
        Facade().Clear();
        Status().Clear();
        Journal.clear();
        _log.Lines.clear();
        auto replay = Replay(c.Players);
        // Read before any frame is stepped, so the role has to be set during the Replay call
        // itself.
        EXPECT_EQ(Status().Role(), c.Role) << c.Name;
        Loop().StepFrames(5);
        // The start at 5 is a stored step too, but it has to wait for the actions 3 and 4, which
        // are held until the scene is ready.
        EXPECT_EQ(Journal, c.BeforeReady) << c.Name;
        Facade().SetPlayReady();
        EXPECT_TRUE(Finish(replay, 10)) << c.Name;
        Loop().StepFrames(2);
        EXPECT_EQ(Journal, c.AfterReady) << c.Name;
        EXPECT_FALSE(Facade().IsReconnecting()) << c.Name;
        EXPECT_EQ(Errors("Reconnection data doesn't contain player profileId!"), c.MissingPlayerErrors) << c.Name;
    }
}

TEST_F(DuelFacadeReplayTest, AWholeHistoryAfterClearPublishesEachNumberOnceWithLiveMessagesAmongIt) {
    Facade().Clear();
    auto replay = Replay({{LOCAL, History(20)}});
    EXPECT_TRUE(Facade().IsReconnecting());
    // Live pushes while the duel scene loads: one the history also holds, two after it.
    Enqueue(Action(22));
    Enqueue(Action(15));
    Enqueue(Action(21));
    // Longer than the gap window, which the next test places between 9.5 and 10.5 seconds, so a
    // window running during loading would show up in the count.
    Loop().StepSeconds(15);
    EXPECT_EQ(Journal, Published(2)) << "no action before the scene is ready";
    EXPECT_EQ(Reconnection.Count, 0) << "the gap window waits for the scene";
    EXPECT_TRUE(Facade().IsReconnecting());

    Facade().SetPlayReady();
    EXPECT_TRUE(Finish(replay, 10));
    Loop().StepFrames(2);
    EXPECT_EQ(Journal, Published(22));
    EXPECT_EQ(Facade().Numbering(), 22);
    EXPECT_FALSE(Facade().IsReconnecting());
    Loop().StepSeconds(11);
    EXPECT_EQ(Reconnection.Count, 0);
}

TEST_F(DuelFacadeReplayTest, TheGapWindowStartsWhenTheSceneIsReady) {
    // The stream goes from 2 to 4, so 4 cannot be published and the replay leaves a gap that no
    // later message fills.
    auto replay = Replay({{LOCAL, {Step(1, StepTypes::INIT), Step(2, StepTypes::MULLIGAN), Action(4)}}});
    Loop().StepSeconds(15);
    Facade().SetPlayReady();
    EXPECT_TRUE(Finish(replay, 10));
    Loop().StepSeconds(9.5);
    EXPECT_EQ(Reconnection.Count, 0);
    Loop().StepSeconds(1);
    EXPECT_EQ(Reconnection.Count, 1) << "3 never came";
}

TEST_F(DuelFacadeReplayTest, IsReconnectingClearsWhenTheReplayIsCancelledOrCleared) {
    Platform::CancellationTokenSource source;
    auto cancelled = Replay({{LOCAL, History(7)}}, source.Token());
    EXPECT_TRUE(Facade().IsReconnecting());
    source.Cancel();
    EXPECT_TRUE(Finish(cancelled, 5));
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_FALSE(Facade().IsReconnecting());
    EXPECT_EQ(Journal, Published(2)) << "the actions were never enqueued";

    Facade().Clear();
    Status().Clear();
    Journal.clear();
    auto cleared = Replay({{LOCAL, History(7)}});
    Facade().Clear();
    EXPECT_FALSE(Facade().IsReconnecting());
    EXPECT_TRUE(Finish(cleared, 5)) << "a clear ends the wait for the scene";
    // Ready would release any action still held, so an unchanged Journal shows that the clear
    // dropped them.
    Facade().SetPlayReady();
    Loop().StepFrames(2);
    EXPECT_EQ(Journal, Published(2)) << "the cleared history sends no action into the next duel";
}

TEST_F(DuelFacadeReplayTest, TheRelayFollowsTheStoredSpectatedPlayerOrStoresTheFirstOne) {
    // The nested numbers begin at 40 and 50 with nothing before them and are still expected at
    // once, since relayed messages do not wait for a sequence.
    const std::vector<std::pair<std::string, std::vector<FGameMessage>>> players = {
        {OPPONENT, {Action(40, {}, OTHER_DUEL), Supplement(41, SupplementTypes::EMOTE, OTHER_DUEL)}},
        {LOCAL, {Action(50, {}, OTHER_DUEL)}},
    };
    struct Case {
        const char* Name;
        std::string Stored;
        Strings Published;
        std::string StoredAfter;
    };
    const std::vector<Case> cases = {
        {"none stored", "", {"lobby", "a40", "emote"}, OPPONENT},
        {"the second stored", LOCAL, {"lobby", "a50"}, LOCAL},
        {"one who is not there", "prf-gone", {"lobby"}, "prf-gone"},
    };
    for (const auto& c : cases) {
        Facade().Clear();
        Journal.clear();
        _log.Lines.clear();
        Persistance().Set(AccountSettings::SpectatedPlayerProfileId, c.Stored, false);
        Enqueue(SpectatorEvents(players));
        Loop().StepFrames(2);
        EXPECT_EQ(Journal, c.Published) << c.Name;
        EXPECT_EQ(Persistance().GetString(AccountSettings::SpectatedPlayerProfileId, "?"), c.StoredAfter) << c.Name;
        EXPECT_EQ(Facade().Numbering(), 0) << c.Name << ": relayed messages are never numbered";
        if (c.Stored == "prf-gone") {
            EXPECT_EQ(Lines("Events for spectated player prf-gone are null or empty!"), 1u);
        }
    }
}

TEST_F(DuelFacadeReplayTest, MockMessagesActOnlyInAnEditorRun) {
    const std::vector<FGameMessage> steps = {Step(0, StepTypes::INIT), Step(0, StepTypes::MULLIGAN),
                                             Step(0, StepTypes::START)};
    Facade().MockMessages(steps);
    Loop().StepFrames(2);
    EXPECT_FALSE(Facade().IsMock());
    EXPECT_TRUE(Journal.empty());
    EXPECT_EQ(Lines("Mock messages are for development runs only"), 1u);

    Platform::Application::SetEditor(true);
    Facade().MockMessages(steps);
    Loop().StepFrames(2);
    EXPECT_TRUE(Facade().IsMock());
    EXPECT_EQ(Journal, (Strings{"init", "mulligan", "start"}));
    // No frame is stepped before the check, so this batch has to be published during the call.
    // Both actions have number 0; their labels a7 and a8 come from the second argument.
    Facade().MockMessages({Action(0, {7}), Action(0, {8})});
    EXPECT_EQ(Journal, (Strings{"init", "mulligan", "start", "a7", "a8"}));

    Facade().Clear();
    EXPECT_FALSE(Facade().IsMock());
}

TEST_F(DuelFacadeReplayTest, AnInOrderReplayTakesAFewFramesNotOnePerMessage) {
    // Ready is set before the replay, so the frames counted below hold no loading time.
    Facade().SetPlayReady();
    const auto first = Loop().GetTime().FrameCount;
    auto replay = Replay({{LOCAL, History(300)}});
    const auto expected = Published(300);
    EXPECT_TRUE(Until([&] { return replay.IsCompleted() && Journal.size() == expected.size(); }, 20));
    EXPECT_EQ(Journal, expected);
    // One to see the scene ready, one for the dequeuer that waited for the first action.
    EXPECT_LE(Loop().GetTime().FrameCount - first, 3);
}
