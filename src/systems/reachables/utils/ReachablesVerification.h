#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "systems/reachables/structure/Reachable.h"

namespace VMR::Core::Systems::Reachables::Utils {

// Whether bytes on disk are the file a record describes: the SHA-256 digest (hexadecimal in any case)
// and the length, which the record carries as decimal megabytes in a 32-bit float.
class ReachablesVerification {
public:
    static bool SizeMatches(uint64_t bytes, float sizeMegaBytes);
    static bool ChecksumMatches(std::string_view actual, std::string_view expected);
    // Reads and hashes the whole file; false for a missing or unreadable one.
    static bool IsFileVerified(const std::string& path, const Structure::Reachable& reachable);
};

}  // namespace VMR::Core::Systems::Reachables::Utils
