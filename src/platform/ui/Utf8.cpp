/*
 * Converts between UTF-8 bytes and code points. Decode calls Next until the text is used up, and
 * Encode calls Append for each code point. Next moves the index forward by at least one byte
 * whatever it reads, which is what makes Decode's loop end.
 */
#include "platform/ui/Utf8.h"

namespace VMR::Platform::Utf8 {

// The index must be below the text's size, as the lead byte is read unchecked. The euro sign, E2
// 82 AC, gives 2 from the lead, then 2 * 64 + 2 = 130, then 130 * 64 + 44 = 8364, which is U+20AC.
char32_t Next(std::string_view text, size_t& index) {
    const auto lead = static_cast<unsigned char>(text[index]);
    int extra = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        ++index;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        code = lead & 0x07;
    } else {
        // A stray continuation byte or a value that starts no sequence.
        ++index;
        return 0xFFFD;
    }
    // The sequence is cut off by the end of the text.
    if (index + static_cast<size_t>(extra) >= text.size()) {
        ++index;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[index + static_cast<size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            ++index;
            return 0xFFFD;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // An overlong form (a second spelling of "/" or of NUL), a surrogate or a value past U+10FFFF is no
    // character: taken as one, it would be written back as bytes that are not UTF-8, or as other text.
    constexpr char32_t least[] = {0, 0x80, 0x800, 0x10000};
    // C0 AF decodes to 0x2F, below the 0x80 a two-byte form must reach, so it is refused.
    if (code < least[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++index;
        return 0xFFFD;
    }
    index += static_cast<size_t>(extra) + 1;
    return code;
}

std::u32string Decode(std::string_view text) {
    std::u32string out;
    size_t index = 0;
    while (index < text.size()) out.push_back(Next(text, index));
    return out;
}

// Picks the shortest form: U+00E9 falls in the second range and becomes C3 A9.
void Append(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

std::string Encode(std::u32string_view text) {
    std::string out;
    for (char32_t code : text) Append(out, code);
    return out;
}

}  // namespace VMR::Platform::Utf8
