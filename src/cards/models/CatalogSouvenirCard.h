/*
 * Holds one souvenir card as plain data, with the table that names its JSON fields.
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

// One souvenir card, keyed by its IAN; loaded and counted only.
struct CatalogSouvenirCard {
    std::optional<std::string> Ian;
    int32_t Source = 0;
    int32_t ItemType = 0;
    int32_t Season = 0;
    int32_t Set = 0;
    int32_t Id = 0;
    // Has the same spelling as in CatalogMintPass but not as in CatalogCard, whose member and key
    // are Subid.
    int32_t SubId = 0;
    std::optional<std::string> Name;
    // Kept as text, whereas CatalogIdInfosModel holds a CardGrade. Comparing the two needs a
    // conversion that can deal with unknown text and with no value.
    std::optional<std::string> Grade;

    static const Utils::Json::RecordTable<CatalogSouvenirCard>& JsonTable() {
        // Built on the first call and then shared; the reference stays valid until static objects
        // are destroyed.
        static const Utils::Json::RecordTable<CatalogSouvenirCard> table{Utils::Json::Rules::Catalogue, {
            Utils::Json::Field<&CatalogSouvenirCard::Ian>("Ian"),
            Utils::Json::Field<&CatalogSouvenirCard::Source>("Source"),
            Utils::Json::Field<&CatalogSouvenirCard::ItemType>("ItemType"),
            Utils::Json::Field<&CatalogSouvenirCard::Season>("Season"),
            Utils::Json::Field<&CatalogSouvenirCard::Set>("Set"),
            Utils::Json::Field<&CatalogSouvenirCard::Id>("Id"),
            Utils::Json::Field<&CatalogSouvenirCard::SubId>("SubId"),
            Utils::Json::Field<&CatalogSouvenirCard::Name>("Name"),
            Utils::Json::Field<&CatalogSouvenirCard::Grade>("Grade"),
        }};
        return table;
    }
};

}  // namespace VMR::Core::Services::Catalogs::Models
