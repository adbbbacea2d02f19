#pragma once

#include <cstdint>

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/actions/ActionAliases.h"
#include "duel/scene/grid/Coordinates.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

// A board card moved to another cell.
class BoardCardMoveAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE = DTO::TcgCommon::ActionTypes::BOARD_CARD_MOVE;

    BoardCardMoveAction(const Coordinates& initialPosition, const Coordinates& targetPosition,
                        MessageSource source)
        : Source(source), InitialPosition(initialPosition), TargetPosition(targetPosition) {}

    const MessageSource Source;
    const Coordinates InitialPosition;
    const Coordinates TargetPosition;

    // Filled by the duel scene's enricher before the action is published; zero or none until then.
    float Delay() const { return _delay; }
    void Enrich(float delay) { _delay = delay; }

private:
    float _delay = 0;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
