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

// A root left its cell.
class BoardRootRemoveAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE = DTO::TcgCommon::ActionTypes::BOARD_ROOT_REMOVE;

    BoardRootRemoveAction(const Coordinates& position, MessageSource source)
        : Source(source), Position(position) {}

    const MessageSource Source;
    const Coordinates Position;

    // Filled by the duel scene's enricher before the action is published; zero or none until then.
    const std::shared_ptr<const PlayRootModel>& RemovedRoot() const { return _removedRoot; }
    void Enrich(std::shared_ptr<const PlayRootModel> removedRoot) { _removedRoot = std::move(removedRoot); }

private:
    std::shared_ptr<const PlayRootModel> _removedRoot;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
