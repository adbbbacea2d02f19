/*
 * Reads the per-environment message keys from a JSON file and hands out one of them. Load finds
 * the file, narrows its access and passes its text to TryParse, which fills the members. Key and
 * KeyFor then choose among those members without going back to the file, and Key first asks Iv
 * whether the IV values are usable.
 */
#include "net/websocket/WebSocketSecrets.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/secrets/SecretFiles.h"
#include "utils/JSON.h"
#include "utils/env/EnvUtils.h"
#include "utils/logging/Log.h"
#include "platform/io/FileBytes.h"

namespace VMR::Core::Systems::Network::WebSocket {

using Utils::Env::EnvUtils;
using Utils::Logging::Log;

const Utils::Json::RecordTable<WebSocketSecrets>& WebSocketSecrets::JsonTable() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. As a member function it may name the private fields.
    static const Utils::Json::RecordTable<WebSocketSecrets> table{Utils::Json::Rules::Helper, {
        Utils::Json::Field("_dev1", &WebSocketSecrets::_dev1, "dev1"),
        Utils::Json::Field("_dev2", &WebSocketSecrets::_dev2, "dev2"),
        Utils::Json::Field("_dev3", &WebSocketSecrets::_dev3, "dev3"),
        Utils::Json::Field("_dev4", &WebSocketSecrets::_dev4, "dev4"),
        Utils::Json::Field("_testing", &WebSocketSecrets::_testing, "testing"),
        Utils::Json::Field("_community", &WebSocketSecrets::_community, "community"),
        Utils::Json::Field("_live", &WebSocketSecrets::_live, "live"),
        Utils::Json::Field("_ivOffset", &WebSocketSecrets::_ivOffset, "ivOffset"),
        Utils::Json::Field("_ivCountedLetter", &WebSocketSecrets::_ivCountedLetter, "ivCountedLetter"),
    }};
    return table;
}

bool WebSocketSecrets::TryParse(std::string_view text, WebSocketSecrets& secrets) {
    if (!Utils::JSON::TryDeserialize(text, secrets)) {
        // A failed parse may already have filled some members, so the object is emptied rather
        // than left with a mix.
        secrets = WebSocketSecrets();
        return false;
    }
    return true;
}

WebSocketSecrets WebSocketSecrets::Load(const std::string& persistentDataFolder, std::string_view environment) {
    const auto path = std::filesystem::path(persistentDataFolder) / std::string(environment) / std::string(FILENAME);
    std::error_code ec;
    // An empty folder would give a relative path such as "dev1/websocket-secrets.json", looked up
    // in the working directory, so it is refused. The error_code overload reports a file system
    // error as false instead of throwing.
    if (persistentDataFolder.empty() || !std::filesystem::is_regular_file(path, ec)) {
        Log::Warning("No socket keys at " + path.string(), LOG);
        return {};
    }
    // A file an older writer left readable by others is narrowed before its keys are read.
    Platform::SecretFiles::RestrictToOwner(path);
    std::string text;
    WebSocketSecrets secrets;
    if (!Platform::ReadFileInto(path, text) || !TryParse(text, secrets)) {
        Log::Error("Invalid socket keys file " + path.string(), LOG);
        return {};
    }
    if (!secrets.Iv()) Log::Warning("No IV values in " + path.string(), LOG);
    return secrets;
}

std::optional<WebSocketSecrets::IvSettings> WebSocketSecrets::Iv() const {
    // The length is tested before the first character is read, and the cast keeps a negative char
    // out of isalpha, where it would be undefined. Offset 0 with "a" passes; offset -1, or the
    // letters "ab", gives nothing.
    if (!_ivOffset || *_ivOffset < 0 || _ivCountedLetter.size() != 1 ||
        !std::isalpha(static_cast<unsigned char>(_ivCountedLetter[0])))
        return std::nullopt;
    return IvSettings{*_ivOffset, _ivCountedLetter[0]};
}

// An unknown name and a known environment without a key look alike to the caller. Unlike Key, this
// does not check the IV values, so it can return a key where Key returns the empty text.
std::string WebSocketSecrets::KeyFor(std::string_view environment) const {
    if (environment == EnvUtils::DEV1) return _dev1;
    if (environment == EnvUtils::DEV2) return _dev2;
    if (environment == EnvUtils::DEV3) return _dev3;
    if (environment == EnvUtils::DEV4) return _dev4;
    if (environment == EnvUtils::TESTING) return _testing;
    if (environment == EnvUtils::COMMUNITY) return _community;
    if (environment == EnvUtils::LIVE) return _live;
    return {};
}

std::string WebSocketSecrets::Key() const {
    if (!Iv()) return {};
    if (EnvUtils::IsDev1()) return _dev1;
    if (EnvUtils::IsDev2()) return _dev2;
    if (EnvUtils::IsDev3()) return _dev3;
    if (EnvUtils::IsDev4()) return _dev4;
    if (EnvUtils::IsTesting()) return _testing;
    if (EnvUtils::IsCommunity()) return _community;
    if (EnvUtils::IsLive()) return _live;
    return {};
}

}  // namespace VMR::Core::Systems::Network::WebSocket
