/*
 * Carries the data of a player who enters a lobby, along with the source of the message. The
 * fields are set once in the constructor and stay const, so an object can be copied but not
 * assigned to.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/entities/DuelRank.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Lobby {

// A player joined the lobby.
class JoinLobby {
public:
    // The strings and the rank pointer are taken by value and moved in, so a caller that passes
    // temporaries pays for no copy of the text.
    JoinLobby(std::string profileId, std::string username, std::string avatarId, std::string avatarFrameId,
              int32_t level, std::shared_ptr<const Entities::DuelRank> rank, MessageSource source)
        : Source(source), ProfileId(std::move(profileId)), Username(std::move(username)), AvatarId(std::move(avatarId)),
          AvatarFrameId(std::move(avatarFrameId)), Level(level), Rank(std::move(rank)) {}

    const MessageSource Source;
    const std::string ProfileId;
    const std::string Username;
    const std::string AvatarId;
    const std::string AvatarFrameId;
    const int32_t Level;
    // Absent when the joiner has no rank.
    const std::shared_ptr<const Entities::DuelRank> Rank;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Lobby
