/*
 * Keeps a blast's level, cost and uses as they stood at the start, immutable from then on.
 */
#pragma once

#include <cstdint>

#include "contracts/common/CommonEnums.h"
#include "contracts/game/records/FSpecialAttackLevel.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Entities {

// One blast of a participant as the duel starts.
class DuelSpecialAttack {
public:
    // Four integers follow one another, so the order matters: level, cost, uses left, uses at
    // most.
    DuelSpecialAttack(DTO::TcgCommon::SpecialAttack name, int32_t level, int32_t cost, int32_t initialUsesLeft,
                      int32_t initialUsesMax)
        : Name(name), Level(level), Cost(cost), InitialUsesLeft(initialUsesLeft), InitialUsesMax(initialUsesMax) {}
    explicit DuelSpecialAttack(const DTO::TcgGame::FSpecialAttackLevel& record)
        : DuelSpecialAttack(record.Name, record.Level, record.Cost, record.UsesLeft, record.UsesMax) {}

    const DTO::TcgCommon::SpecialAttack Name;
    const int32_t Level;
    const int32_t Cost;
    // Filled from the record's UsesLeft. Being const, it doesn't follow later uses, so a running
    // count must be kept elsewhere.
    const int32_t InitialUsesLeft;
    const int32_t InitialUsesMax;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Entities
