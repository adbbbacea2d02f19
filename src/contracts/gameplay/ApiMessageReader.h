#pragma once

#include <optional>
#include <string_view>

#include "contracts/gameplay/records/ApiMessage.h"

namespace VMR::DTO::TcgGameplay {

// Turns one text of the API socket into an ApiMessage. Unlike the GraphQL answers, this socket's rule is
// strict: a member name that differs only in letter case still matches, but any value that cannot be
// converted (an event that is not a member of ApiEvents, a string where a number belongs) fails the
// whole message, which is logged and dropped.
class ApiMessageReader {
public:
    static constexpr std::string_view LOG = "ApiSocket";
    // The only text the client sends on the API socket.
    static constexpr std::string_view PingText = "{\"action\": \"ping\"}";

    // Empty when the text is blank (silently), the JSON literal null, or fails to convert (both logged).
    static std::optional<ApiMessage> Read(std::string_view text);
};

}  // namespace VMR::DTO::TcgGameplay
