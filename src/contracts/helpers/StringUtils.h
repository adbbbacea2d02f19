#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "contracts/helpers/DurationShortenedSuffix.h"
#include "contracts/helpers/QuantitySuffix.h"
#include "utils/IcuLocaleFwd.h"
#include "utils/json/EnumTable.h"

namespace VMR::Core::Utils {

// Text helpers shared by every screen. Casing follows the device's current culture (ICU's default
// locale); a culture argument is an ICU locale.
class StringUtils {
public:
    static constexpr std::string_view NO_TIME = "--:--";
    static const std::vector<std::string> ROMAN;
    static constexpr int IAN_LENGTH = 13;
    static constexpr std::string_view RARITY_COMMON = "C";
    static constexpr std::string_view RARITY_UNCOMMON = "U";
    static constexpr std::string_view RARITY_RARE = "R";
    static constexpr std::string_view RARITY_SPECIALRARE = "SR";
    static constexpr std::string_view RARITY_ULTRARARE = "UR";
    static constexpr std::string_view RARITY_MYTHIC = "M";
    static constexpr std::string_view RARITY_EXCLUSIVE = "E";
    static constexpr std::string_view RARITY_DIVINE = "D";
    static constexpr std::string_view RARITY_UNIQUE = "U";
    static constexpr std::string_view RARITY_STANDARD = "STD";
    static constexpr std::string_view RARITY_ALTERNATIVE = "ALT";
    static constexpr std::string_view RARITY_COMBO = "CMB";

    static std::string GetGradeString(std::optional<DTO::TcgCommon::CardGrade> grade);
    static std::string GetAdvancementShortened(DTO::TcgCommon::CardAdvancement advancement);
    static std::string GetRarityShortened(DTO::TcgCommon::CardRarity rarity);

    static std::string FormatTime(float seconds);
    // The two largest units of the span; the culture is accepted for callers and not used.
    static std::string FormatTimeShortened(std::chrono::milliseconds timespan, const icu::Locale& culture,
                                           const DurationShortenedSuffix& suffix);
    static std::string AdjustLineEnding(std::string_view text);

    // Display text: cased by the device's culture.
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
    // Keys, names and codes: cased the same on every device, so a Turkish "I" still lowers to "i".
    static std::string ToUpperInvariant(std::string_view text);
    static std::string ToLowerInvariant(std::string_view text);
    static std::string ToFirstLetterUppercase(std::string_view text);
    static std::string ToUppercaseUnderscore(std::string_view text);
    static std::string SanitizeBackslashes(std::string_view text);
    static std::string SanitizeEnum(std::string_view text, bool useDash = true);
    template <class E>
        requires std::is_enum_v<E>
    static std::string SanitizeEnum(E value, bool useDash = true) {
        return SanitizeEnum(Json::EnumToName(value), useDash);
    }
    static std::string SanitizeTurkish(std::string_view text);

    static std::string ToRank(int rank);
    static bool IsValidEmail(std::string_view email);
    static bool IsIAN(std::string_view text);
    static std::string LastOfSplit(std::string_view text, char separator);
    // Every piece between separators, empty ones too, as views into text.
    static std::vector<std::string_view> SplitViews(std::string_view text, std::string_view separator);
    // 0 to 7; length and class rules count Unicode code points.
    static int EntropyScore(std::string_view password);
    static std::string WithDots(std::string_view text, int dotsCount);
    static std::string GetCultureInfoName(DTO::TcgCommon::LanguageCode languageCode);

    // The float's shortest general form with the culture's decimal separator and no grouping.
    static std::string FormatQuantity(float number, const icu::Locale& culture);
    static std::string FormatPrice(float number, const icu::Locale& culture);
    static std::string FormatUsd(float number, const icu::Locale& culture, std::string_view symbol);
    static std::string FormatShortenQuantity(float number, const icu::Locale& culture, const QuantitySuffix& suffix);
    static std::string FormatLobbyCode(std::string_view code);

    static bool IsBlank(std::string_view text);
};

}  // namespace VMR::Core::Utils
