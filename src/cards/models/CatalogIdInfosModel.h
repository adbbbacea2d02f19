#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Services::Catalogs::Models {

// One parsed catalogue id. Faction and element always have a value (an unreadable part reads as the
// default); the grade stays optional.
struct CatalogIdInfosModel {
    std::string Ian;
    bool IsFoil = false;
    DTO::TcgCommon::CardFaction Faction = DTO::TcgCommon::CardFaction::SOLVANE;
    DTO::TcgCommon::CardElement Element = DTO::TcgCommon::CardElement::AIR;
    int32_t Rank = 0;
    std::optional<DTO::TcgCommon::CardGrade> Grade;

    CatalogIdInfosModel(std::string ian, bool isFoil, DTO::TcgCommon::CardFaction faction,
                        DTO::TcgCommon::CardElement element, int32_t rank, std::optional<DTO::TcgCommon::CardGrade> grade)
        : Ian(std::move(ian)), IsFoil(isFoil), Faction(faction), Element(element), Rank(rank), Grade(grade) {}

    bool operator==(const CatalogIdInfosModel&) const = default;
};

}  // namespace VMR::Core::Services::Catalogs::Models
