#pragma once

#include <string>
#include <string_view>

namespace VMR::Core::Systems::Network::WebSocket {

// The text rules of received socket messages, apart from any connection.
class SocketMessageText {
public:
    // The assembled bytes of one message as UTF-8 text; malformed bytes become U+FFFD.
    static std::string Decode(std::string_view bytes);
    // Starts with "{" and ends with "}", or "[" and "]": such a text is never deciphered.
    static bool IsJsonShaped(std::string_view text);
    static bool IsBlank(std::string_view text);
};

}  // namespace VMR::Core::Systems::Network::WebSocket
