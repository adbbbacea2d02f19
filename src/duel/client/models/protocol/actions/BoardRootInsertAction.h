/*
 * Announces a new root together with its cell and model, all fixed at construction, so there is no
 * enrichment phase.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/actions/ActionAliases.h"
#include "duel/scene/grid/Coordinates.h"
#include "duel/scene/models/PlayRootModel.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

// A root appeared on a cell.
class BoardRootInsertAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE = DTO::TcgCommon::ActionTypes::BOARD_ROOT_INSERT;

    BoardRootInsertAction(const Coordinates& position, std::shared_ptr<const PlayRootModel> root,
                          MessageSource source)
        : Source(source), Position(position), Root(std::move(root)) {}

    const MessageSource Source;
    const Coordinates Position;
    // Shared ownership keeps the model alive as long as the action. Access through this pointer is
    // read-only, unlike the card in BoardCardInsertAction, and the constructor does not check for
    // null.
    const std::shared_ptr<const PlayRootModel> Root;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
