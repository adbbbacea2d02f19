/*
 * Holds one immutable set of duel options, built from plain values, from either of two server
 * records or from the defaults. Both record constructors delegate to the plain one, so the members
 * are filled in a single place. As nothing can change after construction, one object can be shared
 * by many holders, and a change of options means a new object.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "contracts/game/records/FCustomOptions.h"
#include "contracts/game/records/FCustomOptionsUpdateLobby.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Entities {

// The options of a friendly duel. In the integer options -1 stands for no limit.
class DuelCustomOptions {
public:
    // These five values are what Default() passes on, in this same order; the starting power of
    // 1000 lies below the maximum of 1200.
    static constexpr int32_t DEFAULT_TURN_TIME_LIMIT = 40;
    static constexpr int32_t DEFAULT_STARTING_HEALTH = 10000;
    static constexpr int32_t DEFAULT_STARTING_PLAYABLE_POWER = 1000;
    static constexpr int32_t DEFAULT_PLAYABLE_POWER_EARNED_EACH_TURN = 500;
    static constexpr int32_t DEFAULT_MAXIMUM_PLAYABLE_POWER = 1200;

    // Takes five neighbouring integers of one type, so a swapped pair compiles unnoticed. Values
    // are stored without a range check, -1 included.
    DuelCustomOptions(std::optional<bool> hostStarts, int32_t turnTimeLimit, int32_t startingHealth,
                      int32_t startingPlayablePower, int32_t playablePowerEarnedEachTurn, int32_t maximumPlayablePower)
        : HostStarts(hostStarts),
          TurnTimeLimit(turnTimeLimit),
          StartingHealth(startingHealth),
          StartingPlayablePower(startingPlayablePower),
          PlayablePowerEarnedEachTurn(playablePowerEarnedEachTurn),
          MaximumPlayablePower(maximumPlayablePower) {}
    explicit DuelCustomOptions(const DTO::TcgGame::FCustomOptions& record)
        : DuelCustomOptions(record.HostStarts, record.TurnTimeLimit, record.StartingHealth,
                            record.StartingPlayablePower, record.PlayablePowerEarnedEachTurn,
                            record.MaximumPlayablePower) {}
    explicit DuelCustomOptions(const DTO::TcgGame::FCustomOptionsUpdateLobby& record)
        : DuelCustomOptions(record.HostStarts, record.TurnTimeLimit, record.StartingHealth,
                            record.StartingPlayablePower, record.PlayablePowerEarnedEachTurn,
                            record.MaximumPlayablePower) {}

    // One shared instance for the whole run; lobbies without options refer to it, not to a copy.
    static const std::shared_ptr<const DuelCustomOptions>& Default();

    // Absent: the first player is drawn at random.
    const std::optional<bool> HostStarts;
    // Test for -1 before comparing or calculating with these: as a plain number it would rank
    // below every real limit.
    const int32_t TurnTimeLimit;
    const int32_t StartingHealth;
    const int32_t StartingPlayablePower;
    const int32_t PlayablePowerEarnedEachTurn;
    const int32_t MaximumPlayablePower;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Entities
