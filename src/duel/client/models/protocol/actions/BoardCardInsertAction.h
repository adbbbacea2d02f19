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

// A card was put on a cell.
class BoardCardInsertAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE = DTO::TcgCommon::ActionTypes::BOARD_CARD_INSERT;

    BoardCardInsertAction(const Coordinates& position, std::shared_ptr<PlayCardModel> card,
                          MessageSource source)
        : Source(source), Position(position), Card(std::move(card)) {}

    const MessageSource Source;
    const Coordinates Position;
    const std::shared_ptr<PlayCardModel> Card;

    // Filled by the duel scene's enricher before the action is published; zero or none until then.
    bool IsHack() const { return _isHack; }
    void Enrich(bool isHack) { _isHack = isHack; }

private:
    bool _isHack = false;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
