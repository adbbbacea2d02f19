#pragma once

#include <optional>
#include <string>

namespace VMR::Core::Utils::Extensions {

class BooleanExtensions {
public:
    // "success" or "failure", for log lines.
    static std::string AsStatus(bool value) { return value ? "success" : "failure"; }
    // "True" or "False", as the video log lines print flags.
    static const char* AsTrueFalse(bool value) { return value ? "True" : "False"; }
    // An absent value stays absent whatever the other operand is.
    static std::optional<bool> And(std::optional<bool> value, bool other) {
        if (!value) return std::nullopt;
        return *value && other;
    }
    static std::optional<bool> Or(std::optional<bool> value, bool other) {
        if (!value) return std::nullopt;
        return *value || other;
    }
};

}  // namespace VMR::Core::Utils::Extensions
