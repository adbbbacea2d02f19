/*
 * Describes an attack by a card on a root as an immutable record, with uuid and cell for both
 * sides and the outcome for the root. It is complete once constructed and has no later enrichment
 * step.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/actions/ActionAliases.h"
#include "duel/scene/grid/Coordinates.h"

namespace VMR::Core::Services::Duel::Models::Protocol {

using Actions::Coordinates;

// A card attacked a root.
class RootAttackAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE = DTO::TcgCommon::ActionTypes::ROOT_ATTACK;

    // Attacker and defender parameters have the same types, so swapping the two pairs would still
    // compile; keep the attacker first. The uuids are taken by value and moved into the members.
    RootAttackAction(std::string attackerUuid, const Coordinates& attackerCoordinates,
                     std::string defenderUuid, const Coordinates& defenderCoordinates, bool isRootDestroyed,
                     MessageSource source)
        : Source(source),
          AttackerUuid(std::move(attackerUuid)),
          AttackerCoordinates(attackerCoordinates),
          DefenderUuid(std::move(defenderUuid)),
          DefenderCoordinates(defenderCoordinates),
          IsRootDestroyed(isRootDestroyed) {}

    const MessageSource Source;
    const std::string AttackerUuid;
    const Coordinates AttackerCoordinates;
    const std::string DefenderUuid;
    const Coordinates DefenderCoordinates;
    const bool IsRootDestroyed;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol
