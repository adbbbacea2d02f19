#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VMR::Core::Services::Blockchain {

// An exact decimal amount of tokens: Units / 10^Scale. Scales stay within what 64 bits can raise 10 to,
// so no operation overflows; a token whose decimals go beyond that reads as 0 display units.
struct TokenAmount {
    static constexpr uint8_t MaxScale = 19;

    uint64_t Units = 0;
    uint8_t Scale = 0;

    // raw / 10^decimals, not rounded; 0 when 10^decimals does not fit 64 bits.
    static TokenAmount FromRaw(uint64_t raw, uint8_t decimals);
    // floor(raw / 10^(decimals - 2)) / 100: the balance truncated to two places (exact below 2 decimals);
    // 0 when 10^(decimals - 2) does not fit 64 bits.
    static TokenAmount TruncatedToCents(uint64_t raw, uint8_t decimals);
    // A plain decimal text ("25", "25.5", "0.000000999"); absent for anything else or one too precise or
    // too large to hold.
    static std::optional<TokenAmount> Parse(std::string_view text);

    // "1.23", "25.5", "0": no exponent, no trailing zeros.
    std::string ToString() const;

    std::strong_ordering operator<=>(const TokenAmount& other) const;
    bool operator==(const TokenAmount& other) const { return (*this <=> other) == std::strong_ordering::equal; }
};

}  // namespace VMR::Core::Services::Blockchain
