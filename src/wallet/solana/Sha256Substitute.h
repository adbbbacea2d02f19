#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace VMR::Core::Services::Solana::Substitute {

struct Sha256Substitute {
    using Digest = std::array<uint8_t, 32>;
    // OpenSSL's SHA-256 of the bytes.
    static Digest Hash(std::span<const uint8_t> bytes);
};

}  // namespace VMR::Core::Services::Solana::Substitute
