/*
 * Reads grid coordinates from the end of an object name by splitting it at underscores and parsing
 * the last two parts. Whatever stands before them is ignored.
 */
#include "duel/scene/utils/PlaySlotUtils.h"

#include <charconv>
#include <vector>

namespace VMR::Core::Scenes::Main::Play::Utils {

namespace {

// std::from_chars takes a minus sign but no plus, so one leading plus is dropped first. The end
// check rejects trailing text such as "3a".
bool ReadSlotNumber(std::string_view text, int32_t& out) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool PlaySlotUtils::TryParseName(std::string_view name, Grid::Coordinates& coordinates) {
    coordinates = {-1, -1};
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t split = name.find('_', start);
        parts.push_back(name.substr(start, split == std::string_view::npos ? std::string_view::npos : split - start));
        if (split == std::string_view::npos) break;
        start = split + 1;
    }
    // "slot_2_3" gives (2, 3), and "2_3" passes as well.
    if (parts.size() < 2) return false;
    int32_t x = 0;
    int32_t y = 0;
    if (!ReadSlotNumber(parts[parts.size() - 2], x) || !ReadSlotNumber(parts.back(), y)) return false;
    coordinates = {x, y};
    return true;
}

}  // namespace VMR::Core::Scenes::Main::Play::Utils
