/*
 * Holds the name and description of a shop item for one language, with the table that names their
 * JSON fields.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "utils/DateTime.h"
#include "utils/json/Json.h"

namespace VMR::Core::Services::Catalogs::Models {

// A shop item's texts in one language.
struct CatalogShopItemLocalization {
    // The language is not stored here; it is the key in CatalogShopItem::Localizations. Either
    // text may be absent on its own, so a fallback has to be chosen for each.
    std::optional<std::string> Name;
    std::optional<std::string> Description;

    static const Utils::Json::RecordTable<CatalogShopItemLocalization>& JsonTable() {
        static const Utils::Json::RecordTable<CatalogShopItemLocalization> table{Utils::Json::Rules::Catalogue, {
            Utils::Json::Field<&CatalogShopItemLocalization::Name>("Name"),
            Utils::Json::Field<&CatalogShopItemLocalization::Description>("Description"),
        }};
        return table;
    }
};

}  // namespace VMR::Core::Services::Catalogs::Models
