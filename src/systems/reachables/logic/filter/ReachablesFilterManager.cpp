#include "systems/reachables/logic/filter/ReachablesFilterManager.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "contracts/helpers/StringUtils.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Reachables::Logic::Filter {

using Core::Utils::StringUtils;
using Core::Utils::Logging::Log;

namespace {

bool ParsesAsOne(std::string_view text) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && value == 1;
}

// Media file names are ASCII in practice: they skip the full case mapping, which the rest keep.
std::string Lower(std::string_view text) {
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) return StringUtils::ToLowerInvariant(text);
    std::string lower(text);
    for (auto& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// `text` lowered (ASCII) starts with / is the lower-case `word`.
bool StartsWithLowered(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != word[i]) return false;
    }
    return true;
}
bool EqualsLowered(std::string_view text, std::string_view word) { return text.size() == word.size() && StartsWithLowered(text, word); }

bool StartsWithIdentifier(std::string_view name) {
    const auto head = name.substr(0, StringUtils::IAN_LENGTH);
    return std::all_of(head.begin(), head.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool ReachablesFilterManager::IsFeatured(std::string_view ian) const {
    if (!_filterData || _filterData->DashboardFeaturedCards.empty()) return false;
    const auto& cards = _filterData->DashboardFeaturedCards;
    return std::find(cards.begin(), cards.end(), ian) != cards.end();
}

bool ReachablesFilterManager::IsKept(const Structure::Reachable& reachable) const {
    const std::string_view filename = reachable.Filename;
    const bool ascii = std::all_of(filename.begin(), filename.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // An ASCII name keeps its length and its digits and dashes when lowered: it is read as it is, and
    // lowered only where a lowered piece is shown or looked up.
    const std::string lowered = ascii ? std::string() : Lower(filename);
    const std::string_view name = ascii ? filename : std::string_view(lowered);
    const bool startsWithCard = name.size() >= static_cast<size_t>(StringUtils::IAN_LENGTH) &&
                                StartsWithIdentifier(name);
    if (!startsWithCard) return !StartsWithLowered(name, "opening");
    const auto parts = StringUtils::SplitViews(name, "-");
    if (parts.size() < 3) {
        Log::Info("Card " + (ascii ? Lower(name) : lowered) + " has an invalid format!", LOG);
        return false;
    }
    return EqualsLowered(parts[2], "full") && ParsesAsOne(parts[1]) &&
           IsFeatured(ascii ? Lower(parts[0]) : std::string(parts[0]));
}

}  // namespace VMR::Core::Systems::Reachables::Logic::Filter
