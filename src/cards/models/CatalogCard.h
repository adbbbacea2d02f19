/*
 * Holds one catalogue card as plain data, together with the table that ties its members to JSON
 * field names. JsonTable is the only link between the two, so a member added to the struct takes
 * no part in JSON until it is also listed there. Optional members can tell "no value" from an
 * empty text or list, while the plain numbers, flags, enums and dates begin at a default and
 * cannot.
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

// One card of the card catalogue, keyed by its IAN.
struct CatalogCard {
    std::optional<std::string> Ian;
    std::optional<std::string> RootIan;
    int32_t Source = 0;
    int32_t ItemType = 0;
    int32_t Season = 0;
    int32_t Set = 0;
    int32_t Id = 0;
    int32_t Subid = 0;
    // Three states are possible: no value, an empty list and a filled list. Test the optional
    // first, since dereferencing it without a value is undefined behaviour.
    std::optional<std::vector<int32_t>> Series;
    int32_t PhysicalId = 0;
    int32_t PhysicalMax = 0;
    int32_t PhysicalSet = 0;
    std::optional<std::string> Name;
    // The braces set the underlying value to 0, so an unfilled record looks the same as one given
    // whichever rarity has that value.
    DTO::TcgCommon::CardRarity Rarity{};
    DTO::TcgCommon::CardRarity BaseRarity{};
    DTO::TcgCommon::CardAdvancement Advancement{};
    int32_t SupplyNonFoil = 0;
    int32_t SupplyFoil = 0;
    // The four dates are not optional, unlike the mint dates of CatalogChest, so an unset one can
    // be recognised only by comparing it with a default DateTime.
    Utils::DateTime ReleaseDate{};
    Utils::DateTime NumberingDate{};
    Utils::DateTime MintStartDate{};
    Utils::DateTime MintEndDate{};
    int32_t BasePower = 0;
    DTO::TcgCommon::CardType Type{};
    DTO::TcgCommon::CardFaction Faction{};
    // A list, whereas DeckModel sorts by the single element on its card models, so the two cannot
    // be compared directly.
    std::optional<std::vector<DTO::TcgCommon::CardElement>> Elements;
    // Holds texts and not pointers, as ChildrenIan does, so an entry has to be looked up before
    // its record can be used, and copying a card copies no other card.
    std::optional<std::vector<std::string>> ReagentsIan;
    bool Craftable = false;
    std::optional<std::string> Description;
    std::optional<std::string> Artist;
    std::optional<std::vector<DTO::TcgCommon::CardObtention>> WhereToObtain;
    std::optional<std::vector<std::string>> ChildrenIan;

    static const Utils::Json::RecordTable<CatalogCard>& JsonTable() {
        // Built on the first call and shared by later ones; C++ makes this initialisation
        // thread-safe. Renaming a member breaks the build here, but its quoted key is separate
        // text and must stay as the catalogue data spells it.
        static const Utils::Json::RecordTable<CatalogCard> table{Utils::Json::Rules::Catalogue, {
            Utils::Json::Field<&CatalogCard::Ian>("Ian"),
            Utils::Json::Field<&CatalogCard::RootIan>("RootIan"),
            Utils::Json::Field<&CatalogCard::Source>("Source"),
            Utils::Json::Field<&CatalogCard::ItemType>("ItemType"),
            Utils::Json::Field<&CatalogCard::Season>("Season"),
            Utils::Json::Field<&CatalogCard::Set>("Set"),
            Utils::Json::Field<&CatalogCard::Id>("Id"),
            Utils::Json::Field<&CatalogCard::Subid>("Subid"),
            Utils::Json::Field<&CatalogCard::Series>("Series"),
            Utils::Json::Field<&CatalogCard::PhysicalId>("PhysicalId"),
            Utils::Json::Field<&CatalogCard::PhysicalMax>("PhysicalMax"),
            Utils::Json::Field<&CatalogCard::PhysicalSet>("PhysicalSet"),
            Utils::Json::Field<&CatalogCard::Name>("Name"),
            Utils::Json::Field<&CatalogCard::Rarity>("Rarity"),
            Utils::Json::Field<&CatalogCard::BaseRarity>("BaseRarity"),
            Utils::Json::Field<&CatalogCard::Advancement>("Advancement"),
            Utils::Json::Field<&CatalogCard::SupplyNonFoil>("SupplyNonFoil"),
            Utils::Json::Field<&CatalogCard::SupplyFoil>("SupplyFoil"),
            Utils::Json::Field<&CatalogCard::ReleaseDate>("ReleaseDate"),
            Utils::Json::Field<&CatalogCard::NumberingDate>("NumberingDate"),
            Utils::Json::Field<&CatalogCard::MintStartDate>("MintStartDate"),
            Utils::Json::Field<&CatalogCard::MintEndDate>("MintEndDate"),
            Utils::Json::Field<&CatalogCard::BasePower>("BasePower"),
            Utils::Json::Field<&CatalogCard::Type>("Type"),
            Utils::Json::Field<&CatalogCard::Faction>("Faction"),
            Utils::Json::Field<&CatalogCard::Elements>("Elements"),
            Utils::Json::Field<&CatalogCard::ReagentsIan>("ReagentsIan"),
            Utils::Json::Field<&CatalogCard::Craftable>("Craftable"),
            Utils::Json::Field<&CatalogCard::Description>("Description"),
            Utils::Json::Field<&CatalogCard::Artist>("Artist"),
            Utils::Json::Field<&CatalogCard::WhereToObtain>("WhereToObtain"),
            Utils::Json::Field<&CatalogCard::ChildrenIan>("ChildrenIan"),
        }};
        return table;
    }
};

}  // namespace VMR::Core::Services::Catalogs::Models
