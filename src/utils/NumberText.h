#pragma once

#include <charconv>
#include <sstream>
#include <string>

namespace VMR::Core::Utils {

// The shortest text that reads back as the same float ("1920", "0.5"), independent of the locale.
inline std::string ShortestText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return result.ec == std::errc{} ? std::string(buffer, result.ptr) : std::string("0");
}

// A duration in seconds as the log lines print it: six significant digits.
inline std::string SecondsText(float seconds) {
    std::ostringstream text;
    text << seconds;
    return text.str();
}

}  // namespace VMR::Core::Utils
