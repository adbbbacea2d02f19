/*
 * Works out which cells a fireball aimed at one cell reaches, by testing its four side neighbours
 * on the board.
 */
#include "duel/blasts/fireball/logic/PlayFireballExtensions.h"

#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/services/PlayBoardService.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::Logic {

std::vector<PlayFireballExtensions::Coordinates> PlayFireballExtensions::GetNeighbors(
    const Root::Gameplay::Services::PlayBoardService& board, const Coordinates& cell) {
    const auto& cards = board.Cards();
    std::vector<Coordinates> cells;
    cells.reserve(5);
    // For cell (2, 3) the order is (2, 2), (2, 4), (1, 3), (3, 3).
    for (const Coordinates near : {Coordinates(cell.X, cell.Y - 1), Coordinates(cell.X, cell.Y + 1), Coordinates(cell.X - 1, cell.Y),
                                   Coordinates(cell.X + 1, cell.Y)}) {
        // Cells off the board or without an entry are dropped before Item is asked for them.
        if (!cards.Contains(near)) continue;
        const auto& card = cards.Item(near);
        if (card && !card->IsControlled) cells.push_back(near);
    }
    // Added without a test, so the result is never empty.
    cells.push_back(cell);
    return cells;
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::Logic
