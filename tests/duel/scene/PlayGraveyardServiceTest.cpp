/*
 * Feeds removed cards to the graveyard service and reads them back, per board cell and for the
 * hand. Removals are kept in the order they arrive, and the last-card getters return the newest
 * one. A place with no recorded removal yields a null list rather than an empty one, so callers
 * must test the pointer before using it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duel/scene/PlayStateTestSupport.h"
#include "duel/scene/services/PlayGraveyardService.h"

namespace PlayGraveyardServiceTest {

using VMR::Core::Scenes::Main::Play::Root::Gameplay::Services::PlayGraveyardService;
using VMR::Core::Scenes::Main::Play::Utils::Grid::Coordinates;
using VMR::Tests::PlayState::MakeCard;
using VMR::Tests::PlayState::Uuids;

// Turns a missing card into "-", so a table row can state the absence of a card as plain text.
std::string UuidOf(const VMR::Tests::PlayState::CardValue& card) { return card ? *card->Uuid() : std::string("-"); }

TEST(PlayGraveyardServiceTest, NothingIsRecordedBeforeTheFirstEntry) {
    const PlayGraveyardService graveyard;
    EXPECT_EQ(graveyard.GetHandCards(), nullptr);
    EXPECT_EQ(graveyard.GetLastHandCard(), nullptr);
    EXPECT_EQ(graveyard.GetBoardCards({0, 0}), nullptr);
    EXPECT_EQ(graveyard.GetLastBoardCard({0, 0}), nullptr);
}

TEST(PlayGraveyardServiceTest, EachCellKeepsItsOwnRemovalsInOrder) {
    PlayGraveyardService graveyard;
    // The cells {1, 2} and {2, 1} are mirror images, so swapping the two coordinates would put
    // "other" in the wrong list. The null card at {3, 3} and the card at {4, 0} must leave no
    // record.
    graveyard.ProcessBoardRemove(MakeCard("first"), {1, 2});
    graveyard.ProcessBoardRemove(MakeCard("second"), {1, 2});
    graveyard.ProcessBoardRemove(MakeCard("other"), {2, 1});
    graveyard.ProcessBoardRemove(nullptr, {3, 3});
    graveyard.ProcessBoardRemove(MakeCard("off"), {4, 0});

    struct Case {
        Coordinates Cell;
        std::vector<std::string> Cards;
        const char* Last;
    };
    const Case cases[] = {
        {{1, 2}, {"first", "second"}, "second"},
        {{2, 1}, {"other"}, "other"},
        {{0, 0}, {}, "-"},
        {{3, 3}, {}, "-"},
        {{4, 0}, {}, "-"},
        {{-1, 2}, {}, "-"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Cell.ToString());
        // Reading {4, 0} and {-1, 2} must return null as well, so a lookup with such coordinates
        // needs no check by the caller.
        const auto cards = graveyard.GetBoardCards(test.Cell);
        if (test.Cards.empty()) {
            EXPECT_EQ(cards, nullptr);
        } else {
            ASSERT_NE(cards, nullptr);
            EXPECT_EQ(Uuids(*cards), test.Cards);
        }
        EXPECT_EQ(UuidOf(graveyard.GetLastBoardCard(test.Cell)), test.Last);
    }
}

TEST(PlayGraveyardServiceTest, HandRemovalsSkipTransfersAndAbsentCards) {
    PlayGraveyardService graveyard;
    const auto played = MakeCard("played");
    // The flag is set before the card is handed over, because the service decides at that moment
    // whether to record it. Neither this card nor the null one creates a list.
    played->IsTransfer = true;
    graveyard.ProcessHandRemove(played);
    graveyard.ProcessHandRemove(nullptr);
    EXPECT_EQ(graveyard.GetHandCards(), nullptr);
    graveyard.ProcessHandRemove(MakeCard("discarded"));
    graveyard.ProcessHandRemove(MakeCard("hacked"));
    ASSERT_NE(graveyard.GetHandCards(), nullptr);
    EXPECT_EQ(Uuids(*graveyard.GetHandCards()), (std::vector<std::string>{"discarded", "hacked"}));
    EXPECT_EQ(UuidOf(graveyard.GetLastHandCard()), "hacked");
}

}  // namespace PlayGraveyardServiceTest
