#pragma once

#include <optional>
#include <string_view>

#include "utils/DateTime.h"

namespace VMR::Core::Services::Persistance {

// Reads what the device keeps of a session cookie. Plain functions of the text: any input, however
// malformed, gives an answer.
class SessionCookie {
public:
    static constexpr std::string_view EXPIRES_PREFIX = "Expires=";

    // The trimmed text after "Expires=" of the first ";"-separated part that starts with it once
    // trimmed; absent when no part does or the date is blank.
    static std::optional<std::string_view> FindExpires(std::string_view cookie);
    // A cookie date (always UTC): "Wed, 21 Oct 2026 07:28:00 GMT", the dashed "21-Oct-2026" and
    // two-digit-year forms, or ISO 8601. Absent when it does not parse.
    static std::optional<Utils::DateTime> ParseDate(std::string_view text);
    // Both steps: the instant the cookie expires.
    static std::optional<Utils::DateTime> ExpirationOf(std::string_view cookie);
};

}  // namespace VMR::Core::Services::Persistance
