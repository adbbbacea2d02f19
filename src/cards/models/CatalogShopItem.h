/*
 * Holds one shop item as plain data, with the table that names its JSON fields. Rewards, texts by
 * language and prices are nested records, each described by its own type. PriceArk decides how the
 * item is sold, and Prices lists one entry for each payment offer.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contracts/api/records/FPotentialReward.h"
#include "contracts/common/CommonEnums.h"
#include "cards/models/CatalogShopItemLocalization.h"
#include "cards/models/CatalogShopItemPrice.h"
#include "utils/DateTime.h"
#include "utils/json/Json.h"

namespace VMR::Core::Services::Catalogs::Models {

// One shop item, keyed by its SKU. An item whose ARK price is not above 0 is sold through the app store.
struct CatalogShopItem {
    std::optional<std::string> Sku;
    bool IsGlobal = false;
    std::optional<std::string> Description;
    std::optional<std::string> Display;
    std::optional<std::string> Thumbnail;
    // An optional enum, so an item without a series stays distinct from one whose series has the
    // value 0.
    std::optional<DTO::TcgCommon::ECardSerie> Serie;
    // For the three limits, no value and 0 are different states. Reading them with value_or(0)
    // would merge the two.
    std::optional<int32_t> LimitedDaily;
    std::optional<int32_t> LimitedMonthly;
    std::optional<int32_t> LimitedAllTime;
    Utils::DateTime BuyableStart{};
    Utils::DateTime BuyableEnd{};
    float BasePrice = 0;
    float Reduction = 0;
    // The starting value 0 is not above 0, so an unfilled item already falls on the app store side
    // of the rule above; a price of 0.5 would not.
    float PriceArk = 0;
    std::optional<std::vector<DTO::TcgApi::FPotentialReward>> Rewards;
    std::optional<std::string> ImageInStoreUrl;
    std::optional<std::string> ReviewScreenshotUrl;
    std::optional<std::string> ReviewDescription;
    bool HideOnLimitReached = false;
    // The map keeps one entry for each key, sorted by key. Look a language up with find, because
    // operator[] would insert an empty localization when the key is absent.
    std::optional<std::map<std::string, CatalogShopItemLocalization>> Localizations;
    // May hold several entries, so pick one by its Provider and not by its position.
    std::optional<std::vector<CatalogShopItemPrice>> Prices;

    static const Utils::Json::RecordTable<CatalogShopItem>& JsonTable() {
        // IsGlobal is the one entry that passes a second name, "global", beside its own. Keep that
        // argument when editing the list, since the other entries rely on a single name.
        static const Utils::Json::RecordTable<CatalogShopItem> table{Utils::Json::Rules::Catalogue, {
            Utils::Json::Field<&CatalogShopItem::Sku>("Sku"),
            Utils::Json::Field<&CatalogShopItem::IsGlobal>("IsGlobal", "global"),
            Utils::Json::Field<&CatalogShopItem::Description>("Description"),
            Utils::Json::Field<&CatalogShopItem::Display>("Display"),
            Utils::Json::Field<&CatalogShopItem::Thumbnail>("Thumbnail"),
            Utils::Json::Field<&CatalogShopItem::Serie>("Serie"),
            Utils::Json::Field<&CatalogShopItem::LimitedDaily>("LimitedDaily"),
            Utils::Json::Field<&CatalogShopItem::LimitedMonthly>("LimitedMonthly"),
            Utils::Json::Field<&CatalogShopItem::LimitedAllTime>("LimitedAllTime"),
            Utils::Json::Field<&CatalogShopItem::BuyableStart>("BuyableStart"),
            Utils::Json::Field<&CatalogShopItem::BuyableEnd>("BuyableEnd"),
            Utils::Json::Field<&CatalogShopItem::BasePrice>("BasePrice"),
            Utils::Json::Field<&CatalogShopItem::Reduction>("Reduction"),
            Utils::Json::Field<&CatalogShopItem::PriceArk>("PriceArk"),
            Utils::Json::Field<&CatalogShopItem::Rewards>("Rewards"),
            Utils::Json::Field<&CatalogShopItem::ImageInStoreUrl>("ImageInStoreUrl"),
            Utils::Json::Field<&CatalogShopItem::ReviewScreenshotUrl>("ReviewScreenshotUrl"),
            Utils::Json::Field<&CatalogShopItem::ReviewDescription>("ReviewDescription"),
            Utils::Json::Field<&CatalogShopItem::HideOnLimitReached>("HideOnLimitReached"),
            Utils::Json::Field<&CatalogShopItem::Localizations>("Localizations"),
            Utils::Json::Field<&CatalogShopItem::Prices>("Prices"),
        }};
        return table;
    }
};

}  // namespace VMR::Core::Services::Catalogs::Models
