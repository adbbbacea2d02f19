#pragma once

#include <string>
#include <string_view>

namespace VMR::Core::Systems::Network::WebSocket {

// The game socket's message cipher for one signed-in user: the environment's key and a vector derived
// from the user's id. Neither is ever logged.
class WebSocketDecryptor {
public:
    static constexpr std::string_view LOG = "WebSocketDecryptor";

    WebSocketDecryptor(std::string key, std::string iv);

    bool IsValid() const { return _isValid; }
    // The plain text of a Base64 cipher text; the empty text for anything that does not decipher.
    std::string Decrypt(std::string_view content) const;
    std::string Encrypt(std::string_view content) const;

private:
    std::string _key;
    std::string _iv;
    bool _isValid;
};

}  // namespace VMR::Core::Systems::Network::WebSocket
