/*
 * Turns the text of a session cookie into the instant it expires: the date text is cut out first,
 * then read as an HTTP cookie date and, failing that, as ISO 8601. The work is done on views, so
 * what FindExpires returns points into the caller's text and is valid only as long as that text.
 * Input that does not fit ends as an empty optional at the step that refuses it.
 */
#include "shell/persistance/SessionCookie.h"

#include <array>
#include <chrono>
#include <cstddef>

namespace VMR::Core::Services::Persistance {

namespace {

// These character tests cover ASCII only and do not depend on the locale; unlike std::isspace they
// also accept a negative char.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The cookie date's pieces, in the order they come.
class Reader {
public:
    explicit Reader(std::string_view text) : _text(text) {}
    // Finding no separator is fine too, so "21Oct2026" splits into the same pieces as
    // "21-Oct-2026".
    void SkipSeparators() {
        while (_at < _text.size() && (IsSpace(_text[_at]) || _text[_at] == '-' || _text[_at] == ',')) ++_at;
    }
    // Empty, with the position unchanged, when the next character is not a letter; that is how
    // optional words are detected.
    std::string_view Word() {
        const size_t start = _at;
        while (_at < _text.size() && IsLetter(_text[_at])) ++_at;
        return _text.substr(start, _at - start);
    }
    // Up to maxDigits digits; false when there is none.
    bool Number(size_t maxDigits, int& value, size_t& digits) {
        value = 0;
        digits = 0;
        while (_at < _text.size() && IsDigit(_text[_at]) && digits < maxDigits) {
            value = value * 10 + (_text[_at] - '0');
            ++_at;
            ++digits;
        }
        // A digit left over after the limit makes the number fail: with maxDigits 2, "211" reads
        // 21, sees the last 1 and returns false.
        return digits > 0 && (_at >= _text.size() || !IsDigit(_text[_at]));
    }
    bool Expect(char c) {
        if (_at < _text.size() && _text[_at] == c) {
            ++_at;
            return true;
        }
        return false;
    }
    bool AtEnd() const { return _at >= _text.size(); }

private:
    std::string_view _text;
    size_t _at = 0;
};

constexpr std::array<std::string_view, 12> MONTHS = {"jan", "feb", "mar", "apr", "may", "jun",
                                                     "jul", "aug", "sep", "oct", "nov", "dec"};

std::optional<Utils::DateTime> ParseHttpDate(std::string_view text) {
    using namespace std::chrono;
    Reader reader(text);
    reader.SkipSeparators();
    // An optional week day: its name is not checked against the date, as browsers do.
    std::string_view word = reader.Word();
    if (!word.empty()) reader.SkipSeparators();
    int dayValue = 0, yearValue = 0, hour = 0, minute = 0, second = 0;
    size_t digits = 0;
    if (!reader.Number(2, dayValue, digits)) return std::nullopt;
    reader.SkipSeparators();
    word = reader.Word();
    int monthValue = 0;
    for (size_t i = 0; i < MONTHS.size(); ++i) {
        // The first three letters decide, so "Oct" and "October" both match index 9 and give month
        // 10. Nine is the length of "September", the longest name.
        if (word.size() >= 3 && word.size() <= 9 && EqualsIgnoreCase(word.substr(0, 3), MONTHS[i])) {
            monthValue = static_cast<int>(i) + 1;
            break;
        }
    }
    if (monthValue == 0) return std::nullopt;
    reader.SkipSeparators();
    // The digit count matters here, not just the value: a three-digit year is refused.
    if (!reader.Number(4, yearValue, digits) || (digits != 2 && digits != 4)) return std::nullopt;
    // Two-digit years pivot at 70: 26 becomes 2026 and 69 becomes 2069, while 70 becomes 1970 and
    // 94 becomes 1994.
    if (digits == 2) yearValue += yearValue < 70 ? 2000 : 1900;
    // Cookie dates before 1601 are invalid; year 0 also could not be written back as a date.
    if (yearValue < 1601) return std::nullopt;
    reader.SkipSeparators();
    // Each part may have one or two digits, so "7:28:00" is read as well.
    if (!reader.Number(2, hour, digits) || !reader.Expect(':') || !reader.Number(2, minute, digits) ||
        !reader.Expect(':') || !reader.Number(2, second, digits))
        return std::nullopt;
    reader.SkipSeparators();
    word = reader.Word();
    // The result is taken as UTC, so another zone name is refused; a missing one is accepted.
    if (!word.empty() && !EqualsIgnoreCase(word, "GMT") && !EqualsIgnoreCase(word, "UTC")) return std::nullopt;
    reader.SkipSeparators();
    if (!reader.AtEnd()) return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    const year_month_day date{year{yearValue}, month{static_cast<unsigned>(monthValue)},
                              day{static_cast<unsigned>(dayValue)}};
    // Has to come before the conversion, because sys_days would carry 31 April over to 1 May
    // instead of refusing it.
    if (!date.ok()) return std::nullopt;
    const auto point = sys_days{date} + hours{hour} + minutes{minute} + seconds{second};
    return time_point_cast<Utils::Ticks>(point);
}

}  // namespace

std::optional<std::string_view> SessionCookie::FindExpires(std::string_view cookie) {
    while (true) {
        const size_t end = cookie.find(';');
        // On the last part end is npos, and substr then takes all that is left.
        const std::string_view part = Trim(cookie.substr(0, end));
        // The prefix is compared with exact case, unlike the month and zone names.
        if (part.size() >= EXPIRES_PREFIX.size() && part.substr(0, EXPIRES_PREFIX.size()) == EXPIRES_PREFIX) {
            const std::string_view date = Trim(part.substr(EXPIRES_PREFIX.size()));
            if (date.empty()) return std::nullopt;
            return date;
        }
        if (end == std::string_view::npos) return std::nullopt;
        cookie.remove_prefix(end + 1);
    }
}

std::optional<Utils::DateTime> SessionCookie::ParseDate(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    // The order does no harm to ISO texts: for "2026-10-21" the two-digit day reads 20, meets
    // another digit and fails, so the text falls through to the ISO parser.
    if (auto parsed = ParseHttpDate(text)) return parsed;
    Utils::DateTime iso{};
    if (Utils::DateTimeFormat::TryParseIso8601(text, iso)) return iso;
    return std::nullopt;
}

std::optional<Utils::DateTime> SessionCookie::ExpirationOf(std::string_view cookie) {
    const auto expires = FindExpires(cookie);
    if (!expires) return std::nullopt;
    return ParseDate(*expires);
}

}  // namespace VMR::Core::Services::Persistance
