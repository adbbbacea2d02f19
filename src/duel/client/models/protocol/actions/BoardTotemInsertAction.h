/*
 * Carries a cell, the totem placed there and the message source as one record fixed at
 * construction; unlike the removal action, it receives its totem up front and so has no enrichment
 * step.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/actions/ActionAliases.h"
#include "duel/scene/grid/Coordinates.h"
#include "duel/scene/models/PlayTotemModel.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

// A totem appeared on a cell.
class BoardTotemInsertAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE = DTO::TcgCommon::ActionTypes::BOARD_TOTEM_INSERT;

    BoardTotemInsertAction(const Coordinates& position, std::shared_ptr<const PlayTotemModel> totem,
                           MessageSource source)
        : Source(source), Position(position), Totem(std::move(totem)) {}

    const MessageSource Source;
    const Coordinates Position;
    // Shared with the other owners, but read-only through this pointer; a null argument would be
    // stored as given.
    const std::shared_ptr<const PlayTotemModel> Totem;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
