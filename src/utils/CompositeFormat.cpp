/*
 * Scans the format once from left to right, copying plain characters and replacing each item with
 * the value it names. The parsing helpers share one cursor by reference, and after a successful
 * read it stands on the first character not yet consumed. A malformed shape returns at once and
 * discards the text built so far.
 */
#include "utils/CompositeFormat.h"

#include <cstdlib>

namespace VMR::Core::Utils {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void SkipBlanks(std::string_view text, size_t& i) {
    while (i < text.size() && text[i] == ' ') ++i;
}

// Reads a decimal number below the limit; false when there is no digit or it is too large.
bool ReadNumber(std::string_view text, size_t& i, int limit, int& value) {
    if (i >= text.size() || !IsDigit(text[i])) return false;
    long long number = 0;
    while (i < text.size() && IsDigit(text[i])) {
        number = number * 10 + (text[i] - '0');
        // Tested after every digit, so the number stays below ten times the limit and a long run
        // of digits cannot overflow it.
        if (number >= limit) return false;
        ++i;
    }
    value = static_cast<int>(number);
    return true;
}

// Counts every byte except UTF-8 continuation bytes (binary 10xxxxxx), so a two-byte letter takes
// one column of the alignment.
size_t CodePointCount(std::string_view text) {
    size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

std::optional<std::string> CompositeFormat::Format(std::string_view format, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(format.size());
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        ++i;
        int index = 0;
        // Blanks are skipped after the index but not before it: "{0 }" is accepted and "{ 0}" is
        // refused.
        if (!ReadNumber(format, i, MAX_INDEX, index)) return std::nullopt;
        SkipBlanks(format, i);
        int alignment = 0;
        bool leftAligned = false;
        if (i < format.size() && format[i] == ',') {
            ++i;
            SkipBlanks(format, i);
            if (i < format.size() && format[i] == '-') {
                leftAligned = true;
                ++i;
            }
            if (!ReadNumber(format, i, MAX_ALIGNMENT, alignment)) return std::nullopt;
            SkipBlanks(format, i);
        }
        if (i < format.size() && format[i] == ':') {
            ++i;
            // The format part runs to the closing brace; "}}" inside it is a literal brace.
            while (true) {
                if (i >= format.size() || format[i] == '{') return std::nullopt;
                if (format[i] == '}') {
                    if (i + 1 < format.size() && format[i + 1] == '}') {
                        // In "{0:x}}}" the first two braces belong to the format part and the
                        // third closes the item.
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
        }
        // Catches a text that ends inside an item, as "{0", and a stray character, as in "{0x}".
        if (i >= format.size() || format[i] != '}') return std::nullopt;
        ++i;
        if (index >= static_cast<int>(values.size())) return std::nullopt;
        const std::string& value = values[static_cast<size_t>(index)];
        const size_t width = CodePointCount(value);
        // Compared before subtracting because the sizes are unsigned. Alignment 6 with "abc" gives
        // 3 blanks, and alignment 2 gives none.
        const size_t pad = static_cast<size_t>(alignment) > width ? static_cast<size_t>(alignment) - width : 0;
        // Tested before appending, so an oversized padding is never built.
        if (out.size() + pad + value.size() > MAX_LENGTH) return std::nullopt;
        if (!leftAligned) out.append(pad, ' ');
        out += value;
        if (leftAligned) out.append(pad, ' ');
    }
    return out;
}

}  // namespace VMR::Core::Utils
