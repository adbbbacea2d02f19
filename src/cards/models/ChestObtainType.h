/*
 * Names the ways a chest is obtained and their JSON texts.
 */
#pragma once

#include <cstdint>

#include "utils/json/EnumTable.h"

namespace VMR::Core::Services::Catalogs::Models {

// How a chest is obtained.
enum class ChestObtainType : int32_t { GIFT, SHOP, MISSION };

// The unnamed parameter only selects this overload by type.
constexpr auto JsonEnumTable(ChestObtainType) {
    using enum ChestObtainType;
    // A new member needs a pair here too.
    return Utils::Json::MakeEnumTable<ChestObtainType>({{GIFT, "GIFT"}, {SHOP, "SHOP"}, {MISSION, "MISSION"}});
}

}  // namespace VMR::Core::Services::Catalogs::Models
