#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace VMR::Core::Services::Solana::Stolen {

// A text form of bytes. Decoding returns absent, with the reason, instead of throwing.
class DataEncoder {
public:
    virtual ~DataEncoder() = default;

    // `count` is the end position in `data`, not a length.
    virtual std::string EncodeData(std::span<const uint8_t> data, size_t offset, size_t count) const = 0;
    virtual std::optional<std::vector<uint8_t>> DecodeData(std::string_view encoded, std::string* error = nullptr) const = 0;

    std::string EncodeData(std::span<const uint8_t> data) const { return EncodeData(data, 0, data.size()); }

    static bool IsSpace(char c) { return c == ' ' || (c >= 9 && c <= 13); }
};

}  // namespace VMR::Core::Services::Solana::Stolen
