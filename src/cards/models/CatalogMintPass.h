/*
 * Holds one mint pass as plain data with the table that names its JSON fields.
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

// One mint pass, keyed by its IAN.
struct CatalogMintPass {
    // Optional although it is the key, so a record can exist without it; check before using it for
    // a lookup.
    std::optional<std::string> Ian;
    int32_t Source = 0;
    int32_t ItemType = 0;
    int32_t Season = 0;
    int32_t Set = 0;
    int32_t Id = 0;
    // Spelled SubId here and Subid in CatalogCard and CatalogChest, and the JSON keys differ in
    // the same way, so code copied between these records needs adjusting.
    int32_t SubId = 0;
    std::optional<std::string> Name;

    static const Utils::Json::RecordTable<CatalogMintPass>& JsonTable() {
        // Built once on first use; a new member must be added here as well to take part in JSON.
        static const Utils::Json::RecordTable<CatalogMintPass> table{Utils::Json::Rules::Catalogue, {
            Utils::Json::Field<&CatalogMintPass::Ian>("Ian"),
            Utils::Json::Field<&CatalogMintPass::Source>("Source"),
            Utils::Json::Field<&CatalogMintPass::ItemType>("ItemType"),
            Utils::Json::Field<&CatalogMintPass::Season>("Season"),
            Utils::Json::Field<&CatalogMintPass::Set>("Set"),
            Utils::Json::Field<&CatalogMintPass::Id>("Id"),
            Utils::Json::Field<&CatalogMintPass::SubId>("SubId"),
            Utils::Json::Field<&CatalogMintPass::Name>("Name"),
        }};
        return table;
    }
};

}  // namespace VMR::Core::Services::Catalogs::Models
