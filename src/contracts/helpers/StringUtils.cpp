/*
 * Formats, cleans and checks text: times, quantities, prices, enum names, line endings, e-mail
 * addresses and card identifiers. The public functions lean on file-local helpers that convert to
 * ICU's UTF-16 for casing, decode UTF-8 where characters must be counted, and replace substrings.
 * Quantities are written with the shortest digits by ShortestFloat, after which FormatQuantity
 * puts in the culture's decimal separator; FormatUsd and FormatShortenQuantity build on it, and
 * FormatPrice falls back to it. The state that outlives a call is a per-thread cache of the last
 * separator and the password rules, compiled once.
 */
#include "contracts/helpers/StringUtils.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>

#include <boost/regex.hpp>

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/numfmt.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include "utils/IcuText.h"

namespace VMR::Core::Utils {

using DTO::TcgCommon::CardAdvancement;
using DTO::TcgCommon::CardGrade;
using DTO::TcgCommon::CardRarity;
using DTO::TcgCommon::LanguageCode;

// Rank 1 sits at index 0. ToRank takes its upper bound from the size of this list, so adding a
// numeral extends the accepted ranks.
const std::vector<std::string> StringUtils::ROMAN = {"I", "II", "III", "IV", "V"};

namespace {

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}


// Decodes UTF-8 into code points. A malformed sequence makes U8_NEXT return a negative value and
// still advance, so it is kept as U+FFFD and counts as a character; non-empty text therefore gives
// at least one point.
std::vector<UChar32> CodePoints(std::string_view text) {
    std::vector<UChar32> points;
    // A code point takes at least one byte, so the byte count is an upper bound.
    points.reserve(text.size());
    int32_t index = 0;
    const auto length = static_cast<int32_t>(text.size());
    while (index < length) {
        UChar32 point = 0;
        U8_NEXT(text.data(), index, length, point);
        points.push_back(point < 0 ? 0xFFFD : point);
    }
    return points;
}

// Four bytes are the longest UTF-8 form. A value that has no encoding, such as a lone surrogate,
// sets the error flag and leaves the output unchanged.
void AppendCodePoint(std::string& out, UChar32 point) {
    char buffer[4];
    int32_t length = 0;
    UBool error = false;
    U8_APPEND(buffer, length, 4, point, error);
    if (!error) out.append(buffer, static_cast<size_t>(length));
}

// Replaces from left to right in one pass and doesn't search the text it has just inserted, so a
// replacement that contains the searched text can't loop. An empty search text would match
// everywhere without advancing, hence the early return.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // Most texts hold nothing to replace: they go back as they came, uncopied.
    if (from.empty() || text.find(from) == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (size_t found; (found = text.find(from, start)) != std::string::npos; start = found + from.size()) {
        out.append(text, start, found - start);
        out.append(to);
    }
    out.append(text, start, std::string::npos);
    return out;
}

std::string ShortestFloat(float number) {
    char buffer[64];
    const float magnitude = std::fabs(number);
    // Very large and very small numbers switch to an exponent, which also keeps the fixed form
    // short enough for the buffer. Zero, infinities and NaN stay on the fixed path.
    const bool scientific = number != 0.0f && std::isfinite(number) && (magnitude >= 1e15f || magnitude < 1e-5f);
    // Without a precision, to_chars writes the fewest digits that read back as the same float:
    // 0.1f gives "0.1" and not "0.100000001".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number,
                                      scientific ? std::chars_format::scientific : std::chars_format::fixed);
    // to_chars writes no terminating zero, so the end has to come from result.ptr.
    std::string text(buffer, result.ptr);
    if (scientific) {
        // "1.5e+20" is written "1.5E+20"; the exponent keeps at least two digits.
        const auto e = text.find('e');
        if (e != std::string::npos) text[e] = 'E';
    }
    return text;
}

std::string DecimalSeparator(const icu::Locale& culture) {
    // The symbols cost tens of thousands of instructions to build and a header formats its counters on every
    // change: the last culture's separator is kept, per thread, by the culture's full name.
    thread_local std::string lastCulture;
    thread_local std::string lastSeparator;
    thread_local bool known = false;
    if (known && lastCulture == culture.getName()) return lastSeparator;
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(culture, status);
    // The fallback point is cached below like a real separator, so a culture that fails isn't
    // tried again until another one has taken its place.
    std::string separator = U_FAILURE(status) ? "." : ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    lastCulture = culture.getName();
    lastSeparator = separator;
    known = true;
    return separator;
}

// The invariant casing of a text of ASCII alone moves its 26 letters from the one case, starting at `from`,
// to the other, and nothing else: keys and enum names, cased by the hundred at start, skip the conversions
// to UTF-16 and back. False, with nothing written, for any other text.
bool AsciiCased(std::string_view text, char from, std::string& out) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    out.assign(text.data(), text.size());
    // Upper-case and lower-case ASCII letters differ in the bit 0x20 alone, so one XOR serves both
    // directions: 'a' (0x61) becomes 'A' (0x41).
    for (char& c : out)
        if (c >= from && c < from + 26) c = static_cast<char>(c ^ 0x20);
    return true;
}

// Languages for which FormatShortenQuantity uses thresholds and units ten times larger.
bool IsAsianQuantityLanguage(LanguageCode code) {
    return code == LanguageCode::JA_JP || code == LanguageCode::KO_KR || code == LanguageCode::ZH_CN;
}

}  // namespace

// Empty text counts as blank. A malformed byte counts as visible, so damaged text is not blank.
bool StringUtils::IsBlank(std::string_view text) {
    // Stops at the first visible character: whole files are asked too.
    int32_t index = 0;
    const auto length = static_cast<int32_t>(text.size());
    while (index < length) {
        UChar32 point = 0;
        U8_NEXT(text.data(), index, length, point);
        if (point < 0 || !u_isUWhiteSpace(point)) return false;
    }
    return true;
}

std::string StringUtils::GetGradeString(std::optional<CardGrade> grade) {
    if (!grade) return "/";
    return std::string(Json::EnumToName(*grade));
}

std::string StringUtils::GetAdvancementShortened(CardAdvancement advancement) {
    switch (advancement) {
        case CardAdvancement::ALTERNATIVE: return std::string(RARITY_ALTERNATIVE);
        case CardAdvancement::COMBO: return std::string(RARITY_COMBO);
        case CardAdvancement::STANDARD: return std::string(RARITY_STANDARD);
        default: return {};
    }
}

std::string StringUtils::GetRarityShortened(CardRarity rarity) {
    switch (rarity) {
        case CardRarity::COMMON: return std::string(RARITY_COMMON);
        case CardRarity::DIVINE: return std::string(RARITY_DIVINE);
        case CardRarity::EXCLUSIVE: return std::string(RARITY_EXCLUSIVE);
        case CardRarity::MYTHIC: return std::string(RARITY_MYTHIC);
        case CardRarity::RARE: return std::string(RARITY_RARE);
        case CardRarity::SPECIAL_RARE: return std::string(RARITY_SPECIALRARE);
        case CardRarity::ULTRA_RARE: return std::string(RARITY_ULTRARARE);
        case CardRarity::UNCOMMON: return std::string(RARITY_UNCOMMON);
        case CardRarity::UNIQUE: return std::string(RARITY_UNIQUE);
        default: return {};
    }
}

std::string StringUtils::FormatTime(float seconds) {
    // The fraction is cut, not rounded, and minutes are not carried into hours: 3725.9 seconds
    // give "62:05".
    const auto total = static_cast<long long>(std::trunc(static_cast<double>(seconds)));
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", total / 60, total % 60);
    return buffer;
}

std::string StringUtils::FormatTimeShortened(std::chrono::milliseconds timespan, const icu::Locale&,
                                             const DurationShortenedSuffix& suffix) {
    using namespace std::chrono;
    // A countdown that has run past its end gives an empty text; one with less than a second left
    // still shows 0 with the second suffix.
    if (timespan < milliseconds::zero()) return {};
    // Days stay whole while the smaller units are reduced to what the next larger one leaves over.
    // For 93784 seconds that is 1 day, 26 % 24 = 2 hours, 3 minutes and 4 seconds, of which only
    // the days and hours are shown.
    const auto days = duration_cast<std::chrono::days>(timespan).count();
    const auto hours = duration_cast<std::chrono::hours>(timespan).count() % 24;
    const auto minutes = duration_cast<std::chrono::minutes>(timespan).count() % 60;
    const auto secs = duration_cast<std::chrono::seconds>(timespan).count() % 60;
    const auto two = [](long long first, const std::string& firstSuffix, long long second, const std::string& secondSuffix) {
        return std::to_string(first) + " " + firstSuffix + " " + std::to_string(second) + " " + secondSuffix;
    };
    if (days >= 1) return two(days, suffix.DaySuffix, hours, suffix.HourSuffix);
    if (hours >= 1) return two(hours, suffix.HourSuffix, minutes, suffix.MinuteSuffix);
    if (minutes >= 1) return two(minutes, suffix.MinuteSuffix, secs, suffix.SecondSuffix);
    return std::to_string(secs) + " " + suffix.SecondSuffix;
}

std::string StringUtils::AdjustLineEnding(std::string_view text) {
    if (IsBlank(text)) return std::string(text);
    constexpr std::string_view separator = "\n";
    // The two-character endings must go before the lone "\r"; otherwise "\r\n" would turn into two
    // line breaks.
    auto out = ReplaceAll(std::string(text), "\r\n", separator);
    out = ReplaceAll(std::move(out), "\n\r", separator);
    out = ReplaceAll(std::move(out), "\r", separator);
    return ReplaceAll(std::move(out), "\n", separator);
}

// Follows the rules of the default locale: under Turkish, "i" becomes a dotted capital. Keys and
// enum names need ToUpperInvariant, whose result doesn't depend on the user's settings.
std::string StringUtils::ToUpper(std::string_view text) {
    return ToUtf8(FromUtf8(text).toUpper(icu::Locale::getDefault()));
}

std::string StringUtils::ToLower(std::string_view text) {
    return ToUtf8(FromUtf8(text).toLower(icu::Locale::getDefault()));
}

std::string StringUtils::ToUpperInvariant(std::string_view text) {
    // Pure ASCII is finished here; other text takes the ICU path with the root locale, which gives
    // the same result on every machine.
    if (std::string out; AsciiCased(text, 'a', out)) return out;
    return ToUtf8(FromUtf8(text).toUpper(icu::Locale::getRoot()));
}

std::string StringUtils::ToLowerInvariant(std::string_view text) {
    if (std::string out; AsciiCased(text, 'A', out)) return out;
    return ToUtf8(FromUtf8(text).toLower(icu::Locale::getRoot()));
}

std::string StringUtils::ToFirstLetterUppercase(std::string_view text) {
    // This also guarantees at least one byte for U8_NEXT below.
    if (IsBlank(text)) return std::string(text);
    int32_t firstEnd = 0;
    UChar32 first = 0;
    U8_NEXT(text.data(), firstEnd, static_cast<int32_t>(text.size()), first);
    (void)first;
    // The head is measured in the source text, because its upper-case form can be longer: a
    // leading "ß" becomes "SS", and the tail must still start right after the original letter.
    const auto head = text.substr(0, static_cast<size_t>(firstEnd));
    return ToUpper(head) + std::string(text.substr(head.size()));
}

std::string StringUtils::ToUppercaseUnderscore(std::string_view text) {
    if (IsBlank(text)) return std::string(text);
    // For example, "fr-fr" becomes "FR_FR".
    return ReplaceAll(ToUpper(text), "-", "_");
}

std::string StringUtils::SanitizeBackslashes(std::string_view text) {
    return ReplaceAll(std::string(text), "\\", "/");
}

std::string StringUtils::SanitizeEnum(std::string_view text, bool useDash) {
    if (IsBlank(text)) return {};
    // "SPECIAL_RARE" becomes "special rare", or "special-rare" with useDash. The invariant casing
    // keeps the "I" from turning into a dotless "ı" under a Turkish default locale.
    return ReplaceAll(ToLowerInvariant(text), "_", useDash ? "-" : " ");
}

std::string StringUtils::SanitizeTurkish(std::string_view text) {
    if (IsBlank(text)) return {};
    auto out = ReplaceAll(std::string(text), "\u0131", "i");
    return ReplaceAll(std::move(out), "\u0130", "I");
}

std::string StringUtils::ToRank(int rank) {
    // The bounds are checked before the cast to size_t, so zero and negative ranks give "?"
    // instead of a huge index.
    if (rank >= 1 && rank <= static_cast<int>(ROMAN.size())) return ROMAN[static_cast<size_t>(rank - 1)];
    return "?";
}

bool StringUtils::IsValidEmail(std::string_view email) {
    if (IsBlank(email)) return false;
    // A bare address: one user part and one host, no display name, no blank in the host.
    const auto at = email.rfind('@');
    if (at == std::string_view::npos || at == 0 || at + 1 == email.size()) return false;
    const auto user = email.substr(0, at);
    const auto host = email.substr(at + 1);
    // The split was made at the last "@", so an earlier one ends up in the user part and is
    // refused here.
    if (user.find_first_of("@<>\"\r\n\t") != std::string_view::npos) return false;
    if (host.find_first_of(" \t\r\n<>\"()[],;:\\") != std::string_view::npos) return false;
    if (host.find('.') == std::string_view::npos) return false;
    // Walks the host label by label. An empty label, from a leading, trailing or doubled dot,
    // refuses the address; the final label is kept for the length check that follows.
    size_t start = 0;
    std::string_view last;
    while (true) {
        const auto dot = host.find('.', start);
        const auto part = host.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (part.empty()) return false;
        last = part;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    // The length is counted in code points, so a single non-ASCII letter, though several bytes
    // long, still counts as one and is refused.
    if (CodePoints(last).size() <= 1) return false;
    if (user.find(' ') != std::string_view::npos) return false;
    // The same walk over the user part: "a.b" passes, while ".a", "a." and "a..b" each have an
    // empty piece and fail.
    start = 0;
    while (true) {
        const auto dot = user.find('.', start);
        if ((dot == std::string_view::npos ? user.size() : dot) == start) return false;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return true;
}

bool StringUtils::IsIAN(std::string_view text) {
    if (IsBlank(text)) return false;
    // u_isdigit accepts the decimal digits of other scripts too, and those take several bytes, so
    // the length is compared in code points and not in bytes.
    const auto points = CodePoints(text);
    if (points.size() != static_cast<size_t>(IAN_LENGTH)) return false;
    for (const auto point : points)
        if (!u_isdigit(point)) return false;
    return true;
}

// The pieces point into the given text, so its storage must outlive them. Empty pieces are kept:
// "a,,b" gives three, and an empty text gives one empty piece. The separator must not be empty, or
// the search would never advance.
std::vector<std::string_view> StringUtils::SplitViews(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t found = text.find(separator); found != std::string_view::npos; found = text.find(separator, start)) {
        pieces.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// "a/b/c" split at '/' gives "c". Text without the separator comes back whole, and text that ends
// with it gives an empty string.
std::string StringUtils::LastOfSplit(std::string_view text, char separator) {
    if (IsBlank(text)) return std::string(text);
    const auto last = text.rfind(separator);
    return std::string(last == std::string_view::npos ? text : text.substr(last + 1));
}

int StringUtils::EntropyScore(std::string_view password) {
    // Wide regular expressions see one code point per character (wchar_t holds UTF-32 here).
    static_assert(sizeof(wchar_t) == 4);
    // Each rule that matches adds one point, so the score runs from 0 to 7. The length rules
    // overlap on purpose of the sum: "Abcdef12" earns three for its length, one for a digit and
    // one for mixed case, 5 in all.
    static const boost::wregex rules[] = {
        boost::wregex(L".{1,}"),
        boost::wregex(L".{4,}"),
        boost::wregex(L".{8,}"),
        boost::wregex(L".{10,}"),
        boost::wregex(L"\\d"),
        boost::wregex(L"[a-z].*?[A-Z]|[A-Z].*?[a-z]"),
        boost::wregex(L"[!@#$%^&*?_~-\u00A3() ]"),
    };
    std::wstring wide;
    for (const auto point : CodePoints(password)) wide.push_back(static_cast<wchar_t>(point));
    int score = 0;
    // With match_not_dot_newline the dot stops at a line break, so a length rule has to be met
    // within one line.
    for (const auto& rule : rules)
        if (boost::regex_search(wide, rule, boost::match_default | boost::match_not_dot_newline)) ++score;
    return score;
}

std::string StringUtils::WithDots(std::string_view text, int dotsCount) {
    if (dotsCount < 1) return std::string(text);
    const std::string dots(static_cast<size_t>(dotsCount), '.');
    // The leading dots have zero alpha: they take up the same width as the visible ones after the
    // text, so a centred label doesn't shift as the count changes.
    return "<color=#ffffff00>" + dots + "</color>" + std::string(text) + dots;
}

// Turns an enum name such as JA_JP into the tag "ja-JP". A name without an underscore gives an
// empty text, and whatever follows a second underscore is dropped. The casing is done on ASCII
// letters by hand, so the default locale has no influence.
std::string StringUtils::GetCultureInfoName(LanguageCode languageCode) {
    const auto name = Json::EnumToName(languageCode);
    const auto underscore = name.find('_');
    if (underscore == std::string_view::npos) return {};
    const auto language = name.substr(0, underscore);
    auto region = name.substr(underscore + 1);
    if (const auto more = region.find('_'); more != std::string_view::npos) region = region.substr(0, more);
    std::string out;
    for (const char c : language) out.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    out.push_back('-');
    for (const char c : region) out.push_back(static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c));
    return out;
}

// Writes no group separators: 1234.5 gives "1234,5" in a culture with a decimal comma.
std::string StringUtils::FormatQuantity(float number, const icu::Locale& culture) {
    std::string text = ShortestFloat(number);
    // A whole number has no point to replace.
    if (text.find('.') == std::string::npos) return text;
    return ReplaceAll(std::move(text), ".", DecimalSeparator(culture));
}

std::string StringUtils::FormatPrice(float number, const icu::Locale& culture) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createCurrencyInstance(culture, status));
    // If ICU can't supply a currency format, the price is shown as a plain number without a
    // symbol.
    if (U_FAILURE(status) || !format) return FormatQuantity(number, culture);
    icu::UnicodeString out;
    format->format(static_cast<double>(number), out);
    return ToUtf8(out);
}

std::string StringUtils::FormatUsd(float number, const icu::Locale& culture, std::string_view symbol) {
    // The symbol goes first only where the culture writes its currency symbol first with no blank.
    bool symbolFirst = false;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createCurrencyInstance(culture, status));
    if (U_SUCCESS(status)) {
        // The pattern can be read only from a DecimalFormat; with another kind of formatter the
        // symbol stays after the amount.
        if (const auto* decimal = dynamic_cast<const icu::DecimalFormat*>(format.get())) {
            icu::UnicodeString pattern;
            decimal->toPattern(pattern);
            // An ICU pattern may carry a separate negative form after ";", so only the part before
            // it is examined.
            const auto positive = ToUtf8(pattern.tempSubString(0, pattern.indexOf(u';') < 0 ? pattern.length() : pattern.indexOf(u';')));
            constexpr std::string_view currencySign = "\u00A4";
            // A pattern like "¤#,##0.00" puts the symbol first. With a blank or a sign between "¤"
            // and the first digit, or with "¤" at the end, it goes last.
            symbolFirst = positive.rfind(currencySign, 0) == 0 && positive.size() > currencySign.size() &&
                          (positive[currencySign.size()] == '#' || positive[currencySign.size()] == '0');
        }
    }
    // The currency pattern decides the place of the symbol and nothing else, so 4.5 is written
    // "4.5" and not "4.50".
    const auto amount = FormatQuantity(number, culture);
    return symbolFirst ? std::string(symbol) + amount : amount + std::string(symbol);
}

std::string StringUtils::FormatShortenQuantity(float number, const icu::Locale& culture, const QuantitySuffix& suffix) {
    const double value = number;
    const double magnitude = std::fabs(value);
    const bool asian = IsAsianQuantityLanguage(suffix.CurrentLanguageCode);
    // Moves the three thresholds up tenfold for the Asian languages, where shortening starts at
    // 10000 instead of 1000.
    const double step = asian ? 10.0 : 1.0;
    double divisor = 0.0;
    const std::string* unit = nullptr;
    if (magnitude < 1e3 * step) return FormatQuantity(number, culture);
    if (magnitude < 1e6 * step) {
        // The divisor is a tenth of the unit shown, which leaves room for one decimal. In the
        // Asian case the thousand suffix therefore stands for ten thousands: 25000 / 1000 = 25,
        // shown as 2.5.
        divisor = asian ? 1e3 : 1e2;
        unit = &suffix.ThousandSuffix;
    } else if (magnitude < 1e9 * step) {
        divisor = asian ? 1e6 : 1e5;
        unit = &suffix.MillionSuffix;
    } else {
        divisor = asian ? 1e9 : 1e8;
        unit = &suffix.BillionSuffix;
    }
    // Truncating instead of rounding keeps a value from reaching the next unit early: 999999 / 100
    // is cut to 9999 and shown as 999.9, not 1000. Negative values are cut towards zero as well.
    const double shortened = std::trunc(value / divisor) / 10.0;
    return FormatQuantity(static_cast<float>(shortened), culture) + *unit;
}

std::string StringUtils::FormatLobbyCode(std::string_view code) {
    if (IsBlank(code)) return std::string(code);
    const auto points = CodePoints(code);
    std::string out;
    // The first character is kept whatever it is; the loop lets only digits through after it. The
    // blank check above ensures that there is a first character.
    AppendCodePoint(out, points.front());
    size_t length = 1;
    size_t dashes = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        if (!u_isdigit(points[i])) continue;
        // length counts the dashes too, so the difference is the number of code characters written
        // so far. "123456" gets its dash when three are out, giving "123-456"; dashes in the input
        // are skipped, so a formatted code comes out unchanged.
        if ((length - dashes) % 3 == 0) {
            out.push_back('-');
            ++length;
            ++dashes;
        }
        AppendCodePoint(out, points[i]);
        ++length;
    }
    return out;
}

}  // namespace VMR::Core::Utils
