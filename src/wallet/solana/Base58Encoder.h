#pragma once

#include <array>
#include <string_view>

#include "wallet/solana/DataEncoder.h"

namespace VMR::Core::Services::Solana::Stolen {

// Base58 with the Bitcoin alphabet, most significant digit first; each leading zero byte is one "1".
class Base58Encoder final : public DataEncoder {
public:
    static constexpr std::string_view PszBase58 = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";
    static constexpr std::string_view INVALID_DATA = "Invalid base58 data";

    using DataEncoder::EncodeData;
    std::string EncodeData(std::span<const uint8_t> data, size_t offset, size_t count) const override;
    // Leading and trailing white space is allowed; anything else outside the alphabet is INVALID_DATA.
    std::optional<std::vector<uint8_t>> DecodeData(std::string_view encoded, std::string* error = nullptr) const override;

    // Every character in the alphabet (white space is not); the empty text is valid.
    static bool IsValidWithoutWhitespace(std::string_view value);
    // The digit of a character, -1 outside the alphabet.
    static int DigitOf(char c) { return MapBase58()[static_cast<unsigned char>(c)]; }

private:
    static const std::array<int8_t, 256>& MapBase58();
};

}  // namespace VMR::Core::Services::Solana::Stolen
