#include "duel/client/models/protocol/lobby/SpectatorEvents.h"

#include "contracts/game/GameMessageReader.h"
#include "utils/JSON.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Lobby {

namespace {

// Through the game-message reader, so that members unknown to this build drop out as they do on the socket.
std::optional<std::vector<DTO::TcgGame::FGameMessage>> Parse(const std::string& rawEvent) {
    if (Utils::JSON::IsBlank(rawEvent)) return std::nullopt;
    std::string error;
    auto messages = DTO::TcgGame::GameMessageReader::ReadMessages(rawEvent, error);
    if (!messages) {
        Utils::Logging::Log::Error("Failed to parse spectator events!", SpectatorEvents::LOG);
        Utils::Logging::Log::Error(error, Utils::JSON::LOG);
    }
    return messages;
}

}  // namespace

SpectatorEvents::SpectatorEvents(std::string playerProfileId, std::string rawEvent)
    : PlayerProfileId(std::move(playerProfileId)), RawEvents(std::move(rawEvent)), ParsedEvents(Parse(RawEvents)) {}

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Lobby
