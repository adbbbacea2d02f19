/*
 * Holds the power figures and runes of one card variant, with the table that names their JSON
 * fields.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cards/models/CatalogRune.h"
#include "utils/DateTime.h"
#include "utils/json/Json.h"

namespace VMR::Core::Services::Catalogs::Models {

// One card variant, keyed by its full catalogue id.
struct CatalogIv {
    // The id this record is keyed by is not among its members, so code that passes a variant on
    // must carry the id alongside it.
    int32_t NominalPower = 0;
    int32_t Iv = 0;
    std::optional<std::vector<CatalogRune>> Runes;

    static const Utils::Json::RecordTable<CatalogIv>& JsonTable() {
        // Runes are nested records, so their fields are named in CatalogRune's table.
        static const Utils::Json::RecordTable<CatalogIv> table{Utils::Json::Rules::Catalogue, {
            Utils::Json::Field<&CatalogIv::NominalPower>("NominalPower"),
            Utils::Json::Field<&CatalogIv::Iv>("Iv"),
            Utils::Json::Field<&CatalogIv::Runes>("Runes"),
        }};
        return table;
    }
};

}  // namespace VMR::Core::Services::Catalogs::Models
