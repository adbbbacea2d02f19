/*
 * Pairs one rune with its level; CatalogIv holds a list of these for a variant.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "utils/DateTime.h"
#include "utils/json/Json.h"

namespace VMR::Core::Services::Catalogs::Models {

// One rune of a card variant.
struct CatalogRune {
    // Starts at underlying value 0, so a default record already names whichever rune has that
    // value, with level 0.
    DTO::TcgCommon::ECardRune Name{};
    int32_t Level = 0;

    static const Utils::Json::RecordTable<CatalogRune>& JsonTable() {
        static const Utils::Json::RecordTable<CatalogRune> table{Utils::Json::Rules::Catalogue, {
            Utils::Json::Field<&CatalogRune::Name>("Name"),
            Utils::Json::Field<&CatalogRune::Level>("Level"),
        }};
        return table;
    }
};

}  // namespace VMR::Core::Services::Catalogs::Models
