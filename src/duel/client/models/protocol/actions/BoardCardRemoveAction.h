#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/actions/ActionAliases.h"
#include "duel/scene/grid/Coordinates.h"
#include "duel/scene/models/PlayCardModel.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

// A cell was emptied of its card.
class BoardCardRemoveAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE = DTO::TcgCommon::ActionTypes::BOARD_CARD_REMOVE;

    BoardCardRemoveAction(const Coordinates& position, MessageSource source)
        : Source(source), Position(position) {}

    const MessageSource Source;
    const Coordinates Position;

    // Filled by the duel scene's enricher before the action is published; zero or none until then.
    const std::shared_ptr<PlayCardModel>& RemovedCard() const { return _removedCard; }
    void Enrich(std::shared_ptr<PlayCardModel> removedCard) { _removedCard = std::move(removedCard); }

private:
    std::shared_ptr<PlayCardModel> _removedCard;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
