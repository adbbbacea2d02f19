#include "wallet/solana/Base58Encoder.h"

namespace VMR::Core::Services::Solana::Stolen {

const std::array<int8_t, 256>& Base58Encoder::MapBase58() {
    static const std::array<int8_t, 256> map = [] {
        std::array<int8_t, 256> table{};
        table.fill(-1);
        for (size_t i = 0; i < PszBase58.size(); ++i) table[static_cast<unsigned char>(PszBase58[i])] = static_cast<int8_t>(i);
        return table;
    }();
    return map;
}

std::string Base58Encoder::EncodeData(std::span<const uint8_t> data, size_t offset, size_t count) const {
    if (count > data.size()) count = data.size();
    size_t zeros = 0;
    while (offset < count && data[offset] == 0) {
        ++offset;
        ++zeros;
    }
    // log(256) / log(58) is below 1.38, so this many digits always hold the number.
    const size_t size = (count - offset) * 138 / 100 + 1;
    std::vector<uint8_t> b58(size, 0);
    size_t length = 0;
    for (; offset < count; ++offset) {
        int carry = data[offset];
        size_t i = 0;
        for (size_t it = size; (carry != 0 || i < length) && it > 0; --it, ++i) {
            carry += 256 * b58[it - 1];
            b58[it - 1] = static_cast<uint8_t>(carry % 58);
            carry /= 58;
        }
        length = i;
    }
    size_t it = size - length;
    while (it < size && b58[it] == 0) ++it;
    std::string text(zeros, '1');
    text.reserve(zeros + (size - it));
    for (; it < size; ++it) text += PszBase58[b58[it]];
    return text;
}

std::optional<std::vector<uint8_t>> Base58Encoder::DecodeData(std::string_view encoded, std::string* error) const {
    auto fail = [error]() -> std::optional<std::vector<uint8_t>> {
        if (error) *error = INVALID_DATA;
        return std::nullopt;
    };
    size_t at = 0;
    while (at < encoded.size() && IsSpace(encoded[at])) ++at;
    size_t zeros = 0;
    while (at < encoded.size() && encoded[at] == '1') {
        ++zeros;
        ++at;
    }
    // log(58) / log(256) is below 0.733.
    const size_t size = (encoded.size() - at) * 733 / 1000 + 1;
    std::vector<uint8_t> b256(size, 0);
    size_t length = 0;
    while (at < encoded.size() && !IsSpace(encoded[at])) {
        int carry = DigitOf(encoded[at]);
        if (carry < 0) return fail();
        size_t i = 0;
        for (size_t it = size; (carry != 0 || i < length) && it > 0; --it, ++i) {
            carry += 58 * b256[it - 1];
            b256[it - 1] = static_cast<uint8_t>(carry % 256);
            carry /= 256;
        }
        length = i;
        ++at;
    }
    while (at < encoded.size() && IsSpace(encoded[at])) ++at;
    if (at != encoded.size()) return fail();
    size_t it = size - length;
    while (it < size && b256[it] == 0) ++it;
    std::vector<uint8_t> bytes(zeros, 0);
    bytes.insert(bytes.end(), b256.begin() + static_cast<std::ptrdiff_t>(it), b256.end());
    return bytes;
}

bool Base58Encoder::IsValidWithoutWhitespace(std::string_view value) {
    for (const char c : value)
        if (DigitOf(c) < 0) return false;
    return true;
}

}  // namespace VMR::Core::Services::Solana::Stolen
