#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cards/models/CatalogIdInfosModel.h"
#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Services::Cards {
class CardModel;
}

namespace VMR::Core::Services::Catalogs {

// The catalogue files' names, and catalogue ids: IAN-foil-faction-element-rank-grade, such as
// "1020110001001-1-KORVELL-FIRE-3-S". An IAN has 13 characters, so an id's first 13 characters are its
// IAN. Pure functions: nothing here logs or keeps state.
class CatalogsUtils {
public:
    static constexpr std::string_view LOG = "CatalogsUtils";

    static constexpr std::string_view FOLDER = "catalogs";
    static constexpr std::string_view CARDS_MAP = "map-cards.json";
    static constexpr std::string_view IV_MAP = "list-catalog.json";
    static constexpr std::string_view CHESTS_MAP = "map-chests.json";
    static constexpr std::string_view MINT_PASSES = "map-mint-passes.json";
    static constexpr std::string_view SOUVENIR_CARDS = "map-souvenir-cards.json";
    static constexpr std::string_view SHOP_ITEMS = "map-shop-items.json";

    static constexpr int FORMAT_LENGTH = 6;
    static constexpr int FORMAT_IAN_INDEX = 0;
    static constexpr int FORMAT_FOIL_INDEX = 1;
    static constexpr int FORMAT_FACTION_INDEX = 2;
    static constexpr int FORMAT_ELEMENT_INDEX = 3;
    static constexpr int FORMAT_RANK_INDEX = 4;
    static constexpr int FORMAT_GRADE_INDEX = 5;

    // The parts as given, unchecked; an empty text leaves its part empty.
    static std::string GetCatalogId(std::string_view ian, bool isFoil, std::string_view faction,
                                    std::string_view element, int32_t rank, std::string_view grade);
    // Absent values are written as "SOLVANE", "AIR" and "0".
    static std::string GetCatalogId(std::string_view ian, bool isFoil, std::optional<DTO::TcgCommon::CardFaction> faction,
                                    std::optional<DTO::TcgCommon::CardElement> element, int32_t rank,
                                    std::optional<DTO::TcgCommon::CardGrade> grade);
    // The empty text for no card.
    static std::string GetCatalogId(const Cards::CardModel* card);

    // A text of fewer than six parts is no id: no IAN, not foil, no faction, element or grade, rank 0.
    // Parts after the sixth are ignored.
    static std::optional<std::string> GetIanFromCatalogId(std::string_view catalogId);
    static bool GetFoilFromCatalogId(std::string_view catalogId);
    static std::optional<DTO::TcgCommon::CardFaction> GetFactionFromCatalogId(std::string_view catalogId);
    static std::optional<DTO::TcgCommon::CardElement> GetElementFromCatalogId(std::string_view catalogId);
    static int32_t GetRankFromCatalogId(std::string_view catalogId);
    static std::optional<DTO::TcgCommon::CardGrade> GetGradeFromCatalogId(std::string_view catalogId);
    static std::optional<Models::CatalogIdInfosModel> GetInfosFromCatalogId(std::string_view catalogId);
};

}  // namespace VMR::Core::Services::Catalogs
