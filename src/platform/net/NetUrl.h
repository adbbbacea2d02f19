#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VMR::Platform {

// An absolute http(s) or ws(s) address, split for a connection.
struct NetUrl {
    std::string Scheme;  // lower case
    std::string Host;    // without brackets for IPv6
    uint16_t Port = 0;
    std::string Target;  // path and query, at least "/"
    bool Secure = false;
    bool HostIsAddress = false;
    bool Loopback = false;

    // The Host header value (brackets around IPv6, the port when not the scheme's default).
    std::string HostHeader() const;
    // Scheme, host and port: two addresses of one origin share credentials.
    std::string Origin() const;

    // Accepts http, https, ws and wss; the error text says what is wrong otherwise.
    static std::optional<NetUrl> Parse(std::string_view text, std::string& error, bool* unsupportedScheme = nullptr);
    // Resolves a redirect location (absolute or relative) against a base address.
    static std::optional<std::string> Resolve(std::string_view base, std::string_view location);
};

}  // namespace VMR::Platform
