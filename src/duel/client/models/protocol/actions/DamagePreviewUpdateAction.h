/*
 * Holds the damage figure to preview and the side it belongs to, both fixed at construction.
 */
#pragma once

#include <cstdint>

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/actions/ActionAliases.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

// The damage preview shown for one side.
class DamagePreviewUpdateAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE = DTO::TcgCommon::ActionTypes::DAMAGE_PREVIEW_UPDATE;

    DamagePreviewUpdateAction(int32_t damage, bool isPlayer, MessageSource source)
        : Source(source), Damage(damage), IsPlayer(isPlayer) {}

    const MessageSource Source;
    // Kept exactly as passed: zero and negative values are accepted, since no range check happens
    // here.
    const int32_t Damage;
    const bool IsPlayer;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
