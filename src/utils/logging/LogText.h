#pragma once

#include <charconv>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/TypeName.h"

namespace VMR::Core::Utils::Logging {

// The text form of an object in a log line: text as is, numbers in their shortest form, a ToString()
// or stream output where the type has one, an empty pointer or optional as the empty text, and the type's
// name otherwise.
template <class T>
std::string LogText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
        char buffer[40];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    } else if constexpr (requires { value.ToString(); }) {
        return std::string(value.ToString());
    } else if constexpr (std::is_pointer_v<T> || requires { value.get(); *value; } ||
                         requires { value.has_value(); *value; }) {
        if (!value) return {};
        return LogText(*value);
    } else if constexpr (requires(std::ostream& stream) { stream << value; }) {
        std::ostringstream stream;
        stream << value;
        return stream.str();
    } else {
        return std::string(Platform::TypeName<T>());
    }
}

}  // namespace VMR::Core::Utils::Logging
