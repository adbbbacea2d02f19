/*
 * Builds paths as text and decides whether names and paths stay below a root. Join does not check
 * its parts, so a name from outside has to pass IsSafeName before it is joined. IsInside judges a
 * finished path by its elements, without looking at the disk.
 */
#include "systems/reachables/utils/ReachablesPaths.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace VMR::Core::Systems::Reachables::Utils {

namespace fs = std::filesystem;

std::string ReachablesPaths::Join(std::initializer_list<std::string_view> parts) {
    std::string joined;
    // Every path of the cache is built here: one allocation, room for a separator between parts.
    size_t size = parts.size();
    for (auto part : parts) size += part.size();
    joined.reserve(size);
    bool first = true;
    for (auto part : parts) {
        if (!first) {
            // An empty first part gives a leading "/": "" and "a" make "/a". An empty middle part
            // adds nothing: "a", "" and "b" make "a/b".
            if (joined.empty() || (joined.back() != '/' && joined.back() != '\\')) joined += '/';
        }
        joined += part;
        first = false;
    }
    std::replace(joined.begin(), joined.end(), '\\', '/');
    return joined;
}

bool ReachablesPaths::IsSafeName(std::string_view name) {
    if (name.empty()) return false;
    size_t start = 0;
    while (true) {
        const size_t end = name.find('/', start);
        const auto segment = name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // The empty test also refuses a leading, trailing or doubled "/". Only whole segments
        // count as dots, so "a..b" passes and "a/../b" does not.
        if (segment.empty() || segment == "." || segment == "..") return false;
        for (const char c : segment) {
            // Plain char may be signed; without the cast, UTF-8 bytes from 0x80 up could be
            // negative and be refused as control characters.
            const auto byte = static_cast<unsigned char>(c);
            if (c == '\\' || c == ':' || byte < 0x20 || byte == 0x7F) return false;
        }
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

bool ReachablesPaths::IsInside(std::string_view root, std::string_view path) {
    if (root.empty() || path.empty()) return false;
    const fs::path base = fs::path(root).lexically_normal();
    const fs::path full = fs::path(path).lexically_normal();
    // Compared element by element, not as text: "/data/cache2/x" begins with the text
    // "/data/cache" but is not inside it.
    auto baseIt = base.begin();
    auto fullIt = full.begin();
    for (; baseIt != base.end(); ++baseIt) {
        // A trailing separator of the root reads as an empty last element.
        if (baseIt->empty() && std::next(baseIt) == base.end()) break;
        if (fullIt == full.end() || *fullIt != *baseIt) return false;
        ++fullIt;
    }
    for (; fullIt != full.end(); ++fullIt) {
        // Normalising leaves ".." only at the start of a relative path: with root "..", the path
        // "../../x" still has one here and is outside.
        if (*fullIt == "..") return false;
        if (!fullIt->empty() && *fullIt != ".") return true;
    }
    // Nothing real was left after the root, so the path is the root itself, which does not count
    // as inside.
    return false;
}

}  // namespace VMR::Core::Systems::Reachables::Utils
