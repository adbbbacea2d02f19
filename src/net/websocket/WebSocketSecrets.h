#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "utils/json/Json.h"

namespace VMR::Core::Systems::Network::WebSocket {

// The game socket's message key of each environment. The keys are agreed with the game server and never
// part of the source: they are read at start from "websocket-secrets.json" in the environment's data
// folder (members "dev1" ... "live"), which the deployment provides and the stand-in writes for
// development runs. The values are never logged.
class WebSocketSecrets {
public:
    static constexpr std::string_view LOG = "WebSocketSecrets";
    static constexpr std::string_view FILENAME = "websocket-secrets.json";

    WebSocketSecrets() = default;
    WebSocketSecrets(std::string dev1, std::string dev2, std::string dev3, std::string dev4, std::string testing,
                     std::string community, std::string live)
        : _dev1(std::move(dev1)),
          _dev2(std::move(dev2)),
          _dev3(std::move(dev3)),
          _dev4(std::move(dev4)),
          _testing(std::move(testing)),
          _community(std::move(community)),
          _live(std::move(live)) {}

    // The keys and IV values of <persistent>/<environment>/websocket-secrets.json. A missing file gives no
    // keys (one warning: enciphered game messages will then read as empty), as do missing IV values (one
    // warning); an unreadable or invalid file too, with an error line naming the file. A file readable by
    // others is narrowed to its owner first (one warning).
    static WebSocketSecrets Load(const std::string& persistentDataFolder, std::string_view environment);
    // The keys in a JSON text as above; false (and no keys) when it is not such an object.
    static bool TryParse(std::string_view text, WebSocketSecrets& secrets);

    // The IV derivation's values, kept with the keys: the offset and the counted letter.
    struct IvSettings {
        int Offset = 0;
        char CountedLetter = '\0';
    };
    // Absent when the file lacks either value or holds an unusable one (a negative offset, not one letter).
    std::optional<IvSettings> Iv() const;

    // The key of the environment the client was built for; the empty text when it has none, or when the
    // IV values are missing (the messages could not be read either way).
    std::string Key() const;
    // The key of a named environment ("dev1" ... "live"); the empty text for any other name.
    std::string KeyFor(std::string_view environment) const;

    static const Utils::Json::RecordTable<WebSocketSecrets>& JsonTable();

private:
    std::string _dev1;
    std::string _dev2;
    std::string _dev3;
    std::string _dev4;
    std::string _testing;
    std::string _community;
    std::string _live;
    std::optional<int> _ivOffset;
    std::string _ivCountedLetter;
};

}  // namespace VMR::Core::Systems::Network::WebSocket
