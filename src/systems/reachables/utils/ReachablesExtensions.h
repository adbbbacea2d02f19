#pragma once

#include <string_view>

namespace VMR::Core::Systems::Reachables::Utils {

class ReachablesExtensions {
public:
    // False for a blank path or a missing file; nothing is logged.
    static bool IsValidFile(std::string_view path);
    static bool IsValidDirectory(std::string_view path);
    // True when the path itself, or a folder on its way down from the cache root, is a symbolic link: the
    // cache never deletes or writes through one. Outside the root only the path itself is looked at.
    static bool GoesThroughLink(std::string_view path);
};

}  // namespace VMR::Core::Systems::Reachables::Utils
