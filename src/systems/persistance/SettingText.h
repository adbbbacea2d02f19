#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "utils/DateTime.h"
#include "utils/json/EnumTable.h"

namespace VMR::Core::Systems::Persistance {

// The texts settings are stored as. Writers give one form; readers accept what older files hold too.
class SettingText {
public:
    static std::string FromBool(bool value) { return value ? "True" : "False"; }
    static std::string FromInt(int32_t value) { return std::to_string(value); }
    // The shortest text that reads back as the same float, with "." as decimal separator.
    static std::string FromFloat(float value);
    static std::string FromDouble(double value);

    // "true" or "false" in any letter case, white space around allowed.
    static bool TryParseBool(std::string_view text, bool& result);
    // Decimal digits with one optional leading sign, white space around allowed; must fit in 32 bits.
    static bool TryParseInt(std::string_view text, int32_t& result);
    // "," counts as ".", then: optional sign, digits with one decimal point, optional exponent; no group
    // separators, white space around allowed; finite values only.
    static bool TryParseFloat(std::string_view text, float& result);

    // An enumeration value by its member name (its number when the value has no name).
    template <class E>
        requires Utils::Json::Detail::HasEnumTable<E>
    static std::string FromEnum(E value) {
        const auto name = Utils::Json::EnumToName(value);
        if (!name.empty()) return std::string(name);
        return std::to_string(static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value)));
    }
    // The exact member name (white space around ignored), or a decimal number taken as the value.
    template <class E>
        requires Utils::Json::Detail::HasEnumTable<E>
    static bool TryParseEnum(std::string_view text, E& result) {
        const auto word = Trim(text);
        if (word.empty()) return false;
        if (word.front() == '-' || word.front() == '+' || (word.front() >= '0' && word.front() <= '9')) {
            int32_t number = 0;
            if (!TryParseInt(word, number)) return false;
            using U = std::underlying_type_t<E>;
            if (!std::in_range<U>(number)) return false;
            result = static_cast<E>(static_cast<U>(number));
            return true;
        }
        for (const auto& entry : Utils::Json::Detail::EnumTableOf<E>.Names) {
            if (entry.Name == word) {
                result = entry.Value;
                return true;
            }
        }
        return false;
    }

    // ISO 8601 in UTC, the form every reader of the file understands whatever the device's language.
    static std::string FromDate(Utils::DateTime value) { return Utils::DateTimeFormat::ToIso8601(value); }
    // ISO 8601 first; then the device culture's date-and-time forms, which files written before held
    // (read in the device's time zone).
    static bool TryParseDate(std::string_view text, Utils::DateTime& result);

    static bool IsBlank(std::string_view text);
    static std::string_view Trim(std::string_view text);
};

}  // namespace VMR::Core::Systems::Persistance
