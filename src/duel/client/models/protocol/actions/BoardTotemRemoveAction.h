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

// A totem left its cell.
class BoardTotemRemoveAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE = DTO::TcgCommon::ActionTypes::BOARD_TOTEM_REMOVE;

    BoardTotemRemoveAction(const Coordinates& position, MessageSource source)
        : Source(source), Position(position) {}

    const MessageSource Source;
    const Coordinates Position;

    // Filled by the duel scene's enricher before the action is published; zero or none until then.
    const std::shared_ptr<const PlayTotemModel>& RemovedTotem() const { return _removedTotem; }
    void Enrich(std::shared_ptr<const PlayTotemModel> removedTotem) {
        _removedTotem = std::move(removedTotem);
    }

private:
    std::shared_ptr<const PlayTotemModel> _removedTotem;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
