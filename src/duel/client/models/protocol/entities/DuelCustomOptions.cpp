/*
 * Builds the default duel options on the first call and hands out that same object from then on.
 */
#include "duel/client/models/protocol/entities/DuelCustomOptions.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Entities {

const std::shared_ptr<const DuelCustomOptions>& DuelCustomOptions::Default() {
    // A function-local static is initialised once even if threads race here. The leading nullopt
    // leaves the starting player undecided.
    static const std::shared_ptr<const DuelCustomOptions> instance = std::make_shared<const DuelCustomOptions>(
        std::nullopt, DEFAULT_TURN_TIME_LIMIT, DEFAULT_STARTING_HEALTH, DEFAULT_STARTING_PLAYABLE_POWER,
        DEFAULT_PLAYABLE_POWER_EARNED_EACH_TURN, DEFAULT_MAXIMUM_PLAYABLE_POWER);
    return instance;
}

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Entities
