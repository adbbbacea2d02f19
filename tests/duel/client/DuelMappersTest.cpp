/*
 * Checks how step, lobby and supplement messages from the wire turn into the models the client
 * reads. Step mapping returns a task and converts cards through a fake service that records its
 * calls, so MapStep runs the test loop until the task ends; lobby and supplement mapping answer
 * directly. The tests look at what survives when input is missing, empty or cannot be converted,
 * and count the error lines that go with it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DuelTestSupport.h"
#include "contracts/LogCapture.h"
#include "duel/client/mappers/DuelLobbyMapper.h"
#include "duel/client/mappers/DuelStepMapper.h"
#include "duel/client/mappers/DuelSupplementMapper.h"
#include "platform/loop/TestLoop.h"
#include "utils/json/Json.h"

using namespace VMR;
using namespace VMR::Core::Services::Duel;
using namespace VMR::Core::Services::Duel::Models::Protocol;
using Core::Services::Duel::Mappers::DuelLobbyMapper;
using Core::Services::Duel::Mappers::DuelStepMapper;
using Core::Services::Duel::Mappers::DuelSupplementMapper;
using Coordinates = Core::Scenes::Main::Play::Utils::Grid::Coordinates;
using DTO::TcgGame::LobbyTypes;
using DTO::TcgGame::StepTypes;

namespace {

class DuelMappersTest : public ::testing::Test {
protected:
    // Gives null both when the mapper answers null and when the task does not succeed, so callers
    // check the pointer before they read the model. The message goes in by address, and a
    // temporary such as StartOf(cards) lives only until this call returns, which is why the task
    // is finished here.
    std::shared_ptr<const DuelStep> MapStep(const DTO::TcgGame::FStepMessage& message, MessageSource source,
                                            Platform::CancellationToken token = {}) {
        auto task = Steps.MapAsync(&message, source, token);
        EXPECT_TRUE(Loop.RunUntil([&] { return task.IsCompleted(); }, 100));
        return task.IsSucceeded() ? task.Result() : nullptr;
    }
    // The log is not cleared between calls, so a count covers the test so far: the mulligan test
    // maps twice and expects 2. The text may stand anywhere in an error line.
    int ErrorsContaining(const std::string& text) const {
        int count = 0;
        for (const auto& [level, line] : Logs.Lines)
            count += level == Platform::LogLevel::Error && line.find(text) != std::string::npos;
        return count;
    }
    // An empty vector leaves PlayerHand unset, so the record then has no hand rather than an empty
    // one.
    static DTO::TcgGame::FStepMessage StartOf(std::vector<DTO::TcgGame::FCardForDuel> cards) {
        DTO::TcgGame::FStepMessage message;
        message.Type = StepTypes::START;
        message.Start.emplace();
        if (!cards.empty()) message.Start->PlayerHand = std::move(cards);
        return message;
    }

    Platform::TestLoop Loop;
    Tests::LogCapture Logs;
    Tests::FakeNetCardService Cards;
    // Built from Cards and therefore declared after it, since members are initialised in the order
    // of their declaration.
    DuelStepMapper Steps{Cards};
    DuelLobbyMapper Lobbies;
    DuelSupplementMapper Supplements;
};

}  // namespace

TEST_F(DuelMappersTest, StartHandConvertsInBatchesOfTenKeepsOrderAndLeavesOutFailures) {
    std::vector<DTO::TcgGame::FCardForDuel> cards;
    // Card 4 is the one that fails to convert, so hand[4] has to be card-5: the gap closes and the
    // rest keep their order.
    for (int i = 0; i < 12; ++i) cards.push_back(Tests::CardRecord((i == 4 ? "bad-" : "card-") + std::to_string(i)));
    const auto step = MapStep(StartOf(cards), MessageSource::Reconnection);
    ASSERT_TRUE(step && step->Start());
    // One batch call with a size of 10 splits the 12 cards into 10 and 2. The failing card still
    // takes its place in the first batch.
    EXPECT_EQ(Cards.BatchSizes, std::vector<int>{10});
    EXPECT_EQ(Cards.Batches, (std::vector<int>{10, 2}));
    const auto& hand = step->Start()->PlayerHand;
    ASSERT_TRUE(hand);
    ASSERT_EQ(hand->size(), 11u);
    std::vector<std::string> expected;
    for (int i = 0; i < 12; ++i)
        if (i != 4) expected.push_back("card-" + std::to_string(i));
    for (size_t i = 0; i < hand->size(); ++i) {
        EXPECT_EQ((*hand)[i]->Model(), Cards.ModelOf(expected[i])) << i;
        EXPECT_TRUE((*hand)[i]->IsControlled);
        EXPECT_TRUE((*hand)[i]->IsFromReconnection);
        EXPECT_FALSE((*hand)[i]->IsDrawn);
    }
    EXPECT_EQ(step->Source, MessageSource::Reconnection);
}

TEST_F(DuelMappersTest, StartHandIsAbsentWhenNothingConverts) {
    // First a record without a hand, then a hand whose one card fails. Both have to end as an
    // absent hand, not as an empty list.
    for (const auto& cards : {std::vector<DTO::TcgGame::FCardForDuel>{},
                              std::vector<DTO::TcgGame::FCardForDuel>{Tests::CardRecord("bad-1")}}) {
        const auto step = MapStep(StartOf(cards), MessageSource::WebSocket);
        ASSERT_TRUE(step && step->Start());
        EXPECT_FALSE(step->Start()->PlayerHand);
    }
}

TEST_F(DuelMappersTest, MulliganConvertsOneByOneAndLeavesOutAFailedCardWithItsLine) {
    DTO::TcgGame::FStepMessage message;
    message.Type = StepTypes::MULLIGAN;
    message.Mulligan.emplace();
    message.Mulligan->DiscardsCountLimit = 2;
    message.Mulligan->PlayerHand = std::vector<DTO::TcgGame::FMulliganStepCard>{
        {Tests::CardRecord("card-a"), true}, {Tests::CardRecord("bad-b", "S1-WATER-007"), false},
        {Tests::CardRecord("card-c"), false}};
    for (const auto source : {MessageSource::GraphQL, MessageSource::Reconnection}) {
        // Without this the second pass would find six ids instead of three.
        Cards.Converted.clear();
        const auto step = MapStep(message, source);
        ASSERT_TRUE(step && step->Mulligan());
        EXPECT_EQ(Cards.Converted, (std::vector<std::string>{"card-a", "bad-b", "card-c"}));
        // No batch size was recorded, so the mulligan hand does not take the batch path of the
        // start hand.
        EXPECT_TRUE(Cards.BatchSizes.empty());
        const auto& hand = step->Mulligan()->PlayerHand;
        ASSERT_EQ(hand.size(), 2u);
        EXPECT_EQ(hand[0].Card->Model(), Cards.ModelOf("card-a"));
        EXPECT_TRUE(hand[0].IsDiscarded);
        EXPECT_EQ(hand[1].Card->Model(), Cards.ModelOf("card-c"));
        EXPECT_FALSE(hand[1].IsDiscarded);
        EXPECT_TRUE(hand[1].Card->IsControlled);
        EXPECT_EQ(hand[1].Card->IsFromReconnection, source == MessageSource::Reconnection);
        EXPECT_EQ(step->Mulligan()->DiscardsCountLimit, 2);
    }
    EXPECT_EQ(ErrorsContaining("bad-b (S1-WATER-007)"), 2);
}

TEST_F(DuelMappersTest, StepTypesWithoutAMappingGiveNoneWithTheirLine) {
    for (const auto type : {StepTypes::ACTION_RESULT, StepTypes::PVE_RESULT, StepTypes::WEEKLY_DUNGEON_RESULT}) {
        DTO::TcgGame::FStepMessage message;
        message.Type = type;
        EXPECT_EQ(MapStep(message, MessageSource::WebSocket), nullptr);
        // The type's name is part of the searched text, so lines from earlier passes do not raise
        // the count.
        EXPECT_EQ(ErrorsContaining("DuelStepMapper | " + std::string(Core::Utils::Json::EnumToName(type)) +
                                   " step type not implemented!"),
                  1);
    }
    DTO::TcgGame::FStepMessage result;
    // RESULT does have a mapping, as the fixture stream shows, but with a default-built payload it
    // gives null too.
    result.Type = StepTypes::RESULT;
    result.Result.emplace();
    EXPECT_EQ(MapStep(result, MessageSource::WebSocket), nullptr);
    // The loop is not run here, so the answer to a null message has to be there when MapAsync
    // returns.
    auto task = Steps.MapAsync(nullptr, MessageSource::WebSocket, {});
    EXPECT_EQ(task.Result(), nullptr);
    EXPECT_EQ(ErrorsContaining("DuelStepMapper | Cannot map a null message!"), 1);
}

TEST_F(DuelMappersTest, FixtureStreamStepsLobbiesAndSupplementsMapWithTheirSource) {
    const auto stream = Tests::ReadGameStream();
    ASSERT_EQ(stream.size(), 30u);
    int steps = 0;
    int lobbies = 0;
    int supplements = 0;
    // The three kinds get different sources, and each model has to repeat the one passed in. A
    // step or lobby that maps to null is skipped and shows in the totals below, while a supplement
    // that maps to null ends the test.
    for (const auto& message : stream) {
        if (message.Step) {
            const auto step = MapStep(*message.Step, MessageSource::Spectator);
            if (!step) continue;
            ++steps;
            EXPECT_EQ(step->Type, message.Step->Type);
            EXPECT_EQ(step->Source, MessageSource::Spectator);
        }
        if (message.Lobby) {
            const auto lobby = Lobbies.Map(*message.Lobby, MessageSource::WebSocket);
            if (!lobby) continue;
            ++lobbies;
            EXPECT_EQ(lobby->Type, message.Lobby->Type);
            EXPECT_EQ(lobby->Source, MessageSource::WebSocket);
        }
        if (message.Supplement) {
            const auto supplement = Supplements.Map(*message.Supplement, MessageSource::Mock);
            ASSERT_TRUE(supplement);
            ++supplements;
            EXPECT_EQ(supplement->Type, message.Supplement->Type);
            EXPECT_EQ(supplement->Source, MessageSource::Mock);
        }
    }
    // INIT, MULLIGAN, START, END and RESULT; every lobby type but CREATED; both supplements.
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(lobbies, 9);
    EXPECT_EQ(supplements, 2);
    EXPECT_EQ(ErrorsContaining("DuelLobbyMapper | CREATED not implemented!"), 1);
}

TEST_F(DuelMappersTest, LobbyListsFollowTheirAbsentAndEmptyRules) {
    DTO::TcgGame::FLobbyMessage deck;
    deck.Type = LobbyTypes::PLAYER_SELECTED_DECK;
    DTO::TcgGame::FLobbySelectDeck selection;
    // An empty special attack list becomes an absent one. The spectator list below goes the other
    // way, absent in the record and empty in the model, so readers check the first for presence
    // but can loop over the second directly.
    selection.SpecialAttacks = std::vector<DTO::TcgGame::FGqlDeckSpecialAttack>{};
    deck.DeckSelected = selection;
    const auto selected = Lobbies.Map(deck, MessageSource::WebSocket);
    ASSERT_TRUE(selected && selected->DeckSelection());
    EXPECT_FALSE(selected->DeckSelection()->SpecialAttacks);

    DTO::TcgGame::FLobbyMessage list;
    list.Type = LobbyTypes::SPECTATOR_LIST_UPDATE;
    list.SpectatorListUpdate.emplace();
    list.SpectatorListUpdate->SpectatorCountMax = 8;
    const auto update = Lobbies.Map(list, MessageSource::WebSocket);
    ASSERT_TRUE(update && update->SpectatorsListUpdate());
    EXPECT_TRUE(update->SpectatorsListUpdate()->Spectators.empty());
    EXPECT_EQ(update->SpectatorsListUpdate()->SpectatorsCountMax, 8);

    DTO::TcgGame::FLobbyMessage join;
    join.Type = LobbyTypes::PLAYER_JOIN;
    join.PlayerJoined.emplace();
    join.PlayerJoined->Joiner.emplace();
    join.PlayerJoined->Joiner->ProfileId = "prf-2";
    const auto joined = Lobbies.Map(join, MessageSource::WebSocket);
    ASSERT_TRUE(joined && joined->Join());
    EXPECT_EQ(joined->Join()->ProfileId, "prf-2");
    EXPECT_EQ(joined->Join()->Rank, nullptr);
}

TEST_F(DuelMappersTest, CapturesPreviewKeepsTheLaterEntryAndAnEmptyPreviewHasNoMap) {
    DTO::TcgGame::FSupplementMessage message;
    message.Type = DTO::TcgGame::SupplementTypes::CAPTURE_PREVIEW;
    // An empty preview list gives a model without Captures, not one with an empty map.
    DTO::TcgGame::FCapturesPreviewSupplement emptyPreview;
    emptyPreview.Preview = std::vector<DTO::TcgGame::FCardCapturesPreview>{};
    message.CapturesPreview = emptyPreview;
    const auto empty = Supplements.Map(message, MessageSource::WebSocket);
    ASSERT_TRUE(empty && empty->CapturePreview());
    EXPECT_FALSE(empty->CapturePreview()->Captures);

    // entry(x, direct) is a cell at (x, 1) with one direct capture at (direct, 0) and no indirect
    // captures set.
    auto entry = [](int x, int direct) {
        DTO::TcgGame::FCardPossibleCaptures possible;
        possible.Position = DTO::TcgGame::FBoardCoordinates{x, 1};
        possible.DirectCaptures = std::vector<DTO::TcgGame::FBoardCoordinates>{{direct, 0}};
        return possible;
    };
    // Without a position there is no cell to file it under, so it is dropped with one error line
    // and its neighbours are kept.
    DTO::TcgGame::FCardPossibleCaptures cellLess;
    DTO::TcgGame::FCardCapturesPreview first;
    first.CardUuid = "card-1";
    first.PossibleCaptures = std::vector<DTO::TcgGame::FCardPossibleCaptures>{entry(0, 3)};
    DTO::TcgGame::FCardCapturesPreview second;
    second.CardUuid = "card-1";
    // Both previews name card-1, and the second replaces the first as a whole, so the cell (0, 1)
    // is gone rather than merged. Within the second, two entries share the cell (2, 1) and the
    // later one wins: the direct capture is (2, 0) from entry(2, 2), not (1, 0) from entry(2, 1).
    second.PossibleCaptures = std::vector<DTO::TcgGame::FCardPossibleCaptures>{entry(2, 1), cellLess, entry(2, 2)};
    message.CapturesPreview->Preview = std::vector<DTO::TcgGame::FCardCapturesPreview>{first, second};
    const auto preview = Supplements.Map(message, MessageSource::WebSocket);
    ASSERT_TRUE(preview && preview->CapturePreview() && preview->CapturePreview()->Captures);
    const auto& captures = *preview->CapturePreview()->Captures;
    ASSERT_EQ(captures.size(), 1u);
    const auto& cells = captures.at("card-1").Captures;
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells.at(Coordinates(2, 1)).DirectCaptures, std::vector<Coordinates>{Coordinates(2, 0)});
    EXPECT_TRUE(cells.at(Coordinates(2, 1)).IndirectCaptures.empty());
    EXPECT_EQ(ErrorsContaining("Captures preview entry without its position"), 1);
}
