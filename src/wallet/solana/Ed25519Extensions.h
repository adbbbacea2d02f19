#pragma once

#include <cstdint>
#include <span>

namespace VMR::Core::Services::Solana::Stolen {

// Whether 32 bytes are the compressed form of a point of the Ed25519 curve, which program-derived
// addresses must not be (no private key can sign for them).
struct Ed25519Extensions {
    // The bytes as a little-endian y with bit 255 cleared (the sign of x is not used, y is not reduced
    // below q); false for any length other than 32.
    static bool IsOnCurve(std::span<const uint8_t> key);
};

}  // namespace VMR::Core::Services::Solana::Stolen
