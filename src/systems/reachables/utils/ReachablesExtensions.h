#pragma once

#include <string_view>

namespace VMR::Core::Systems::Reachables::Utils {

class ReachablesExtensions {
public:
    // False for a blank path or a missing file; nothing is logged.
    static bool IsValidFile(std::string_view path);
    static bool IsValidDirectory(std::string_view path);
};

}  // namespace VMR::Core::Systems::Reachables::Utils
