#pragma once

#include <string>

namespace VMR::Core::Utils {

// The shortest text that reads back as the same float ("1920", "0.5"), independent of the locale.
std::string ShortestText(float value);

// A duration in seconds as the log lines print it: six significant digits.
std::string SecondsText(float seconds);

// A flag as the log lines print it.
inline const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace VMR::Core::Utils
