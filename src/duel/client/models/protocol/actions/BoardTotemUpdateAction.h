/*
 * Reports a totem's health after a change, with the damage dealt and whether the totem was
 * destroyed, as a record fixed at construction.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/actions/ActionAliases.h"
#include "duel/scene/grid/Coordinates.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

// A totem's health changed.
class BoardTotemUpdateAction {
public:
    // The enum value says HEALTH_UPDATE where the class name does not, so a search by class name
    // misses it.
    static constexpr DTO::TcgCommon::ActionTypes TYPE =
        DTO::TcgCommon::ActionTypes::BOARD_TOTEM_HEALTH_UPDATE;

    BoardTotemUpdateAction(const Coordinates& position, std::string uuid, int32_t health,
                           int32_t damagesDealt, bool totemDestroyed, MessageSource source)
        : Source(source),
          Position(position),
          Uuid(std::move(uuid)),
          Health(health),
          DamagesDealt(damagesDealt),
          TotemDestroyed(totemDestroyed) {}

    const MessageSource Source;
    const Coordinates Position;
    const std::string Uuid;
    const int32_t Health;
    const int32_t DamagesDealt;
    // Passed in separately and not derived from Health, so nothing here makes the two agree.
    const bool TotemDestroyed;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
