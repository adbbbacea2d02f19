/*
 * Holds lookup rules for cards: parsing of element, faction, grade and rarity from text, values
 * derived from a grade, and the season and set encoded in a card's ian. Parsers return an empty
 * optional for blank or unknown text instead of throwing. Elements, factions and most rarities
 * share one general enum parser, while grades and a few special spellings are matched by hand. The
 * functions keep no state between calls.
 */
#include "contracts/helpers/CardUtils.h"

#include <algorithm>
#include <charconv>
#include <type_traits>

#include <unicode/unistr.h>

#include "contracts/helpers/StringUtils.h"
#include "utils/json/EnumTable.h"

namespace VMR::Core::Utils {

using DTO::TcgCommon::CardElement;
using DTO::TcgCommon::CardFaction;
using DTO::TcgCommon::CardGrade;
using DTO::TcgCommon::CardRarity;

// Built during static initialisation, so initialisers of statics in other source files must not
// read it.
const std::vector<CardRarity> CardUtils::RARITIES_ORDER = {
    CardRarity::UNIQUE,       CardRarity::EXCLUSIVE, CardRarity::MYTHIC,   CardRarity::ULTRA_RARE,
    CardRarity::SPECIAL_RARE, CardRarity::RARE,      CardRarity::UNCOMMON, CardRarity::COMMON,
};

namespace {

// Upper-cased, dashes to underscores, Turkish i's mapped back, then the member of exactly that name; a
// text of decimal digits is the member of that number.
template <class E>
std::optional<E> ParseMember(std::string_view text) {
    // Must come before the digit test: all_of is true for an empty range, so empty text would
    // otherwise count as a number.
    if (StringUtils::IsBlank(text)) return std::nullopt;
    if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        std::underlying_type_t<E> number{};
        const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
        // Digits too large for the enum's underlying type end here as unknown instead of wrapping
        // round to some other member.
        if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
        const auto member = static_cast<E>(number);
        // The cast accepts any number that fits, so a number without a named member is refused by
        // looking up its name.
        if (Json::EnumToName(member).empty()) return std::nullopt;
        return member;
    }
    const auto name = StringUtils::SanitizeTurkish(StringUtils::ToUppercaseUnderscore(text));
    const auto member = Json::EnumFromName<E>(name);
    // The name is looked up back from the member and must equal the text, so any looser match by
    // the lookup is refused.
    if (!member || Json::EnumToName(*member) != name) return std::nullopt;
    return member;
}

// Text shorter than 6 characters gives 1 at any index, so season and set fall back together; in
// longer text a character that is no digit gives 0. `index` must stay below 6, the only length
// checked.
int DigitAt(std::string_view ian, size_t index) {
    if (ian.size() < 6) return 1;
    const char c = ian[index];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

}  // namespace

int CardUtils::GetPowerGainedFromGrade(std::optional<CardGrade> grade) {
    if (!grade) return 0;
    switch (*grade) {
        case CardGrade::A: return 30;
        case CardGrade::B: return 15;
        case CardGrade::S: return 45;
        // Grade C lands here and adds nothing, the same as having no grade.
        default: return 0;
    }
}

int CardUtils::GetGemCountFromGrade(std::optional<CardGrade> grade) {
    // A card without a grade still counts one gem, so the result is never 0.
    if (!grade) return 1;
    switch (*grade) {
        case CardGrade::A: return 4;
        case CardGrade::B: return 3;
        case CardGrade::C: return 2;
        case CardGrade::S: return 5;
        default: return 1;
    }
}

// The fifth character is the season and the sixth the set: "ABCD23" gives season 2 and set 3,
// while "ABCD2" is too short and gives 1 for both.
int CardUtils::GetSeasonFromIan(std::string_view ian) { return DigitAt(ian, 4); }

int CardUtils::GetSetFromIan(std::string_view ian) { return DigitAt(ian, 5); }

std::optional<CardElement> CardUtils::ParseElement(std::string_view text) { return ParseMember<CardElement>(text); }

std::optional<CardFaction> CardUtils::ParseFaction(std::string_view text) { return ParseMember<CardFaction>(text); }

// Takes just the single letter in either case; unlike the general parser, it does not accept a
// member's number.
std::optional<CardGrade> CardUtils::ParseGrade(std::string_view text) {
    if (StringUtils::IsBlank(text)) return std::nullopt;
    const auto lower = StringUtils::ToLowerInvariant(text);
    if (lower == "a") return CardGrade::A;
    if (lower == "b") return CardGrade::B;
    if (lower == "c") return CardGrade::C;
    if (lower == "s") return CardGrade::S;
    return std::nullopt;
}

std::optional<CardRarity> CardUtils::ParseRarity(std::string_view text) {
    if (StringUtils::IsBlank(text)) return std::nullopt;
    const auto lower = StringUtils::ToLowerInvariant(text);
    // The spellings without a separator are caught here in any letter case; "special-rare" goes on
    // to the general parser, which turns the dash into an underscore.
    if (lower == "specialrare") return CardRarity::SPECIAL_RARE;
    if (lower == "ultrarare") return CardRarity::ULTRA_RARE;
    return ParseMember<CardRarity>(text);
}

std::optional<CardFaction> CardUtils::GetFactionFromSeason(std::string_view season) {
    if (StringUtils::IsBlank(season)) return std::nullopt;
    // The whole text must match: "S1" is found, but "1" and "s1-2" are not.
    const auto lower = StringUtils::ToLowerInvariant(season);
    if (lower == "s1") return CardFaction::SOLVANE;
    if (lower == "s2") return CardFaction::KORVELL;
    if (lower == "s3") return CardFaction::VARROW;
    return std::nullopt;
}

std::string CardUtils::GetIconFromSeasonAndSet(int season, int set) {
    if (season == 1) return "solvane";
    // Season 2 is the one season where the set matters: set 1 has its own icon, and any other set
    // shares the last one with unknown seasons.
    if (season == 2 && set == 1) return "korvell";
    if (season == 3) return "varrow";
    return "iron-dusk";
}

bool CardUtils::IsShortCardName(std::string_view cardName) {
    // Counts UTF-16 units rather than bytes, so an accented letter of two UTF-8 bytes counts once,
    // while a character outside the basic plane counts twice. A name of 12 units is short, one of
    // 13 is not.
    return icu::UnicodeString::fromUTF8(icu::StringPiece(cardName.data(), static_cast<int32_t>(cardName.size()))).length() < 13;
}

}  // namespace VMR::Core::Utils
