#pragma once

#include <string>
#include <string_view>

namespace VMR::Core::Systems::Network {

// Header names and values shared by the GraphQL clients, the plain HTTP client and the sockets.
struct NetworkUtils {
    static constexpr std::string_view HEADER_ACCESS_TOKEN_NAME = "Authorization";
    static constexpr std::string_view HEADER_ACCESS_TOKEN_FORMAT = "Bearer {0}";
    static constexpr std::string_view HEADER_WS_ACCESS_TOKEN_NAME = "x-authorization";
    static constexpr std::string_view HEADER_USER_AGENT = "User-Agent";
    static constexpr std::string_view HEADER_USER_AGENT_VALUE = "VmrClient/1";
    static constexpr std::string_view HEADER_COOKIE_UP = "cookie";
    static constexpr std::string_view HEADER_COOKIE_DOWN = "set-cookie";

    // "Bearer {0}" filled with the token.
    static std::string BearerValue(std::string_view token) {
        constexpr std::string_view prefix = HEADER_ACCESS_TOKEN_FORMAT.substr(0, HEADER_ACCESS_TOKEN_FORMAT.find("{0}"));
        std::string value(prefix);
        value.append(token);
        return value;
    }
};

}  // namespace VMR::Core::Systems::Network
