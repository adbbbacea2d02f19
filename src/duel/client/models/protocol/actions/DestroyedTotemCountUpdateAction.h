/*
 * Pairs a side with its destroyed-totem count and the message source, with no way to change them
 * later.
 */
#pragma once

#include <cstdint>

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/actions/ActionAliases.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

// One side's count of destroyed totems.
class DestroyedTotemCountUpdateAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE =
        DTO::TcgCommon::ActionTypes::DESTROYED_TOTEM_COUNT_UPDATE;

    // The side comes first here, while the damage preview action takes its number first; bool and
    // int32_t convert implicitly, so a swapped pair compiles.
    DestroyedTotemCountUpdateAction(bool isPlayer, int32_t count, MessageSource source)
        : Source(source), IsPlayer(isPlayer), Count(count) {}

    const MessageSource Source;
    const bool IsPlayer;
    const int32_t Count;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
