/*
 * Names the two cells whose totems change places without carrying the totems themselves, so a
 * consumer has to find them by position.
 */
#pragma once

#include <cstdint>

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/actions/ActionAliases.h"
#include "duel/scene/grid/Coordinates.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

// The totems of two cells traded places.
class BoardTotemSwapAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE = DTO::TcgCommon::ActionTypes::BOARD_TOTEM_SWAP;

    // Both positions have the same type, so exchanged arguments still compile; the initial cell
    // comes first, then the target.
    BoardTotemSwapAction(const Coordinates& initialPosition, const Coordinates& targetPosition,
                         MessageSource source)
        : Source(source), InitialPosition(initialPosition), TargetPosition(targetPosition) {}

    const MessageSource Source;
    const Coordinates InitialPosition;
    const Coordinates TargetPosition;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
