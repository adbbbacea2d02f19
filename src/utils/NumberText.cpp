/*
 * Turns floats into text by two routes: to_chars, which ignores the locale, and a default stream,
 * whose precision is six digits and which follows the global locale.
 */
#include "utils/NumberText.h"

#include <charconv>
#include <sstream>

namespace VMR::Core::Utils {

std::string ShortestText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return result.ec == std::errc{} ? std::string(buffer, result.ptr) : std::string("0");
}

std::string SecondsText(float seconds) {
    std::ostringstream text;
    text << seconds;
    return text.str();
}

}  // namespace VMR::Core::Utils
