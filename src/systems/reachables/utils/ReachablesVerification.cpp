/*
 * Decides whether a file on disk is the one its record describes, testing the cheap length first
 * and hashing the content only when that fits. Every failure on the way, from a missing file to a
 * throwing hash, ends as false.
 */
#include "systems/reachables/utils/ReachablesVerification.h"

#include <cmath>
#include <exception>
#include <filesystem>

#include "utils/Cryptography.h"

namespace VMR::Core::Systems::Reachables::Utils {

bool ReachablesVerification::SizeMatches(uint64_t bytes, float sizeMegaBytes) {
    if (!std::isfinite(sizeMegaBytes) || sizeMegaBytes < 0) return false;
    const double expected = static_cast<double>(sizeMegaBytes) * 1'000'000.0;
    // The float holds 24 significant bits: allow its rounding, and one byte.
    const double tolerance = expected * std::ldexp(1.0, -22) + 1.0;
    // For 12.5 the expected length is 12,500,000 and the tolerance about 2.98 + 1, so a file up to
    // 3 bytes off still passes.
    return std::fabs(static_cast<double>(bytes) - expected) <= tolerance;
}

// An empty digest never matches, even against an empty record. Only ASCII letters are folded,
// which is enough for hexadecimal.
bool ReachablesVerification::ChecksumMatches(std::string_view actual, std::string_view expected) {
    if (actual.empty() || actual.size() != expected.size()) return false;
    for (size_t i = 0; i < actual.size(); ++i) {
        char a = actual[i], b = expected[i];
        if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
        if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 'a' + 'A');
        if (a != b) return false;
    }
    return true;
}

bool ReachablesVerification::IsFileVerified(const std::string& path, const Structure::Reachable& reachable) {
    std::error_code error;
    // The error_code overload reports a missing file through error instead of throwing outside the
    // try block.
    const auto bytes = std::filesystem::file_size(path, error);
    if (error || !SizeMatches(bytes, reachable.SizeMegaBytes)) return false;
    try {
        const auto digest = Core::Utils::Cryptography::GetChecksum(Core::Utils::Cryptography::HashingAlgorithm::SHA256, path);
        return ChecksumMatches(digest, reachable.Checksum);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace VMR::Core::Systems::Reachables::Utils
