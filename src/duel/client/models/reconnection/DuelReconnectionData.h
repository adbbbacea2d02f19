#pragma once

#include <map>
#include <optional>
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
    // Moves one player's messages out, for the replay that reads them once; empty when the id is not held.
    std::optional<PlayerReconnectionData> TakePlayer(std::string_view playerProfileId) {
        const auto entry = _players.find(playerProfileId);
        if (entry == _players.end()) return std::nullopt;
        return std::move(_players.extract(entry).mapped());
    }
    bool IsValid() const { return !_players.empty(); }
    // One stream means the local user plays the duel, several that it spectates. Read only when valid.
    DuelRole Role() const { return _players.size() == 1 ? DuelRole::Player : DuelRole::Spectator; }

private:
    std::map<std::string, PlayerReconnectionData, std::less<>> _players;
};

}  // namespace VMR::Core::Services::Duel::Models::Reconnection
