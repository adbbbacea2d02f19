#include "wallet/solana/Base58Encoder.h"

#include <cstdint>
#include <vector>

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

namespace {

// Five base-58 digits at a time: 58^5 is below 2^30, so a limb times 2^32 plus a carry fits 64 bits, and
// the number is carried in a fifth of the steps one digit at a time would take.
constexpr uint64_t DIGITS_PER_LIMB = 5;
constexpr uint64_t LIMB = 58ull * 58 * 58 * 58 * 58;

}  // namespace

std::string Base58Encoder::EncodeData(std::span<const uint8_t> data, size_t offset, size_t count) const {
    if (count > data.size()) count = data.size();
    if (offset > count) offset = count;
    size_t zeros = 0;
    while (offset < count && data[offset] == 0) {
        ++offset;
        ++zeros;
    }
    // The number in limbs of 58^5, least significant first, fed four bytes at a time (the first group
    // takes what is left over).
    std::vector<uint32_t> limbs;
    limbs.reserve((count - offset) * 138 / 100 / DIGITS_PER_LIMB + 2);
    size_t group = (count - offset) % 4;
    if (group == 0) group = 4;
    for (size_t at = offset; at < count; at += group, group = 4) {
        uint64_t carry = 0;
        for (size_t i = 0; i < group; ++i) carry = (carry << 8) | data[at + i];
        const unsigned shift = static_cast<unsigned>(8 * group);
        for (auto& limb : limbs) {
            const uint64_t value = (static_cast<uint64_t>(limb) << shift) + carry;
            limb = static_cast<uint32_t>(value % LIMB);
            carry = value / LIMB;
        }
        while (carry != 0) {
            limbs.push_back(static_cast<uint32_t>(carry % LIMB));
            carry /= LIMB;
        }
    }
    std::string text(zeros, '1');
    if (limbs.empty()) return text;
    char digits[DIGITS_PER_LIMB];
    auto spell = [&](uint32_t limb, bool whole) {
        size_t length = 0;
        do {
            digits[length++] = PszBase58[limb % 58];
            limb /= 58;
        } while (limb != 0 || (whole && length < DIGITS_PER_LIMB));
        while (length > 0) text += digits[--length];
    };
    text.reserve(zeros + limbs.size() * DIGITS_PER_LIMB);
    // No leading zero digits: the top limb is written as short as it is, the others in full.
    spell(limbs.back(), false);
    for (size_t i = limbs.size() - 1; i-- > 0;) spell(limbs[i], true);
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
    size_t end = at;
    while (end < encoded.size() && !IsSpace(encoded[end])) ++end;
    // The number in 32-bit limbs, least significant first, fed five digits at a time (the first group
    // takes what is left over).
    std::vector<uint32_t> limbs;
    limbs.reserve((end - at) * 733 / 1000 / 4 + 2);
    size_t group = (end - at) % DIGITS_PER_LIMB;
    if (group == 0) group = DIGITS_PER_LIMB;
    for (size_t from = at; from < end; from += group, group = DIGITS_PER_LIMB) {
        uint64_t carry = 0;
        uint64_t scale = 1;
        for (size_t i = 0; i < group; ++i) {
            const int digit = DigitOf(encoded[from + i]);
            if (digit < 0) return fail();
            carry = carry * 58 + static_cast<uint64_t>(digit);
            scale *= 58;
        }
        for (auto& limb : limbs) {
            const uint64_t value = static_cast<uint64_t>(limb) * scale + carry;
            limb = static_cast<uint32_t>(value);
            carry = value >> 32;
        }
        while (carry != 0) {
            limbs.push_back(static_cast<uint32_t>(carry));
            carry >>= 32;
        }
    }
    at = end;
    while (at < encoded.size() && IsSpace(encoded[at])) ++at;
    if (at != encoded.size()) return fail();
    std::vector<uint8_t> bytes(zeros, 0);
    bytes.reserve(zeros + limbs.size() * 4);
    bool leading = true;
    for (size_t i = limbs.size(); i-- > 0;) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            const auto byte = static_cast<uint8_t>(limbs[i] >> shift);
            // The number's own leading zero bytes are not written: only the leading "1"s stand for zeros.
            if (leading && byte == 0) continue;
            leading = false;
            bytes.push_back(byte);
        }
    }
    return bytes;
}

bool Base58Encoder::IsValidWithoutWhitespace(std::string_view value) {
    for (const char c : value)
        if (DigitOf(c) < 0) return false;
    return true;
}

}  // namespace VMR::Core::Services::Solana::Stolen
