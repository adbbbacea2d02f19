/*
 * Checks and parses the stored messages of one player and files them by profile id. Each refusal
 * comes before the map is touched, so a failed call leaves an earlier entry for that id as it was.
 */
#include "duel/client/models/reconnection/DuelReconnectionData.h"

#include "contracts/game/GameMessageReader.h"
#include "utils/JSON.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Duel::Models::Reconnection {

bool DuelReconnectionData::AddPlayer(std::string_view playerProfileId, std::string_view messagesJson) {
    if (Utils::JSON::IsBlank(playerProfileId) || Utils::JSON::IsBlank(messagesJson)) return false;
    // "null" parses to no list, which the reader refuses like any text that is not an array.
    if (messagesJson.find_first_not_of(" \t\r\n") != std::string_view::npos &&
        messagesJson.substr(messagesJson.find_first_not_of(" \t\r\n")).starts_with("null"))
        return false;
    std::string error;
    auto messages = DTO::TcgGame::GameMessageReader::ReadMessages(messagesJson, error);
    if (!messages) {
        Utils::Logging::Log::Error(error, Utils::JSON::LOG);
        return false;
    }
    // Stored even when the split by type keeps no message; the entry then still counts in IsValid
    // and Role.
    _players.insert_or_assign(std::string(playerProfileId), PlayerReconnectionData(std::move(*messages)));
    return true;
}

}  // namespace VMR::Core::Services::Duel::Models::Reconnection
