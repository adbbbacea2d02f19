#include "systems/reachables/logic/filter/ReachablesFilterManager.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "utils/StringUtils.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Reachables::Logic::Filter {

using Core::Utils::StringUtils;
using Core::Utils::Logging::Log;

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

bool ParsesAsOne(std::string_view text) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && value == 1;
}

}  // namespace

bool ReachablesFilterManager::IsFeatured(std::string_view ian) const {
    if (!_filterData || _filterData->DashboardFeaturedCards.empty()) return false;
    const auto& cards = _filterData->DashboardFeaturedCards;
    return std::find(cards.begin(), cards.end(), ian) != cards.end();
}

bool ReachablesFilterManager::IsKept(const Structure::Reachable& reachable) const {
    const std::string name = StringUtils::ToLower(reachable.Filename);
    const bool startsWithCard = name.size() >= static_cast<size_t>(StringUtils::IAN_LENGTH) &&
                                StringUtils::IsIAN(std::string_view(name).substr(0, StringUtils::IAN_LENGTH));
    if (!startsWithCard) return !name.starts_with("opening");
    const auto parts = Split(name, '-');
    if (parts.size() < 3) {
        Log::Info("Card " + name + " has an invalid format!", LOG);
        return false;
    }
    return parts[2] == "full" && ParsesAsOne(parts[1]) && IsFeatured(parts[0]);
}

}  // namespace VMR::Core::Systems::Reachables::Logic::Filter
