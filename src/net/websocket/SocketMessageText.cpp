/*
 * Prepares received bytes for the JSON code and tells by the outer characters whether a text looks
 * like JSON.
 */
#include "net/websocket/SocketMessageText.h"

#include "platform/ui/Utf8.h"
#include "utils/JSON.h"

namespace VMR::Core::Systems::Network::WebSocket {

std::string SocketMessageText::Decode(std::string_view bytes) {
    // Most messages are plain ASCII JSON: keep them as they are.
    bool ascii = true;
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) return std::string(bytes);
    std::string text;
    text.reserve(bytes.size());
    // Next advances index itself, so the loop header has no step.
    for (size_t index = 0; index < bytes.size();) Platform::Utf8::Append(text, Platform::Utf8::Next(bytes, index));
    return text;
}

bool SocketMessageText::IsJsonShaped(std::string_view text) {
    // front and back need a non-empty view. Nothing is trimmed or parsed: "{x}" passes, while "{}
    // " with its trailing blank does not.
    if (text.empty()) return false;
    return (text.front() == '{' && text.back() == '}') || (text.front() == '[' && text.back() == ']');
}

bool SocketMessageText::IsBlank(std::string_view text) { return Utils::JSON::IsBlank(text); }

}  // namespace VMR::Core::Systems::Network::WebSocket
