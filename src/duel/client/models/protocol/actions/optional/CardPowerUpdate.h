/*
 * Carries three powers of a card together as plain writable values; nothing in it names the card,
 * so its holder must know which one is meant.
 */
#pragma once

#include <cstdint>

namespace VMR::Core::Services::Duel::Models::Protocol::Actions::Optional {

// A card's new powers.
struct CardPowerUpdate {
    CardPowerUpdate(int32_t basePower, int32_t currentPower, int32_t powerCost)
        : BasePower(basePower), CurrentPower(currentPower), PowerCost(powerCost) {}

    int32_t BasePower;
    int32_t CurrentPower;
    int32_t PowerCost;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions::Optional
