/*
 * Sends hand-built action messages through a loaded duel root and checks two stages: what the
 * facade publishes, with the fields worked out for each action, and what the applier then does to
 * the hand, board and turn services. The free functions build one record each, and Send wraps a
 * list of them in a numbered message and steps one frame. Ready comes first, as it opens the root
 * and subscribes the lists Published and Applied to the two stages. The two differ when an action
 * is held back or refused, and much of the testing rests on that difference.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "PlayRootWorld.h"
#include "duel/client/models/protocol/DuelAction.h"
#include "duel/client/models/protocol/actions/ChainUpdateAction.h"
#include "platform/app/Application.h"
#include "duel/scene/gameplay/PlayActionsApplier.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/models/PlaySwapTurnModel.h"
#include "duel/scene/services/PlayBoardService.h"
#include "duel/scene/services/PlayHandService.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "utils/json/Json.h"

namespace VMR::Tests::DuelTesting {
namespace {

namespace StateServices = Core::Scenes::Main::Play::Root::Gameplay::Services;
using Core::Scenes::Main::Play::Root::Gameplay::PlayActionsApplier;
using DTO::TcgCommon::ActionTypes;
using DTO::TcgCommon::SpecialAttack;
using DTO::TcgGame::FActionMessage;
using DTO::TcgGame::StepTypes;
using Strings = std::vector<std::string>;

DTO::TcgGame::FBoardCoordinates At(int32_t x, int32_t y) { return DTO::TcgGame::FBoardCoordinates{.X = x, .Y = y}; }

// Fills only the common fields. Each builder adds the optional part that matches its type, and the
// initiator stays LOCAL unless a test needs the opponent to act.
FActionMessage Record(ActionTypes type, const char* initiator = LOCAL) {
    FActionMessage record;
    record.Type = type;
    record.InitiatorProfileId = initiator;
    return record;
}
FActionMessage BoardInsert(const char* uuid, int32_t x, int32_t y) {
    auto r = Record(ActionTypes::BOARD_CARD_INSERT);
    r.BoardCardInsert = DTO::TcgGame::FBoardCardInsertAction{.Card = CardRecord(uuid), .Position = At(x, y)};
    return r;
}
// Moves name cells, not cards, so a test can send one for an empty cell and still look at the
// published action.
FActionMessage BoardMove(int32_t x, int32_t y, int32_t toX, int32_t toY) {
    auto r = Record(ActionTypes::BOARD_CARD_MOVE);
    r.BoardCardMove = DTO::TcgGame::FBoardCardMoveAction{.InitialPosition = At(x, y), .TargetPosition = At(toX, toY)};
    return r;
}
FActionMessage Blast(SpecialAttack name, int32_t level, const char* initiator = LOCAL) {
    auto r = Record(ActionTypes::SPECIAL_ATTACK, initiator);
    r.SpecialAttack.emplace();
    r.SpecialAttack->Name = name;
    r.SpecialAttack->Level = level;
    return r;
}
FActionMessage HandInsert(const char* uuid) {
    auto r = Record(ActionTypes::HAND_CARD_INSERT);
    r.HandCardInsert = DTO::TcgGame::FHandCardInsertAction{.Card = CardRecord(uuid)};
    return r;
}
FActionMessage HandRemove(const char* uuid) {
    auto r = Record(ActionTypes::HAND_CARD_REMOVE);
    r.HandCardRemove = DTO::TcgGame::FHandCardRemoveAction{.CardUuid = uuid};
    return r;
}
FActionMessage HandPower(const char* uuid, int32_t power) {
    auto r = Record(ActionTypes::HAND_CARD_UPDATE);
    r.HandCardUpdate.emplace();
    r.HandCardUpdate->CardUuid = uuid;
    r.HandCardUpdate->Power = DTO::TcgGame::FCardPowerUpdate{.BasePower = power, .CurrentPower = power, .Cost = 1};
    return r;
}
// With nullopt the Power part stays empty, which makes an update that leaves the power alone; a
// number, even 0, makes one that sets it.
FActionMessage BoardUpdate(const char* uuid, std::optional<int32_t> power) {
    auto r = Record(ActionTypes::BOARD_CARD_UPDATE);
    r.BoardCardUpdate.emplace();
    r.BoardCardUpdate->CardUuid = uuid;
    if (power) r.BoardCardUpdate->Power = DTO::TcgGame::FCardPowerUpdate{.BasePower = *power, .CurrentPower = *power, .Cost = 1};
    return r;
}
FActionMessage SwapTurn(int32_t turn) {
    auto r = Record(ActionTypes::SWAP_TURN);
    r.SwapTurn.emplace();
    r.SwapTurn->TurnNumber = turn;
    r.SwapTurn->YourTurn = true;
    return r;
}
FActionMessage DeckSize(int32_t size) {
    auto r = Record(ActionTypes::DECK_SIZE_UPDATE);
    r.DeckSizeUpdate = DTO::TcgGame::FDeckSizeUpdateAction{.Size = size};
    return r;
}
// The part is present even when counts is empty, so an empty update differs from a record without
// a payload.
FActionMessage BlastCounts(std::vector<DTO::TcgGame::FSpecialAttackCount> counts) {
    auto r = Record(ActionTypes::SPECIAL_ATTACK_COUNT_UPDATE);
    r.SpecialAttackCountUpdate.emplace();
    r.SpecialAttackCountUpdate->Counts = std::move(counts);
    return r;
}

std::string TypeOf(const DuelFacade::ActionPtr& action) { return std::string(Core::Utils::Json::EnumToName(action->Type)); }

// A started duel on the loaded root: every action the facade publishes and every one the applier
// applies, in order.
class PlayActionsPipelineTest : public PlayRootWorld {
protected:
    // Queues the initialise step, opens the root on it and waits for the sub-scenes before it
    // resolves the applier. It subscribes ahead of the start, so the lists cover what a test sends
    // afterwards. Pass started as false to send actions before the duel begins, or another init to
    // change what the duel opens with.
    void Ready(bool started = true, FGameMessage init = Step(1, StepTypes::INIT)) {
        Start();
        Enqueue(std::move(init));
        ASSERT_TRUE(PushRoot());
        ASSERT_TRUE(Until([&] { return AllSubScenesLoaded(); }, 200));
        _subs.Add(Facade().ActionEvent().Subscribe([this](const DuelFacade::ActionPtr& action) { Published.push_back(action); }));
        _subs.Add(Applier().ApplyEvent().Subscribe([this](const DuelFacade::ActionPtr& action) { Applied.push_back(TypeOf(action)); }));
        if (started) StartDuel();
    }
    // Takes the next number: after a plain Ready the initialise step has 1, the start 2 and the
    // first Send 3. The frame gives the applier its chance to see the start.
    void StartDuel() {
        Enqueue(Step(++_numbering, StepTypes::START));
        Loop().StepFrames(1);
    }
    // The whole list goes out as one message, and the grouping matters: wave delays, transfers and
    // hacks are worked out from records that travel together. Use separate calls when a record
    // must already have taken effect.
    void Send(std::vector<FActionMessage> records) {
        FGameMessage message = Envelope(DTO::TcgGame::MessageTypes::ACTION, ++_numbering, DUEL);
        message.Actions = std::move(records);
        Enqueue(std::move(message));
        Loop().StepFrames(1);
    }
    // The handlers capture this and write to Published and Applied, so they are detached while
    // those lists still exist.
    ~PlayActionsPipelineTest() override { _subs.Dispose(); }

    PlayActionsApplier& Applier() { return RootService<PlayActionsApplier>(); }
    StateServices::PlayHandService& Hand() { return RootService<StateServices::PlayHandService>(); }
    StateServices::PlayBoardService& Board() { return RootService<StateServices::PlayBoardService>(); }
    Strings HandUuids() {
        Strings uuids;
        for (const auto& card : Hand().Cards()) uuids.push_back(card->Uuid().value_or("?"));
        return uuids;
    }
    // The published actions of one type, in order.
    std::vector<DuelFacade::ActionPtr> PublishedOf(ActionTypes type) {
        std::vector<DuelFacade::ActionPtr> found;
        for (const auto& action : Published)
            if (action->Type == type) found.push_back(action);
        return found;
    }

    // Holds the action objects, so tests can read their worked-out fields, while Applied holds
    // names only. Both grow until a test clears them.
    std::vector<DuelFacade::ActionPtr> Published;
    Strings Applied;

private:
    // The last number used, raised before each message. It begins at 1 because the initialise step
    // carries that number.
    int32_t _numbering = 1;
    Platform::CompositeDisposable _subs;
};

TEST_F(PlayActionsPipelineTest, ActionsBeforeTheStartApplyInOrderInTheFirstFrameTheDuelIsStarted) {
    Ready(false);
    Send({HandInsert("card-1"), DeckSize(9)});
    Send({HandInsert("card-2")});
    Loop().StepFrames(10);
    EXPECT_EQ(Published.size(), 3u);
    EXPECT_EQ(Applied, Strings{}) << "held until the start";
    EXPECT_EQ(HandUuids(), Strings{});
    // Queued without StartDuel, which would step a frame and hide the moment between the start
    // being read and the applier seeing it. The number is 4 because the two messages above took 2
    // and 3.
    Enqueue(Step(4, StepTypes::START));
    ASSERT_TRUE(Status().IsDuelStarted());
    EXPECT_EQ(Applied, Strings{}) << "the wait looks once a frame";
    Loop().StepFrames(1);
    EXPECT_EQ(Applied, (Strings{"HAND_CARD_INSERT", "DECK_SIZE_UPDATE", "HAND_CARD_INSERT"}));
    EXPECT_EQ(HandUuids(), (Strings{"card-1", "card-2"}));
}

TEST_F(PlayActionsPipelineTest, ARefusedInsertIsLoggedAndTheNextActionApplies) {
    Ready();
    // The second insert aims at the cell just taken. It is missing from Applied while the deck
    // size behind it is there, so a refusal does not stop the rest of the message.
    Send({BoardInsert("card-1", 1, 1), BoardInsert("card-2", 1, 1), DeckSize(7)});
    EXPECT_EQ(Applied, (Strings{"BOARD_CARD_INSERT", "DECK_SIZE_UPDATE"}));
    EXPECT_EQ(Errors("Failed to insert card to board!"), 1u);
    ASSERT_NE(Board().Cards().Item({1, 1}), nullptr);
    EXPECT_EQ(Board().Cards().Item({1, 1})->Uuid(), "card-1");
}

TEST_F(PlayActionsPipelineTest, AWaveSpacesTheMovesOfItsMessage) {
    struct Case {
        const char* Name;
        std::vector<FActionMessage> Message;
        std::vector<float> Delays;
    };
    // Delays start at 0.5 and grow by 0.1 a move, so the third is 0.5 + 2 x 0.1 = 0.7. The level-1
    // case has a move ahead of the blast and still expects 0.5 for it, so the blast's place in the
    // message does not matter. Level 2 leaves the delays at 0. Equal records share one delay,
    // giving 0.5 twice and not 0.5 and 0.6.
    const std::vector<Case> cases = {
        {"level-3 wave", {Blast(SpecialAttack::SA_GRAVITATIONAL_WAVE, 3), BoardMove(0, 0, 1, 0), BoardMove(0, 1, 1, 1), BoardMove(0, 2, 1, 2)}, {0.5f, 0.6f, 0.7f}},
        {"level-1 wave", {BoardMove(0, 0, 1, 0), Blast(SpecialAttack::SA_GRAVITATIONAL_WAVE, 1), BoardMove(0, 1, 1, 1)}, {0.5f, 0.6f}},
        {"level-2 wave", {Blast(SpecialAttack::SA_GRAVITATIONAL_WAVE, 2), BoardMove(0, 0, 1, 0), BoardMove(0, 1, 1, 1), BoardMove(0, 2, 1, 2)}, {0, 0, 0}},
        {"two identical records", {Blast(SpecialAttack::SA_GRAVITATIONAL_WAVE, 3), BoardMove(0, 0, 1, 0), BoardMove(0, 0, 1, 0)}, {0.5f, 0.5f}},
        {"no wave", {BoardMove(0, 0, 1, 0), BoardMove(0, 1, 1, 1)}, {0, 0}},
    };
    Ready();
    for (const auto& c : cases) {
        Published.clear();
        Send(c.Message);
        std::vector<float> delays;
        for (const auto& move : PublishedOf(ActionTypes::BOARD_CARD_MOVE)) delays.push_back(move->BoardCardMove()->Delay());
        ASSERT_EQ(delays.size(), c.Delays.size()) << c.Name;
        for (size_t i = 0; i < delays.size(); ++i) EXPECT_NEAR(delays[i], c.Delays[i], 1e-6) << c.Name << " move " << i;
    }
}

TEST_F(PlayActionsPipelineTest, ADrawOfFatesCardEntersTheHandAfterTheTurnAndTakesTheUpdateHeldForIt) {
    Ready();
    Send({Blast(SpecialAttack::SA_DRAW_OF_FATE, 3), HandInsert("card-fate"), SwapTurn(3)});
    // The update names a card that is not in the hand yet, so it has to wait behind the insert.
    // Applied at once, it would find no card to change.
    Send({HandPower("card-fate", 9)});
    EXPECT_EQ(Applied, (Strings{"SPECIAL_ATTACK", "SWAP_TURN"})) << "the insert waits, the turn does not";
    EXPECT_EQ(RootService<StateServices::PlaySwapTurnService>().SwapTurn().Value()->TurnNumber, 3);
    EXPECT_EQ(HandUuids(), Strings{});
    // The two steps bracket the wait: the card is still out after 2.3 seconds and in by 2.7.
    Loop().StepSeconds(2.3);
    EXPECT_EQ(HandUuids(), Strings{});
    Loop().StepSeconds(0.4);
    EXPECT_EQ(HandUuids(), Strings{"card-fate"});
    EXPECT_EQ(Applied, (Strings{"SPECIAL_ATTACK", "SWAP_TURN", "HAND_CARD_INSERT", "HAND_CARD_UPDATE"}));
    EXPECT_EQ(Hand().Get("card-fate")->CurrentPower(), 9) << "the update is not lost to the wait";
    EXPECT_EQ(Errors("Failed to update card in hand!"), 0u);
    // Lower levels draw at once.
    Applied.clear();
    Send({Blast(SpecialAttack::SA_DRAW_OF_FATE, 2), HandInsert("card-now")});
    EXPECT_EQ(Applied, (Strings{"SPECIAL_ATTACK", "HAND_CARD_INSERT"}));
}

TEST_F(PlayActionsPipelineTest, AHandRemovalKnowsFromItsMessageWhetherTheCardWentToTheBoardOrToAHack) {
    FGameMessage init = Step(1, StepTypes::INIT);
    init.Step->Initialize->Opponent->SpecialAttackLevels = std::vector{DTO::TcgGame::FSpecialAttackLevel{.Name = SpecialAttack::SA_HACK, .Level = 1}};
    struct Case {
        const char* Name;
        std::vector<FActionMessage> Message;
        bool IsTransfer;
        bool IsHack;
    };
    // A transfer is a removal whose card the same message inserts on the board. A hack needs the
    // opponent as the blast's initiator: the same blast from LOCAL leaves both flags false, and so
    // does a removal on its own.
    const std::vector<Case> cases = {
        {"played on the board", {HandRemove("card-1"), BoardInsert("card-1", 2, 2)}, true, false},
        {"discarded", {HandRemove("card-2")}, false, false},
        {"taken by the opponent's hack", {Blast(SpecialAttack::SA_HACK, 1, OPPONENT), HandRemove("card-3")}, false, true},
        {"own hack", {Blast(SpecialAttack::SA_HACK, 1, LOCAL), HandRemove("card-4")}, false, false},
    };
    Ready(true, std::move(init));
    // The cards arrive in an earlier message because each removal must find its card: the record
    // has only the id, yet RemovedCard is expected to be set.
    Send({HandInsert("card-1"), HandInsert("card-2"), HandInsert("card-3"), HandInsert("card-4")});
    for (const auto& c : cases) {
        Published.clear();
        Send(c.Message);
        const auto removals = PublishedOf(ActionTypes::HAND_CARD_REMOVE);
        ASSERT_EQ(removals.size(), 1u) << c.Name;
        const auto removal = removals.front()->HandCardRemove();
        EXPECT_EQ(removal->IsTransfer(), c.IsTransfer) << c.Name;
        EXPECT_EQ(removal->IsHack(), c.IsHack) << c.Name;
        ASSERT_NE(removal->RemovedCard(), nullptr) << c.Name;
    }
    EXPECT_EQ(HandUuids(), Strings{});
}

TEST_F(PlayActionsPipelineTest, AnInitialiseStepWithoutTheOpponentLeavesTheHackFlagsFalse) {
    FGameMessage init = Step(1, StepTypes::INIT);
    init.Step->Initialize->Opponent.reset();
    Ready(true, std::move(init));
    Send({HandInsert("card-1")});
    Published.clear();
    // The message carries an opponent's hack, a removal and a board insert, so both records are
    // candidates for the flag. Without the opponent's data it stays false on each, while the
    // transfer is still recognised and the card still lands on the board.
    Send({Blast(SpecialAttack::SA_HACK, 1, OPPONENT), HandRemove("card-1"), BoardInsert("card-1", 3, 3)});
    const auto removals = PublishedOf(ActionTypes::HAND_CARD_REMOVE);
    const auto inserts = PublishedOf(ActionTypes::BOARD_CARD_INSERT);
    ASSERT_EQ(removals.size(), 1u);
    ASSERT_EQ(inserts.size(), 1u);
    EXPECT_TRUE(removals.front()->HandCardRemove()->IsTransfer());
    EXPECT_FALSE(removals.front()->HandCardRemove()->IsHack());
    EXPECT_FALSE(inserts.front()->BoardCardInsert()->IsHack());
    EXPECT_NE(Board().Cards().Item({3, 3}), nullptr);
}

FActionMessage BoardRemove(int32_t x, int32_t y) {
    auto r = Record(ActionTypes::BOARD_CARD_REMOVE);
    r.BoardCardRemove = DTO::TcgGame::FBoardCardRemoveAction{.Position = At(x, y)};
    return r;
}
FActionMessage AffinityRemove(int32_t x, int32_t y, int32_t toX, int32_t toY) {
    auto r = Record(ActionTypes::AFFINITY_REMOVE);
    r.AffinityRemove = DTO::TcgGame::FAffinityRemoveAction{.Start = At(x, y), .End = At(toX, toY)};
    return r;
}
// Missing targets and an empty list are different inputs: nullopt leaves the part unset, an empty
// vector sends a list with nothing in it.
FActionMessage Rune(DTO::TcgCommon::ECardRune name, const char* source, std::optional<std::vector<DTO::TcgGame::FBoardCoordinates>> targets) {
    auto r = Record(ActionTypes::RUNE_ACTION);
    r.RuneAction = DTO::TcgGame::FRuneAction{.Name = name, .SourceCardUuid = source, .TargetsPositions = std::move(targets)};
    return r;
}

TEST_F(PlayActionsPipelineTest, ABrokenAffinityFindsACardGoneInItsMessageInTheGraveyard) {
    Ready();
    Send({BoardInsert("card-1", 0, 0), BoardInsert("card-2", 0, 1)});
    // The removal comes first, so cell (0, 0) has lost its card when the affinity's ends are
    // looked up. card-2 still stands on its own cell.
    Send({BoardRemove(0, 0), AffinityRemove(0, 0, 0, 1)});
    const auto removals = PublishedOf(ActionTypes::AFFINITY_REMOVE);
    ASSERT_EQ(removals.size(), 1u);
    const auto affinity = removals.front()->AffinityRemove();
    ASSERT_TRUE(affinity->StartCard() && affinity->EndCard());
    EXPECT_EQ(affinity->StartCard()->Uuid(), "card-1") << "taken from the graveyard's account of the cell";
    EXPECT_EQ(affinity->EndCard()->Uuid(), "card-2");
}

TEST_F(PlayActionsPipelineTest, ARuneTakesEffectWhereItsRuleSays) {
    using DTO::TcgCommon::ECardRune;
    using Cell = std::optional<Core::Scenes::Main::Play::Utils::Grid::Coordinates>;
    struct Case {
        const char* Name;
        FActionMessage Record;
        Cell Effect;
    };
    // card-1 stands at (2, 1), so its explosive rune lands there; card-9 was never inserted and
    // gives no cell. Mage takes the first target, (3, 3), not (0, 0), and an empty list gives
    // nothing. Friendly has a target too, but still no effect cell.
    const std::vector<Case> cases = {
        {"explosive: its card's cell", Rune(ECardRune::EXPLOSIVE, "card-1", std::nullopt), Cell({2, 1})},
        {"explosive of a card off the board", Rune(ECardRune::EXPLOSIVE, "card-9", std::nullopt), std::nullopt},
        {"mage: its first target", Rune(ECardRune::MAGE, "card-1", std::vector{At(3, 3), At(0, 0)}), Cell({3, 3})},
        {"mage without targets", Rune(ECardRune::MAGE, "card-1", std::vector<DTO::TcgGame::FBoardCoordinates>{}), std::nullopt},
        {"friendly", Rune(ECardRune::FRIENDLY, "card-1", std::vector{At(3, 3)}), std::nullopt},
    };
    Ready();
    Send({BoardInsert("card-1", 2, 1)});
    for (const auto& c : cases) {
        Published.clear();
        Send({c.Record});
        const auto runes = PublishedOf(ActionTypes::RUNE_ACTION);
        ASSERT_EQ(runes.size(), 1u) << c.Name;
        EXPECT_EQ(runes.front()->Rune()->EffectPosition(), c.Effect) << c.Name;
    }
}

TEST_F(PlayActionsPipelineTest, ABoardUpdateTakesTheOldPowerOnlyWhenItChangesThePower) {
    Ready();
    Send({BoardInsert("card-1", 0, 0), BoardUpdate("card-1", 7)});
    // The card holds 7 by now. The first update here has no power part, so its OldPower reads 0
    // and not 7; the second goes from 7 to 4 and reports 7.
    Send({BoardUpdate("card-1", std::nullopt), BoardUpdate("card-1", 4)});
    const auto updates = PublishedOf(ActionTypes::BOARD_CARD_UPDATE);
    ASSERT_EQ(updates.size(), 3u);
    EXPECT_EQ(updates[0]->BoardCardUpdate()->OldPower(), 0);
    EXPECT_EQ(updates[1]->BoardCardUpdate()->OldPower(), 0) << "no power part";
    EXPECT_EQ(updates[2]->BoardCardUpdate()->OldPower(), 7);
}

TEST_F(PlayActionsPipelineTest, AnEmptyBlastCountUpdatePublishesNothing) {
    Ready();
    // The empty update stands first, so if it went through, its name would lead the Applied list.
    Send({BlastCounts({}), DeckSize(3), BlastCounts({DTO::TcgGame::FSpecialAttackCount{.Name = SpecialAttack::SA_FIREBALL, .Level = 1, .Count = 2, .AvailableThisTurn = true}})});
    EXPECT_EQ(Applied, (Strings{"DECK_SIZE_UPDATE", "SPECIAL_ATTACK_COUNT_UPDATE"}));
}

TEST_F(PlayActionsPipelineTest, AThrowingSubscriberCostsOnlyItsOwnAction) {
    Ready();
    // Throws for one type only, so the insert sent behind the deck size passes through the same
    // handler unharmed.
    auto throwing = Applier().ApplyEvent().Subscribe([](const DuelFacade::ActionPtr& action) {
        if (action->Type == ActionTypes::DECK_SIZE_UPDATE) throw std::runtime_error("a view failed");
    });
    Send({DeckSize(5), HandInsert("card-1")});
    EXPECT_EQ(HandUuids(), Strings{"card-1"}) << "the action behind the failure applies at once";
    EXPECT_EQ(Errors("Failed to apply action DECK_SIZE_UPDATE"), 1u);
    Send({HandInsert("card-2")});
    EXPECT_EQ(HandUuids(), (Strings{"card-1", "card-2"}));
    throwing.Dispose();
}

TEST_F(PlayActionsPipelineTest, UnloadingTheRootWhileTheFirstActionWaitsAppliesNothing) {
    Ready(false);
    Send({HandInsert("card-1"), DeckSize(4)});
    // The root goes while the applier still waits for the start. The start sent afterwards is the
    // cue for a wait that outlived the root: it would fill Applied or log a failure, and the test
    // expects neither.
    auto unload = World.Scenes().UnloadSceneAsync(ROOT);
    ASSERT_TRUE(Finish(unload, 20));
    StartDuel();
    Loop().StepFrames(10);
    EXPECT_EQ(Applied, Strings{});
    EXPECT_EQ(Errors("Failed to"), 0u);
}

TEST_F(PlayActionsPipelineTest, AChainUpdateHandedToAMockDuelIsLoggedAsNotImplementedAndAppliesNothing) {
    Ready();
    Platform::Application::SetEditor(true);
    Facade().MockMessages({Step(3, StepTypes::INIT)});
    ASSERT_TRUE(Facade().IsMock());
    using Core::Services::Duel::MessageSource;
    using Core::Services::Duel::Models::Protocol::DuelAction;
    // Built directly, since the record builders here have no form for a chain update.
    Facade().MockActions({std::make_shared<DuelAction>(
        std::make_shared<Core::Services::Duel::Models::Protocol::Actions::ChainUpdateAction>(MessageSource::Mock))});
    Loop().StepFrames(2);
    // The action is published once, so it gets through the facade; it is at the applying stage
    // that it ends in a log line.
    EXPECT_EQ(PublishedOf(ActionTypes::CHAIN_UPDATE).size(), 1u);
    EXPECT_EQ(Errors("Action type CHAIN_UPDATE is not implemented!"), 1u);
    EXPECT_EQ(Applied, Strings{});
}

}  // namespace
}  // namespace VMR::Tests::DuelTesting
