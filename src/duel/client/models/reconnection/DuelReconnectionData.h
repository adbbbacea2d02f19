#pragma once

#include <map>
#include <string>
#include <string_view>

#include "duel/client/DuelRole.h"
#include "duel/client/models/reconnection/PlayerReconnectionData.h"

namespace VMR::Core::Services::Duel::Models::Reconnection {

// The stored messages of a running duel for every player the server reports, keyed by profile id.
class DuelReconnectionData {
public:
    // Parses one player's stored messages (a JSON list of game messages) and files them under the id,
    // replacing an earlier entry. False, and nothing stored, for a blank id, a blank text, text that does
    // not parse or the text "null"; never raises.
    bool AddPlayer(std::string_view playerProfileId, std::string_view messagesJson);

    const std::map<std::string, PlayerReconnectionData, std::less<>>& Players() const { return _players; }
    bool IsValid() const { return !_players.empty(); }
    // One stream means the local user plays the duel, several that it spectates. Read only when valid.
    DuelRole Role() const { return _players.size() == 1 ? DuelRole::Player : DuelRole::Spectator; }

private:
    std::map<std::string, PlayerReconnectionData, std::less<>> _players;
};

}  // namespace VMR::Core::Services::Duel::Models::Reconnection
