#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/actions/ActionAliases.h"
#include "duel/client/models/protocol/actions/optional/SpecialAttackCountUpdate.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

// One entry per blast of one side, in the order of the side's blasts: an entry's position is the
// blast's index.
class SpecialAttackCountUpdateAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE =
        DTO::TcgCommon::ActionTypes::SPECIAL_ATTACK_COUNT_UPDATE;

    SpecialAttackCountUpdateAction(bool isPlayer, std::vector<Optional::SpecialAttackCountUpdate> counts,
                                   MessageSource source)
        : Source(source), IsPlayer(isPlayer), Counts(std::move(counts)) {}

    const MessageSource Source;
    const bool IsPlayer;
    const std::vector<Optional::SpecialAttackCountUpdate> Counts;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
