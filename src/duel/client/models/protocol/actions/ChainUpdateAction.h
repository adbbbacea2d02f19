#pragma once

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

// A chain of effects moving on. No server message maps to it: it reaches the duel only as a development
// run's mock action, and the duel has nothing to show for it yet.
class ChainUpdateAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE = DTO::TcgCommon::ActionTypes::CHAIN_UPDATE;

    explicit ChainUpdateAction(MessageSource source) : Source(source) {}

    const MessageSource Source;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
