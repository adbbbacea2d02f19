#pragma once

#include <string>

namespace VMR::Core::Utils {

class RomanNumbersUtils {
public:
    // The subtractive numeral of 1 to 3999; the empty text outside that range.
    static std::string ToRoman(int number);
};

}  // namespace VMR::Core::Utils
