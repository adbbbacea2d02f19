#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace VMR::Core::Systems::Persistance {

// The texts settings are stored as. Writers give one form; readers accept what older files hold too.
class SettingText {
public:
    static std::string FromBool(bool value) { return value ? "True" : "False"; }
    static std::string FromInt(int32_t value) { return std::to_string(value); }
    // The shortest text that reads back as the same float, with "." as decimal separator.
    static std::string FromFloat(float value);

    // "true" or "false" in any letter case, white space around allowed.
    static bool TryParseBool(std::string_view text, bool& result);
    // Decimal digits with one optional leading sign, white space around allowed; must fit in 32 bits.
    static bool TryParseInt(std::string_view text, int32_t& result);
    // "," counts as ".", then: optional sign, digits with one decimal point, optional exponent; no group
    // separators, white space around allowed; finite values only.
    static bool TryParseFloat(std::string_view text, float& result);

    static bool IsBlank(std::string_view text);
    static std::string_view Trim(std::string_view text);
};

}  // namespace VMR::Core::Systems::Persistance
