/*
 * Tells whether one side may discard, with the price and the yield each given as an amount plus
 * its resource unit. All values are set once, in the constructor.
 */
#pragma once

#include <cstdint>

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/actions/ActionAliases.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

// Whether one side may discard now, and what a discard costs and gives.
class DiscardInfoUpdateAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE = DTO::TcgCommon::ActionTypes::DISCARD_INFO_UPDATE;

    // Each amount is followed by its own unit. The cost and gain pairs have identical types, so
    // exchanging them would compile.
    DiscardInfoUpdateAction(bool isPlayer, bool canDiscard, int32_t cost,
                            DTO::TcgCommon::DuelDiscardRessource costUnit, int32_t gain,
                            DTO::TcgCommon::DuelDiscardRessource gainUnit, MessageSource source)
        : Source(source),
          IsPlayer(isPlayer),
          CanDiscard(canDiscard),
          Cost(cost),
          CostUnit(costUnit),
          Gain(gain),
          GainUnit(gainUnit) {}

    const MessageSource Source;
    const bool IsPlayer;
    // Independent of the amounts: Cost and Gain keep the values passed in even when this is false.
    const bool CanDiscard;
    const int32_t Cost;
    const DTO::TcgCommon::DuelDiscardRessource CostUnit;
    const int32_t Gain;
    const DTO::TcgCommon::DuelDiscardRessource GainUnit;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
