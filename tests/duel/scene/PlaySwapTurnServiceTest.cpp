/*
 * Checks the order in which the swap turn service updates its two flags and its turn, and when an
 * initialise step may still set the flags. The fixture writes the notifications of all three
 * properties into one list, Seen, so their order can be compared directly. The flags publish only
 * on change, while each new turn record publishes. Once a turn has been set, a later step no
 * longer touches the flags. The last test covers the copy from the protocol action into the turn
 * model.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "duel/client/models/protocol/actions/SwapTurnAction.h"
#include "duel/scene/InitStepFixture.h"
#include "duel/scene/services/PlaySwapTurnService.h"

namespace PlaySwapTurnServiceTestSupport {

using VMR::Core::Scenes::Main::Play::Root::Gameplay::Models::PlaySwapTurnModel;
using VMR::Core::Scenes::Main::Play::Root::Gameplay::Services::PlaySwapTurnService;
using VMR::Core::Services::Duel::Models::Protocol::Actions::SwapTurnAction;
using Turn = PlaySwapTurnService::Turn;

// The tests vary only the number and the two flags; the pause flag, the power amounts and the end
// time are fixed filler.
std::shared_ptr<const PlaySwapTurnModel> TurnOf(int32_t number, bool isPlayersTurn,
                                                bool isPlayerAllowedToPlay) {
    return std::make_shared<const PlaySwapTurnModel>(number, isPlayersTurn, isPlayerAllowedToPlay, false, 2,
                                                     3, VMR::Core::Utils::DateTime{});
}

class PlaySwapTurnServiceTest : public ::testing::Test {
protected:
    PlaySwapTurnServiceTest() : Turns(Scene.Start<PlaySwapTurnService>()) {
        // Each observer writes what it sees, and the turn's observer also the flags it reads meanwhile.
        Subscriptions.Add(Turns.IsPlayersTurn().Subscribe(
            [this](bool value) { Seen.push_back(std::string("players turn ") + (value ? "on" : "off")); }));
        Subscriptions.Add(Turns.IsPlayerAllowedToPlay().Subscribe(
            [this](bool value) { Seen.push_back(std::string("allowed ") + (value ? "on" : "off")); }));
        // Replays null on subscribing, which is skipped, so Seen starts with the two flag lines
        // only. Reading both flags inside the handler proves that they already hold the new turn's
        // values when it publishes.
        Subscriptions.Add(Turns.SwapTurn().Subscribe([this](const Turn& turn) {
            if (!turn)
                return;
            Seen.push_back("turn " + std::to_string(turn->TurnNumber) + " reading " +
                           (Turns.IsPlayersTurn().Value() ? "players" : "opponents") + "/" +
                           (Turns.IsPlayerAllowedToPlay().Value() ? "allowed" : "not allowed"));
        }));
    }

    InitStepFixture::SceneFixture Scene;
    PlaySwapTurnService& Turns;
    VMR::Platform::CompositeDisposable Subscriptions;
    std::vector<std::string> Seen;
};

TEST_F(PlaySwapTurnServiceTest, FlagsAreSetBeforeTheTurnPublishesAndOnlyWhenTheyChange) {
    // Seeds both flags as true, so that the first turn below changes both.
    Scene.Send({.YouStart = true, .PlayerAllowedToPlay = true});
    Seen.clear();

    Turns.Set(TurnOf(2, false, false));
    EXPECT_EQ(Seen, (std::vector<std::string>{"players turn off", "allowed off",
                                              "turn 2 reading opponents/not allowed"}));

    // The same flags again: a new turn record publishes, neither flag does.
    Seen.clear();
    Turns.Set(TurnOf(3, false, false));
    EXPECT_EQ(Seen, (std::vector<std::string>{"turn 3 reading opponents/not allowed"}));

    Seen.clear();
    // Only the first flag changes, from false to true, so the allowed flag has no line.
    Turns.Set(TurnOf(4, true, false));
    EXPECT_EQ(Seen, (std::vector<std::string>{"players turn on", "turn 4 reading players/not allowed"}));
}

TEST_F(PlaySwapTurnServiceTest, TheInitialiseStepSeedsTheFlagsOnlyUntilTheFirstTurnSwap) {
    EXPECT_EQ(Seen, (std::vector<std::string>{"players turn off", "allowed off"}));
    Seen.clear();
    Scene.Send({.YouStart = true, .PlayerAllowedToPlay = false});
    // The allowed flag was false already, so seeding it with false publishes nothing.
    EXPECT_EQ(Seen, (std::vector<std::string>{"players turn on"}));
    EXPECT_EQ(Turns.SwapTurn().Value(), nullptr);

    // Leaves the flags at false and true, the exact opposite of the step sent next, so an
    // overwrite of either one would show up in Seen.
    Turns.Set(TurnOf(2, false, true));
    Seen.clear();
    // A step that comes again after the swap names the player as starting: the flags stay the turn's.
    Scene.Send({.YouStart = true, .PlayerAllowedToPlay = false});
    EXPECT_TRUE(Seen.empty());
    EXPECT_FALSE(Turns.IsPlayersTurn().Value());
    EXPECT_TRUE(Turns.IsPlayerAllowedToPlay().Value());
}

TEST_F(PlaySwapTurnServiceTest, ANullTurnIsRefusedWithALine) {
    Seen.clear();
    Turns.Set(nullptr);
    EXPECT_TRUE(Seen.empty());
    // The flags and the turn stay silent; the error line is the only effect.
    EXPECT_EQ(Scene.Errors("PlaySwapTurnService"), (std::vector<std::string>{"Cannot set a null turn!"}));
}

TEST(PlaySwapTurnModelTest, TheTurnIsCopiedFromItsActionFieldByField) {
    // Ninety seconds past the default value, so an end time that was not copied would differ.
    const auto end = VMR::Core::Utils::DateTime{} + std::chrono::seconds(90);
    // The three flags alternate and the two power amounts differ, so swapping neighbours in the
    // copy would fail a check.
    const SwapTurnAction action(7, true, false, true, 2, 3, end,
                                VMR::Core::Services::Duel::MessageSource::WebSocket);
    const PlaySwapTurnModel turn(action);
    EXPECT_EQ(turn.TurnNumber, 7);
    EXPECT_TRUE(turn.IsPlayersTurn);
    EXPECT_FALSE(turn.IsPlayerAllowedToPlay);
    EXPECT_TRUE(turn.IsPaused);
    EXPECT_EQ(turn.PlayerPlayablePowerEachTurn, 2);
    EXPECT_EQ(turn.OpponentPlayablePowerEachTurn, 3);
    EXPECT_EQ(turn.TurnEndAt, end);
}

}  // namespace PlaySwapTurnServiceTestSupport
