#pragma once

#include <cstdint>

#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Services::Cards {

// One rune of a card: a value, copied with the card's rune array entry it sits in.
struct RuneModel {
    DTO::TcgCommon::ECardRune Name = DTO::TcgCommon::ECardRune::EXPLOSIVE;
    int32_t Level = 0;

    bool operator==(const RuneModel&) const = default;
};

}  // namespace VMR::Core::Services::Cards
