/*
 * Pairs one rarity with its odds; CatalogChest holds a list of these as CardOdds.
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

// One drop rate of a chest.
struct CatalogRarityOdd {
    DTO::TcgCommon::CardRarity Rarity{};
    // Each entry stands alone: nothing here makes the odds of a chest add up to a fixed total, so
    // a weighted draw should work from the actual sum.
    float Odds = 0;

    static const Utils::Json::RecordTable<CatalogRarityOdd>& JsonTable() {
        static const Utils::Json::RecordTable<CatalogRarityOdd> table{Utils::Json::Rules::Catalogue, {
            Utils::Json::Field<&CatalogRarityOdd::Rarity>("Rarity"),
            Utils::Json::Field<&CatalogRarityOdd::Odds>("Odds"),
        }};
        return table;
    }
};

}  // namespace VMR::Core::Services::Catalogs::Models
