/*
 * Numbers are written and read with std::to_chars, std::from_chars and hand-written checks, so the
 * device's language does not affect them. The parsers trim the outer white space first, then check
 * the whole text against one form and answer false for text that does not fit. Dates are the
 * exception to the language rule: text that is not ISO 8601 is tried against the formats of ICU's
 * default locale.
 */
#include "systems/persistance/SettingText.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <system_error>
#include <utility>

namespace VMR::Core::Systems::Persistance {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Only the first text is folded, and only A to Z, so the second must already be in lower case.
bool EqualsIgnoreCase(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lower[i]) return false;
    }
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// sign? digits* ("." digits*)? with at least one digit, then (e|E sign? digits+)?
bool IsPlainDecimal(std::string_view text) {
    size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    size_t digits = 0;
    while (at < text.size() && IsDigit(text[at])) ++at, ++digits;
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && IsDigit(text[at])) ++at, ++digits;
    }
    // "", "-" and "." end here, while "5." and ".5" pass with one digit each.
    if (digits == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        size_t exponentDigits = 0;
        while (at < text.size() && IsDigit(text[at])) ++at, ++exponentDigits;
        // An exponent sign needs digits after it: "1e" and "1e+" are refused.
        if (exponentDigits == 0) return false;
    }
    // Anything left over fails the text: in "1.2.3" the scan stops at the second point, index 3 of
    // 5.
    return at == text.size();
}

}  // namespace

// The result is a view into the caller's text and is valid only as long as that text is. Text of
// nothing but white space gives an empty view.
std::string_view SettingText::Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool SettingText::IsBlank(std::string_view text) { return Trim(text).empty(); }

std::string SettingText::FromFloat(float value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc{}) return "0";
    return std::string(buffer, end);
}

std::string SettingText::FromDouble(double value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc{}) return "0";
    return std::string(buffer, end);
}

// The result is false both for the word "false" and for unreadable text; only the return value
// tells them apart.
bool SettingText::TryParseBool(std::string_view text, bool& result) {
    result = false;
    const auto word = Trim(text);
    if (EqualsIgnoreCase(word, "true")) {
        result = true;
        return true;
    }
    return EqualsIgnoreCase(word, "false");
}

bool SettingText::TryParseInt(std::string_view text, int32_t& result) {
    result = 0;
    auto number = Trim(text);
    if (number.empty()) return false;
    bool negative = false;
    // One sign is taken off; a second one, as in "+-5", fails the digit check below.
    if (number.front() == '+' || number.front() == '-') {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    if (number.empty()) return false;
    int64_t value = 0;
    for (const char c : number) {
        if (!IsDigit(c)) return false;
        value = value * 10 + (c - '0');
        // The limit is 2147483648, one above the largest int32, so that the digits of the smallest
        // value get through. Stopping here also keeps the 64-bit value from overflowing on a long
        // run of digits.
        if (value > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1) return false;
    }
    if (negative) value = -value;
    // The sign decides the edge case: "-2147483648" is accepted, "2147483648" is not.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return false;
    result = static_cast<int32_t>(value);
    return true;
}

bool SettingText::TryParseFloat(std::string_view text, float& result) {
    result = 0.0f;
    std::string number(Trim(text));
    // "1,5" becomes 1.5, but "1,234.5" becomes "1.234.5" and fails the form check.
    for (auto& c : number)
        if (c == ',') c = '.';
    // std::from_chars would also take "inf" and "nan"; this check keeps them out. It also ensures
    // that there is a first character to look at below.
    if (!IsPlainDecimal(number)) return false;
    const char* begin = number.data();
    // std::from_chars accepts a leading minus but no plus.
    if (*begin == '+') ++begin;
    float value = 0.0f;
    const auto [end, error] = std::from_chars(begin, number.data() + number.size(), value, std::chars_format::general);
    // A number too large for a float, such as "1e39", is reported as out of range, and the result
    // stays 0.
    if (error != std::errc{} || end != number.data() + number.size() || !std::isfinite(value)) return false;
    result = value;
    return true;
}

bool SettingText::TryParseDate(std::string_view text, Utils::DateTime& result) {
    const auto trimmed = Trim(text);
    if (trimmed.empty()) return false;
    if (Utils::DateTimeFormat::TryParseIso8601(trimmed, result)) return true;

    const auto unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(trimmed.data(), static_cast<int32_t>(trimmed.size())));
    // The order matters, because the first style that fits the whole text wins. Styles with a time
    // come before the date-only ones.
    const std::pair<icu::DateFormat::EStyle, icu::DateFormat::EStyle> styles[] = {
        {icu::DateFormat::kShort, icu::DateFormat::kMedium}, {icu::DateFormat::kShort, icu::DateFormat::kShort},
        {icu::DateFormat::kMedium, icu::DateFormat::kMedium}, {icu::DateFormat::kShort, icu::DateFormat::kNone},
        {icu::DateFormat::kMedium, icu::DateFormat::kNone},
    };
    for (const auto& [date, time] : styles) {
        std::unique_ptr<icu::DateFormat> format(
            time == icu::DateFormat::kNone ? icu::DateFormat::createDateInstance(date, icu::Locale::getDefault())
                                           : icu::DateFormat::createDateTimeInstance(date, time, icu::Locale::getDefault()));
        if (!format) continue;
        // Strict parsing refuses a day such as 30 February instead of rolling it into March.
        format->setLenient(false);
        icu::ParsePosition position(0);
        const UDate millis = format->parse(unicode, position);
        // ICU may stop early and still succeed, for example at the end of the date when a time
        // follows, so the position must have reached the end.
        if (position.getErrorIndex() >= 0 || position.getIndex() != unicode.length()) continue;
        // A year the culture's forms accept (five digits and more) may lie beyond what a date holds and
        // what its text can say: such a text reads as no date.
        using namespace std::chrono;
        // ICU counts in milliseconds and one millisecond is 10,000 ticks: 1,500 ms give 15,000,000
        // ticks.
        const double ticks = millis * 10'000.0;
        const auto lowest = static_cast<double>(Utils::DateTimeFormat::MinValue().time_since_epoch().count());
        const auto highest = static_cast<double>(Utils::DateTimeFormat::MaxValue().time_since_epoch().count());
        // The negated test also refuses NaN. It must come before the cast, since converting a
        // double outside the int64 range is undefined.
        if (!(ticks >= lowest && ticks <= highest)) continue;
        result = Utils::DateTime(Utils::Ticks(static_cast<int64_t>(ticks)));
        return true;
    }
    return false;
}

}  // namespace VMR::Core::Systems::Persistance
