/*
 * Keeps a raid's identity, name and hit points as fixed values.
 */
#pragma once

#include <cstdint>
#include <string>

namespace VMR::Core::Services::Duel::Models::Protocol::Entities {

// The raid of a PvE duel.
class DuelRaid {
public:
    // Three of the four arguments are strings, so mind the order: ian, uuid, then the name last.
    DuelRaid(std::string ian, std::string uuid, int32_t currentHP, std::string name)
        : Ian(std::move(ian)), Uuid(std::move(uuid)), CurrentHP(currentHP), Name(std::move(name)) {}

    const std::string Ian;
    const std::string Uuid;
    const int32_t CurrentHP;
    const std::string Name;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Entities
