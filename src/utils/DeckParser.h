#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace VMR::Core::Utils {

// Reads "card number:element" pairs out of an imported deck text.
class DeckParser {
public:
    DeckParser() = default;
    // Every "<10 digits>:<count>:<ELEMENT>" triple, left to right, as "<10 digits>:<ELEMENT>".
    static std::vector<std::string> ExtractIanElementPairs(std::string_view input);
};

}  // namespace VMR::Core::Utils
