#pragma once

#include <string>

#include <unicode/unistr.h>

namespace VMR::Core::Utils {

// For the .cpp files that already speak ICU: a UTF-16 text back to UTF-8.
inline std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace VMR::Core::Utils
