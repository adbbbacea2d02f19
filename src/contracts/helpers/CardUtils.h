#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Utils {

// Lookups around card identifiers and the card enumerations' names.
class CardUtils {
public:
    // From the most to the least precious; DIVINE is left out on purpose (it sorts first, at index -1).
    static const std::vector<DTO::TcgCommon::CardRarity> RARITIES_ORDER;

    static int GetPowerGainedFromGrade(std::optional<DTO::TcgCommon::CardGrade> grade);
    static int GetGemCountFromGrade(std::optional<DTO::TcgCommon::CardGrade> grade);
    static int GetSeasonFromIan(std::string_view ian);
    static int GetSetFromIan(std::string_view ian);
    static bool IsUsingAtlas(std::string_view ian) { return GetSeasonFromIan(ian) > 2; }

    static std::optional<DTO::TcgCommon::CardElement> ParseElement(std::string_view text);
    static std::optional<DTO::TcgCommon::CardFaction> ParseFaction(std::string_view text);
    static std::optional<DTO::TcgCommon::CardGrade> ParseGrade(std::string_view text);
    static std::optional<DTO::TcgCommon::CardRarity> ParseRarity(std::string_view text);
    static std::optional<DTO::TcgCommon::CardFaction> GetFactionFromSeason(std::string_view season);
    static std::string GetIconFromSeasonAndSet(int season, int set);
    static bool IsShortCardName(std::string_view cardName);
    // Horizontal anchor of the name label.
    static constexpr float SHORT_NAME_ANCHOR_X = 0.3f;
    static constexpr float LONG_NAME_ANCHOR_X = 0.2f;
    static float GetAnchorX(std::string_view cardName) { return IsShortCardName(cardName) ? SHORT_NAME_ANCHOR_X : LONG_NAME_ANCHOR_X; }
};

}  // namespace VMR::Core::Utils
