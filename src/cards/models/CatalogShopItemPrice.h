/*
 * Holds one price of a shop item for one payment provider, with the table that names its JSON
 * fields.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cards/models/CatalogShopItemPriceProvider.h"
#include "utils/DateTime.h"
#include "utils/json/Json.h"

namespace VMR::Core::Services::Catalogs::Models {

// One price of a shop item.
struct CatalogShopItemPrice {
    // Starts as ANDROID, the first member, so a default record is not recognisable as having no
    // provider.
    CatalogShopItemPriceProvider Provider{};
    int32_t Id = 0;
    // The dollar amounts are floats and the orb amounts whole numbers. Each starts at 0, so 0
    // cannot be told apart from a price that was not given.
    float UsdPrice = 0;
    float VmrUsdPrice = 0;
    int32_t OrbEchoPrice = 0;
    int32_t OrbSealingPrice = 0;

    static const Utils::Json::RecordTable<CatalogShopItemPrice>& JsonTable() {
        static const Utils::Json::RecordTable<CatalogShopItemPrice> table{Utils::Json::Rules::Catalogue, {
            Utils::Json::Field<&CatalogShopItemPrice::Provider>("Provider"),
            Utils::Json::Field<&CatalogShopItemPrice::Id>("Id"),
            Utils::Json::Field<&CatalogShopItemPrice::UsdPrice>("UsdPrice"),
            Utils::Json::Field<&CatalogShopItemPrice::VmrUsdPrice>("VmrUsdPrice"),
            Utils::Json::Field<&CatalogShopItemPrice::OrbEchoPrice>("OrbEchoPrice"),
            Utils::Json::Field<&CatalogShopItemPrice::OrbSealingPrice>("OrbSealingPrice"),
        }};
        return table;
    }
};

}  // namespace VMR::Core::Services::Catalogs::Models
