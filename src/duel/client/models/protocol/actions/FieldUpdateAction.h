/*
 * Carries the element, remaining turns and side of a field, fixed at construction.
 */
#pragma once

#include <cstdint>

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/actions/ActionAliases.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

// The field of one side; TurnLeft of 0 or less means no field.
class FieldUpdateAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE = DTO::TcgCommon::ActionTypes::FIELD_UPDATE;

    FieldUpdateAction(DTO::TcgCommon::CardElement element, int32_t turnLeft, bool isPlayers,
                      MessageSource source)
        : Source(source), Element(element), TurnLeft(turnLeft), IsPlayers(isPlayers) {}

    const MessageSource Source;
    const DTO::TcgCommon::CardElement Element;
    // Test this before using Element, which holds a value even when there is no field: 2 means a
    // field with two turns left, while 0 and -1 both mean none.
    const int32_t TurnLeft;
    const bool IsPlayers;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
