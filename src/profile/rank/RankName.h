#pragma once

#include <cstdint>

#include "utils/json/EnumTable.h"

namespace VMR::Core::Services::Rank {

// The tiers as the client draws them, highest first: the server's ratings plus GLADIATOR, a band of
// high MMR that only the MMR tells.
enum class RankName : int32_t {
    CHAMPION = 0,
    GLADIATOR = 1,
    DIAMOND = 2,
    PLATINUM = 3,
    GOLD = 4,
    SILVER = 5,
    BRONZE = 6,
    UNRANKED = 7,
};

constexpr auto JsonEnumTable(RankName) {
    using enum RankName;
    return ::VMR::Core::Utils::Json::MakeEnumTable<RankName>({{CHAMPION, "CHAMPION"}, {GLADIATOR, "GLADIATOR"}, {DIAMOND, "DIAMOND"},
                                                             {PLATINUM, "PLATINUM"}, {GOLD, "GOLD"}, {SILVER, "SILVER"},
                                                             {BRONZE, "BRONZE"}, {UNRANKED, "UNRANKED"}})
        .ByName();
}

}  // namespace VMR::Core::Services::Rank
