// The game socket's reception path: the assembled bytes of a message as UTF-8 text, deciphered unless it
// is shaped like JSON, then read as a game message. Malformed bytes, Base64 or cipher text end as a
// dropped message, never as a fault.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "contracts/ContractJson.h"
#include "contracts/game/GameMessageReader.h"
#include "net/websocket/SocketMessageText.h"
#include "net/websocket/WebSocketDecryptor.h"

namespace {

using namespace VMR::Core::Systems::Network::WebSocket;
using VMR::DTO::TcgGame::GameMessageReader;

// Stand-ins of the environment's key and the vector derived from a user's id.
const WebSocketDecryptor& Decryptor() {
    static const WebSocketDecryptor decryptor("0123456789abcdefghijklmnopqrstuv", "fedcba9876543210");
    return decryptor;
}

bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    VMR::Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto bytes = VMR::Fuzz::AsText(data, size);
    const std::string text = SocketMessageText::Decode(bytes);
    FUZZ_CHECK(IsValidUtf8(text), "decoded text is UTF-8");
    FUZZ_CHECK(SocketMessageText::Decode(text) == text, "decoding UTF-8 changes nothing");
    if (IsValidUtf8(bytes)) FUZZ_CHECK(text == bytes);
    if (SocketMessageText::IsBlank(text)) return 0;

    std::string plain = text;
    if (!SocketMessageText::IsJsonShaped(text)) {
        plain = Decryptor().Decrypt(text);
        // What the server enciphers deciphers to the same text (a leading byte-order mark is read as
        // one, not kept).
        const std::string cipher = Decryptor().Encrypt(text);
        const std::string_view bom = "\xEF\xBB\xBF";
        const std::string expected = text.starts_with(bom) ? text.substr(bom.size()) : text;
        FUZZ_CHECK(!cipher.empty() && Decryptor().Decrypt(cipher) == expected);
    }
    std::string error;
    if (const auto message = GameMessageReader::ReadMessage(plain, error)) {
        const auto again = GameMessageReader::ReadMessage(VMR::DTO::ContractJson::Write(*message), error);
        FUZZ_CHECK(again.has_value(), error);
    }
    return 0;
}
