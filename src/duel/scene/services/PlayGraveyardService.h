#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "duel/scene/grid/ArrayGrid.h"
#include "duel/scene/grid/Coordinates.h"
#include "duel/scene/models/PlayCardModel.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {

// The cards that left the hand (not to the board) and, per board cell, the cards removed from it, so
// that later actions can still name them. Both records appear with their first entry and are never
// cleared during a duel.
class PlayGraveyardService {
public:
    static constexpr std::string_view LOG = "PlayGraveyardService";
    static constexpr int32_t BOARD_SIZE = 4;

    using Coordinates = Utils::Grid::Coordinates;
    using CardValue = std::shared_ptr<Models::PlayCardModel>;
    using CardList = std::vector<CardValue>;

    // A card that went to the board (IsTransfer) is not recorded.
    void ProcessHandRemove(const CardValue& card);
    void ProcessBoardRemove(const CardValue& card, const Coordinates& position);

    // None before the first entry.
    std::shared_ptr<const CardList> GetHandCards() const { return _handCards; }
    CardValue GetLastHandCard() const;
    // None before the cell's first removal, and for a cell off the board.
    std::shared_ptr<const CardList> GetBoardCards(const Coordinates& position) const;
    CardValue GetLastBoardCard(const Coordinates& position) const;

private:
    std::shared_ptr<CardList> _handCards;
    std::unique_ptr<Utils::Grid::ArrayGrid<std::shared_ptr<CardList>>> _boardCards;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
