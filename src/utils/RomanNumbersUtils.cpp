/*
 * Builds the numeral greedily from a table that must stay in descending order, with the
 * subtractive pairs as entries of their own.
 */
#include "utils/RomanNumbersUtils.h"

#include <utility>

namespace VMR::Core::Utils {

std::string RomanNumbersUtils::ToRoman(int number) {
    if (number < 1 || number > 3999) return {};
    static constexpr std::pair<int, const char*> steps[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"},
    };
    std::string out;
    // 1994 takes M, CM, XC and IV in turn, leaving 994, 94, 4 and 0, and gives "MCMXCIV".
    for (const auto& [value, numeral] : steps)
        for (; number >= value; number -= value) out += numeral;
    return out;
}

}  // namespace VMR::Core::Utils
