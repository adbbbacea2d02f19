/*
 * Builds catalogue ids from a card's values and takes them apart again. The three GetCatalogId
 * forms feed one another: a card is unpacked into enums, enums become upper-case names, and the
 * text form joins the pieces. The readers split the whole id through Parts and then pick positions
 * by FORMAT index, so a caller needing several values does less work with GetInfosFromCatalogId,
 * which splits once.
 */
#include "cards/CatalogsUtils.h"

#include <charconv>
#include <vector>

#include "cards/CardModel.h"
#include "contracts/helpers/CardUtils.h"
#include "contracts/helpers/StringUtils.h"
#include "utils/json/EnumTable.h"

namespace VMR::Core::Services::Catalogs {

using DTO::TcgCommon::CardElement;
using DTO::TcgCommon::CardFaction;
using DTO::TcgCommon::CardGrade;
using Utils::CardUtils;
using Utils::StringUtils;

namespace {

constexpr std::string_view DEFAULT_FACTION = "SOLVANE";
constexpr std::string_view DEFAULT_ELEMENT = "AIR";
constexpr std::string_view DEFAULT_GRADE = "0";

// The six parts, or nothing when the text has fewer.
std::optional<std::vector<std::string_view>> Parts(std::string_view catalogId) {
    // The parts are views into catalogId, so they hold only while the caller's text lives.
    auto parts = StringUtils::SplitViews(catalogId, "-");
    if (parts.size() < static_cast<size_t>(CatalogsUtils::FORMAT_LENGTH)) return std::nullopt;
    return parts;
}

std::string_view PartAt(const std::vector<std::string_view>& parts, int index) { return parts[static_cast<size_t>(index)]; }

bool IsBlankChar(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// A decimal integer, optionally signed and surrounded by blanks; anything else (overflow too) is 0.
int32_t ParseRank(std::string_view text) {
    while (!text.empty() && IsBlankChar(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlankChar(text.back())) text.remove_suffix(1);
    // from_chars takes a minus but no plus, so a leading plus is removed by hand; without the test
    // after it "+-5" would be read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return 0;
    }
    int32_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer must reach the end of the text, or "3a" would pass as 3. With this test "
    // +12 " gives 12, while "3a", an empty text and 3000000000 give 0.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return 0;
    return value;
}

template <class E>
std::string PartOf(E value) {
    return StringUtils::ToUppercaseUnderscore(Utils::Json::EnumToName(value));
}

}  // namespace

std::string CatalogsUtils::GetCatalogId(std::string_view ian, bool isFoil, std::string_view faction,
                                        std::string_view element, int32_t rank, std::string_view grade) {
    std::string id;
    // The 20 covers what the four texts leave out: 3 characters for the foil part with its dashes,
    // 3 more dashes and up to 11 for a rank such as -2147483648, 17 in all.
    id.reserve(ian.size() + faction.size() + element.size() + grade.size() + 20);
    id.append(ian);
    id += isFoil ? "-1-" : "-0-";
    id.append(faction);
    id += '-';
    id.append(element);
    id += '-';
    id += std::to_string(rank);
    id += '-';
    id.append(grade);
    return id;
}

std::string CatalogsUtils::GetCatalogId(std::string_view ian, bool isFoil, std::optional<CardFaction> faction,
                                        std::optional<CardElement> element, int32_t rank, std::optional<CardGrade> grade) {
    const std::string factionPart = faction ? PartOf(*faction) : std::string(DEFAULT_FACTION);
    const std::string elementPart = element ? PartOf(*element) : std::string(DEFAULT_ELEMENT);
    // The grade is only upper-cased, without the underscore form that PartOf gives faction and
    // element.
    const std::string gradePart = grade ? StringUtils::ToUpper(Utils::Json::EnumToName(*grade)) : std::string(DEFAULT_GRADE);
    return GetCatalogId(ian, isFoil, std::string_view(factionPart), std::string_view(elementPart), rank,
                        std::string_view(gradePart));
}

std::string CatalogsUtils::GetCatalogId(const Cards::CardModel* card) {
    if (!card) return {};
    return GetCatalogId(card->IAN.value_or(""), card->IsFoil, card->Faction, card->Element, card->Rank, card->Grade);
}

std::optional<std::string> CatalogsUtils::GetIanFromCatalogId(std::string_view catalogId) {
    const auto parts = Parts(catalogId);
    if (!parts) return std::nullopt;
    return std::string(PartAt(*parts, FORMAT_IAN_INDEX));
}

// Only the exact text "1" is foil; "0", "true" and an empty part are not.
bool CatalogsUtils::GetFoilFromCatalogId(std::string_view catalogId) {
    const auto parts = Parts(catalogId);
    return parts && PartAt(*parts, FORMAT_FOIL_INDEX) == "1";
}

std::optional<CardFaction> CatalogsUtils::GetFactionFromCatalogId(std::string_view catalogId) {
    const auto parts = Parts(catalogId);
    if (!parts) return std::nullopt;
    return CardUtils::ParseFaction(PartAt(*parts, FORMAT_FACTION_INDEX));
}

std::optional<CardElement> CatalogsUtils::GetElementFromCatalogId(std::string_view catalogId) {
    const auto parts = Parts(catalogId);
    if (!parts) return std::nullopt;
    return CardUtils::ParseElement(PartAt(*parts, FORMAT_ELEMENT_INDEX));
}

// 0 can mean a short id, an unreadable rank or a real rank of 0; the result does not tell them
// apart.
int32_t CatalogsUtils::GetRankFromCatalogId(std::string_view catalogId) {
    const auto parts = Parts(catalogId);
    if (!parts) return 0;
    return ParseRank(PartAt(*parts, FORMAT_RANK_INDEX));
}

std::optional<CardGrade> CatalogsUtils::GetGradeFromCatalogId(std::string_view catalogId) {
    const auto parts = Parts(catalogId);
    if (!parts) return std::nullopt;
    return CardUtils::ParseGrade(PartAt(*parts, FORMAT_GRADE_INDEX));
}

std::optional<Models::CatalogIdInfosModel> CatalogsUtils::GetInfosFromCatalogId(std::string_view catalogId) {
    const auto parts = Parts(catalogId);
    if (!parts) return std::nullopt;
    // Faction and element fall back to SOLVANE and AIR, the same values GetCatalogId writes for
    // absent ones, while the grade stays optional. The single getters for faction and element have
    // no such fallback and hand on what the parser returned.
    return Models::CatalogIdInfosModel(std::string(PartAt(*parts, FORMAT_IAN_INDEX)),
                                       PartAt(*parts, FORMAT_FOIL_INDEX) == "1",
                                       CardUtils::ParseFaction(PartAt(*parts, FORMAT_FACTION_INDEX)).value_or(CardFaction::SOLVANE),
                                       CardUtils::ParseElement(PartAt(*parts, FORMAT_ELEMENT_INDEX)).value_or(CardElement::AIR),
                                       ParseRank(PartAt(*parts, FORMAT_RANK_INDEX)),
                                       CardUtils::ParseGrade(PartAt(*parts, FORMAT_GRADE_INDEX)));
}

}  // namespace VMR::Core::Services::Catalogs
