/*
 * Holds one totem attack as an immutable value: both cards with their cells, the damage and the
 * outcome are set by the constructor and can only be read afterwards.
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

// A card attacked a totem.
class TotemAttackAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE = DTO::TcgCommon::ActionTypes::TOTEM_ATTACK;

    // The attacker and defender pairs have the same types, so swapping them still compiles. The
    // source is the last argument but the first member, and members are initialised in declaration
    // order.
    TotemAttackAction(std::string attackerUuid, const Coordinates& attackerCoordinates,
                      std::string defenderUuid, const Coordinates& defenderCoordinates, int32_t damages,
                      bool isTotemDestroyed, MessageSource source)
        : Source(source),
          AttackerUuid(std::move(attackerUuid)),
          AttackerCoordinates(attackerCoordinates),
          DefenderUuid(std::move(defenderUuid)),
          DefenderCoordinates(defenderCoordinates),
          Damages(damages),
          IsTotemDestroyed(isTotemDestroyed) {}

    const MessageSource Source;
    const std::string AttackerUuid;
    const Coordinates AttackerCoordinates;
    const std::string DefenderUuid;
    const Coordinates DefenderCoordinates;
    const int32_t Damages;
    const bool IsTotemDestroyed;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
