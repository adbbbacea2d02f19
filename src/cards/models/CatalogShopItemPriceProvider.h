#pragma once

#include <cstdint>

#include "utils/json/EnumTable.h"

namespace VMR::Core::Services::Catalogs::Models {

// Who takes the payment of one shop item price.
enum class CatalogShopItemPriceProvider : int32_t { ANDROID, APPLE, TAVRIN, TCG, STRIPE };

constexpr auto JsonEnumTable(CatalogShopItemPriceProvider) {
    using enum CatalogShopItemPriceProvider;
    return Utils::Json::MakeEnumTable<CatalogShopItemPriceProvider>({{ANDROID, "ANDROID"}, {APPLE, "APPLE"}, {TAVRIN, "TAVRIN"}, {TCG, "TCG"}, {STRIPE, "STRIPE"}});
}

}  // namespace VMR::Core::Services::Catalogs::Models
