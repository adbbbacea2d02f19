/*
 * Wraps the shared cipher functions with one key and vector, and answers with the empty text when
 * either is blank.
 */
#include "net/websocket/WebSocketDecryptor.h"

#include "utils/Cryptography.h"
#include "utils/JSON.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Network::WebSocket {

// The validity test reads the members, as the parameters have been moved from by then.
WebSocketDecryptor::WebSocketDecryptor(std::string key, std::string iv)
    : _key(std::move(key)), _iv(std::move(iv)), _isValid(!Utils::JSON::IsBlank(_key) && !Utils::JSON::IsBlank(_iv)) {}

std::string WebSocketDecryptor::Decrypt(std::string_view content) const {
    if (!_isValid) {
        Utils::Logging::Log::Error("Trying to decrypt with an invalid decryptor!", LOG);
        return {};
    }
    // A failed decryption and an empty plain text look the same to the caller.
    return Utils::Cryptography::Decrypt(content, _key, _iv).value_or(std::string());
}

std::string WebSocketDecryptor::Encrypt(std::string_view content) const {
    if (!_isValid) {
        Utils::Logging::Log::Error("Trying to encrypt with an invalid decryptor!", LOG);
        return {};
    }
    return Utils::Cryptography::Encrypt(content, _key, _iv);
}

}  // namespace VMR::Core::Systems::Network::WebSocket
