/*
 * Checks how the participants service keeps one state record per side and publishes a new one on
 * each update. An initialise step sent through the scene fixture creates the records, and the
 * setters then derive each next record from the current one. The fixture subscribes to both sides
 * at once and collects what they publish, so a test sees both the update and the silence of the
 * other side. Setters need a record to start from: before a step has named a side, they log an
 * error and publish nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "duel/scene/InitStepFixture.h"
#include "duel/scene/services/PlayParticipantsService.h"

namespace PlayParticipantsServiceTestSupport {

using VMR::Core::Scenes::Main::Play::Root::Gameplay::Services::PlayParticipantsService;
using Type = VMR::Core::Scenes::Main::Play::Root::Gameplay::Models::PlayParticipantStateUpdateType;
using State = PlayParticipantsService::State;
using Unit = VMR::DTO::TcgCommon::DuelDiscardRessource;

class PlayParticipantsServiceTest : public ::testing::Test {
protected:
    // Scene must be declared before Participants, which is initialised from it. The vectors
    // already exist when this body runs, which matters because each Subscribe calls its handler at
    // once with the current value.
    PlayParticipantsServiceTest() : Participants(Scene.Start<PlayParticipantsService>()) {
        Subscriptions.Add(
            Participants.PlayerState().Subscribe([this](const State& state) { Player.push_back(state); }));
        Subscriptions.Add(Participants.OpponentState().Subscribe(
            [this](const State& state) { Opponent.push_back(state); }));
    }

    InitStepFixture::SceneFixture Scene;
    PlayParticipantsService& Participants;
    VMR::Platform::CompositeDisposable Subscriptions;
    // Every value each side published, the replayed current one first.
    std::vector<State> Player;
    std::vector<State> Opponent;
};

TEST_F(PlayParticipantsServiceTest, TheInitialiseStepSeedsBothSidesAndALaterStepWithoutASideKeepsIt) {
    Scene.Send({.Player = InitStepFixture::Side{.Health = 20, .PlayablePower = 3, .MaximumPlayablePower = 10},
                .Opponent = InitStepFixture::Side{.Health = 18, .PlayablePower = 2}});
    // The replayed null and the seeded record.
    ASSERT_EQ(Player.size(), 2u);
    // Refers into the vector, so it is good only until the next record is pushed: the second Send
    // below may move the elements.
    const State& player = Player.back();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->Type, Type::Initialization);
    EXPECT_EQ(player->Health, 20);
    // There is no earlier value when a side is seeded, so the old health and old power equal the
    // current ones.
    EXPECT_EQ(player->OldHealth, 20);
    EXPECT_EQ(player->PlayablePower, 3);
    EXPECT_EQ(player->OldPlayablePower, 3);
    EXPECT_EQ(player->MaximumPlayablePower, 10);
    EXPECT_EQ(player->DamagePreview, 0);
    EXPECT_EQ(player->DestroyedTotemCount, 0);
    EXPECT_FALSE(player->IsAttack);
    // The step above names no discard terms, so these are the defaults: a discard costs 1 health
    // and gains 2 playable power.
    EXPECT_TRUE(player->CanDiscard);
    EXPECT_EQ(player->DiscardCost, 1);
    EXPECT_EQ(player->DiscardCostUnit, Unit::HEALTH);
    EXPECT_EQ(player->DiscardGain, 2);
    EXPECT_EQ(player->DiscardGainUnit, Unit::PLAYABLE_POWER);
    ASSERT_EQ(Opponent.size(), 2u);
    EXPECT_EQ(Opponent.back()->Health, 18);

    // A second step that names only the player replaces the player's record and keeps the opponent's.
    const State opponent = Opponent.back();
    Scene.Send({.Player = InitStepFixture::Side{.Health = 25}});
    ASSERT_EQ(Player.size(), 3u);
    EXPECT_EQ(Player.back()->Health, 25);
    EXPECT_EQ(Opponent.size(), 2u);
    // States compare by identity, so this shows that the opponent still has the very same record,
    // not an equal copy.
    EXPECT_EQ(Participants.OpponentState().Value(), opponent);
}

TEST_F(PlayParticipantsServiceTest, EverySetPublishesANewRecordOfItsChangeOnItsSideOnly) {
    Scene.Send({.Player = InitStepFixture::Side{.Health = 20, .PlayablePower = 3, .MaximumPlayablePower = 10},
                .Opponent = InitStepFixture::Side{.Health = 18}});
    // Drops the replayed null and the seeded record, so index 0 below is the first set.
    Player.clear();
    Opponent.clear();
    // Read inside the handler: the record already published is the one the property holds.
    std::vector<Type> readInside;
    // Subscribed only after the step: the handler dereferences the current record, which is null
    // before it. The replay adds one Initialization entry, hence the clear that follows.
    Subscriptions.Add(Participants.PlayerState().Subscribe(
        [&](const State&) { readInside.push_back(Participants.PlayerState().Value()->Type); }));
    readInside.clear();

    // The arguments are side, new health, attack flag, old health; the flag sits between the two
    // amounts, unlike in the model's WithHealth.
    Participants.SetHealth(true, 15, true, 20);
    Participants.SetDamagePreview(true, 4);
    Participants.SetPlayablePower(true, 5, 3);
    Participants.SetDiscard(true, false, 2, Unit::PLAYABLE_POWER, 1, Unit::HEALTH);
    Participants.SetDestroyedTotemCount(true, 1);
    // The same values again still publish: the record is new.
    Participants.SetDestroyedTotemCount(true, 1);

    ASSERT_EQ(Player.size(), 6u);
    EXPECT_TRUE(Opponent.empty());
    EXPECT_EQ(readInside, (std::vector<Type>{Type::Health, Type::DamagePreview, Type::PlayablePower,
                                             Type::Draw, Type::TotemCount, Type::TotemCount}));
    EXPECT_EQ(Player[0]->Health, 15);
    EXPECT_EQ(Player[0]->OldHealth, 20);
    EXPECT_TRUE(Player[0]->IsAttack);
    // Each set builds on the record before it: the health of 15 from the first set is still there,
    // while the attack flag is back to false.
    EXPECT_EQ(Player[1]->Health, 15);
    EXPECT_EQ(Player[1]->DamagePreview, 4);
    EXPECT_FALSE(Player[1]->IsAttack);
    EXPECT_EQ(Player[2]->PlayablePower, 5);
    EXPECT_EQ(Player[2]->OldPlayablePower, 3);
    EXPECT_EQ(Player[2]->MaximumPlayablePower, 10);
    EXPECT_FALSE(Player[3]->CanDiscard);
    EXPECT_EQ(Player[3]->DiscardCostUnit, Unit::PLAYABLE_POWER);
    EXPECT_EQ(Player[4]->DestroyedTotemCount, 1);
    // Equal values in two separate records. Were the old record published again or the call
    // skipped, an observer would miss the second update.
    EXPECT_NE(Player[4], Player[5]);
    EXPECT_EQ(Player[5]->MaximumPlayablePower, 10);

    // The reverse direction: a set on the opponent leaves the player's count at 6.
    Participants.SetHealth(false, 11, false, 18);
    ASSERT_EQ(Opponent.size(), 1u);
    EXPECT_EQ(Opponent[0]->Health, 11);
    EXPECT_EQ(Player.size(), 6u);
}

TEST_F(PlayParticipantsServiceTest, ASetForASideWithoutARecordLogsTheSideAndPublishesNothing) {
    // Set gets the side as its argument, so each setter can be run for both. What is the wording
    // the service uses for that value in its error line.
    struct Case {
        std::string Name;
        std::function<void(PlayParticipantsService&, bool)> Set;
        std::string What;
    };
    const std::vector<Case> cases{
        {"health", [](auto& service, bool isPlayer) { service.SetHealth(isPlayer, 10, false, 12); },
         "health"},
        {"playable power", [](auto& service, bool isPlayer) { service.SetPlayablePower(isPlayer, 4, 3); },
         "playable power"},
        {"discard",
         [](auto& service, bool isPlayer) {
             service.SetDiscard(isPlayer, true, 1, Unit::HEALTH, 1, Unit::HEALTH);
         },
         "discard"},
        {"damage preview", [](auto& service, bool isPlayer) { service.SetDamagePreview(isPlayer, 2); },
         "damage preview"},
        {"destroyed totems",
         [](auto& service, bool isPlayer) { service.SetDestroyedTotemCount(isPlayer, 1); },
         "destroyed totem count"},
    };
    // Before any step, both sides; then after a step that names only the player, the opponent.
    std::vector<std::string> expected;
    // The order matters, since the log is compared as a whole list: the opponent's line comes
    // first, then the player's, for each setter.
    for (const auto& testCase : cases) {
        testCase.Set(Participants, false);
        testCase.Set(Participants, true);
        expected.push_back("Property for opponent has a null value, can't update " + testCase.What + "!");
        expected.push_back("Property for player has a null value, can't update " + testCase.What + "!");
    }
    // Default values are enough to give the player a record; the opponent is not named and stays
    // null.
    Scene.Send({.Player = InitStepFixture::Side{}});
    const size_t playerCount = Player.size();
    for (const auto& testCase : cases) {
        testCase.Set(Participants, false);
        expected.push_back("Property for opponent has a null value, can't update " + testCase.What + "!");
    }
    // Ten lines from before the step, five setters on two sides, and five more for the opponent
    // after it.
    EXPECT_EQ(Scene.Errors("PlayParticipantsService"), expected);
    // Only the replayed null: none of the refused sets reached the observer.
    EXPECT_EQ(Opponent, (std::vector<State>{nullptr}));
    EXPECT_EQ(Player.size(), playerCount);
    // The replayed null and the record from the step; the refused sets before it added nothing.
    EXPECT_EQ(Player.size(), 2u);
}

TEST_F(PlayParticipantsServiceTest, LootChargesArePublishedAsTheyCome) {
    std::vector<std::pair<int32_t, int32_t>> charges;
    Subscriptions.Add(
        Participants.LootChargesUpdate().Subscribe([&](const auto& update) { charges.push_back(update); }));
    Participants.UpdateLootCharges(1, 3);
    Participants.UpdateLootCharges(1, 3);
    // Unlike the two states, this stream replays nothing on subscribing, so the list holds just
    // the two updates, and the repeated pair is not filtered out.
    EXPECT_EQ(charges, (std::vector<std::pair<int32_t, int32_t>>{{1, 3}, {1, 3}}));
}

}  // namespace PlayParticipantsServiceTestSupport
