/*
 * Does decimal arithmetic on token amounts with 64-bit integers alone, so no floating-point
 * rounding creeps in. The factories and Parse produce a Units and Scale pair with Scale at most
 * 19, and formatting and comparison rely on that bound when they raise 10 to it.
 */
#include "wallet/TokenAmount.h"

#include <charconv>

namespace VMR::Core::Services::Blockchain {

namespace TokenAmountDetail {

// The exponent must not exceed 19: 10^19 still fits in 64 bits, 10^20 wraps.
constexpr uint64_t Pow10(uint8_t exponent) {
    uint64_t value = 1;
    for (uint8_t i = 0; i < exponent; ++i) value *= 10;
    return value;
}

}  // namespace TokenAmountDetail

using TokenAmountDetail::Pow10;

TokenAmount TokenAmount::FromRaw(uint64_t raw, uint8_t decimals) {
    if (decimals > MaxScale) return {};
    return {raw, decimals};
}

TokenAmount TokenAmount::TruncatedToCents(uint64_t raw, uint8_t decimals) {
    if (decimals <= 2) return {raw, decimals};
    if (decimals - 2 > MaxScale) return {};
    // With 6 decimals, 1234567 / 10^4 gives 123 at scale 2, which is 1.23.
    return {raw / Pow10(static_cast<uint8_t>(decimals - 2)), 2};
}

std::optional<TokenAmount> TokenAmount::Parse(std::string_view text) {
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // Digits are required on both sides of a point, so ".5" and "5." are refused.
    if (whole.empty() || (point != std::string_view::npos && fraction.empty()) || fraction.size() > MaxScale) return std::nullopt;
    std::string digits(whole);
    digits += fraction;
    // Also catches a second point, which ends up inside the fraction: "1.2.3" leaves "2.3".
    for (const char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    uint64_t units = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), units);
    if (result.ec != std::errc{} || result.ptr != digits.data() + digits.size()) return std::nullopt;
    // "25.5" becomes the digits "255" with one fraction digit, hence 255 units at scale 1.
    return TokenAmount{units, static_cast<uint8_t>(fraction.size())};
}

std::string TokenAmount::ToString() const {
    std::string digits = std::to_string(Units);
    if (Scale == 0) return digits;
    // Pads so that a digit remains before the point: 5 units at scale 2 become "005", then "0.05".
    if (digits.size() <= Scale) digits.insert(0, Scale + 1 - digits.size(), '0');
    std::string text = digits.substr(0, digits.size() - Scale) + "." + digits.substr(digits.size() - Scale);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::strong_ordering TokenAmount::operator<=>(const TokenAmount& other) const {
    // Whole parts first, then the remainders brought to the larger scale: each stays below 10^19.
    const uint64_t wholeA = Units / Pow10(Scale);
    const uint64_t wholeB = other.Units / Pow10(other.Scale);
    if (wholeA != wholeB) return wholeA <=> wholeB;
    const uint8_t scale = Scale > other.Scale ? Scale : other.Scale;
    // For 1.5 against 1.25 the wholes are equal and the rests become 5 * 10 = 50 and 25, so 1.5 is
    // larger. Likewise 2.5 equals 2.50.
    const uint64_t restA = (Units % Pow10(Scale)) * Pow10(static_cast<uint8_t>(scale - Scale));
    const uint64_t restB = (other.Units % Pow10(other.Scale)) * Pow10(static_cast<uint8_t>(scale - other.Scale));
    return restA <=> restB;
}

}  // namespace VMR::Core::Services::Blockchain
