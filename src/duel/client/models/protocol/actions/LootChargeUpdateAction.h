/*
 * Bundles a side's current and maximum loot charges, so both arrive in one update.
 */
#pragma once

#include <cstdint>

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/actions/ActionAliases.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

// One side's loot charges.
class LootChargeUpdateAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE = DTO::TcgCommon::ActionTypes::LOOT_CHARGE_UPDATE;

    // Current precedes max and both are int32_t; nothing compares them, so a current above max is
    // kept as given.
    LootChargeUpdateAction(bool isPlayer, int32_t current, int32_t max, MessageSource source)
        : Source(source), IsPlayer(isPlayer), Current(current), Max(max) {}

    const MessageSource Source;
    const bool IsPlayer;
    const int32_t Current;
    const int32_t Max;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
