/*
 * Files removed cards into two records, one list for the hand and one list per board cell, and
 * appends at the back, so that the last entry is the most recent removal.
 */
#include "duel/scene/services/PlayGraveyardService.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {

void PlayGraveyardService::ProcessHandRemove(const CardValue& card) {
    if (!card || card->IsTransfer) return;
    if (!_handCards) _handCards = std::make_shared<CardList>();
    _handCards->push_back(card);
}

void PlayGraveyardService::ProcessBoardRemove(const CardValue& card, const Coordinates& position) {
    if (!card) return;
    if (!_boardCards) _boardCards = std::make_unique<Utils::Grid::ArrayGrid<std::shared_ptr<CardList>>>(BOARD_SIZE, BOARD_SIZE);
    // Checked before the cell is read or written: a card removed from a position off the grid is
    // dropped silently.
    if (!_boardCards->Contains(position)) return;
    auto list = _boardCards->Item(position);
    if (!list) {
        list = std::make_shared<CardList>();
        // The grid and the local variable share one list, so the push below also reaches the
        // stored one.
        _boardCards->SetItem(position, list);
    }
    list->push_back(card);
}

PlayGraveyardService::CardValue PlayGraveyardService::GetLastHandCard() const {
    if (!_handCards || _handCards->empty()) return nullptr;
    return _handCards->back();
}

// Hands out the live list, not a copy: a holder sees cards removed later, and the const type bars
// changes through it.
std::shared_ptr<const PlayGraveyardService::CardList> PlayGraveyardService::GetBoardCards(
    const Coordinates& position) const {
    if (!_boardCards) return nullptr;
    return _boardCards->Item(position);
}

PlayGraveyardService::CardValue PlayGraveyardService::GetLastBoardCard(const Coordinates& position) const {
    const auto cards = GetBoardCards(position);
    if (!cards || cards->empty()) return nullptr;
    return cards->back();
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
