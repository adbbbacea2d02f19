/*
 * Turns an integer text with 18 implied decimals into a double by placing the decimal point in the
 * text before parsing it.
 */
#include "utils/VmrTokenUtils.h"

#include <charconv>
#include <cmath>

#include "utils/logging/Log.h"

namespace VMR::Core::Utils {

namespace {
constexpr size_t PADDED_LENGTH = 30;
constexpr size_t KEPT_LENGTH = 22;
constexpr size_t INTEGER_DIGITS = 12;
}  // namespace

double VmrTokenUtils::ConvertTokenCountFromDeci18String(std::string_view deci18Count) {
    // This length check also keeps the padding subtraction below from wrapping around. An empty
    // text passes and yields 0 without an error line.
    bool valid = deci18Count.size() <= PADDED_LENGTH;
    for (const char c : deci18Count) valid = valid && c >= '0' && c <= '9';
    if (!valid) {
        Logging::Log::Error("Error when parsing token count", LOG);
        return 0.0;
    }
    // Zeros on the left fix the point's position: 15 followed by 17 zeros gains 11 zeros and reads
    // as 000000000001.5000000000, so 1.5.
    std::string padded(PADDED_LENGTH - deci18Count.size(), '0');
    padded += deci18Count;
    // The last 8 decimals are below any shown precision: 12 integer digits and 10 decimals remain.
    std::string number = padded.substr(0, INTEGER_DIGITS) + "." + padded.substr(INTEGER_DIGITS, KEPT_LENGTH - INTEGER_DIGITS);
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc{} || result.ptr != number.data() + number.size()) {
        Logging::Log::Error("Error when parsing token count", LOG);
        return 0.0;
    }
    return std::nearbyint(value * 10000.0) / 10000.0;
}

}  // namespace VMR::Core::Utils
