/*
 * Names one lobby watcher by username and profile id.
 */
#pragma once

#include <string>

#include "contracts/game/records/FGameLobbySpectator.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Entities {

// Both strings may be "", which is what the record constructor puts in for an absent one.
class DuelSpectator {
public:
    // Username first, then the id; both are strings, so a swap compiles.
    DuelSpectator(std::string username, std::string profileId)
        : Username(std::move(username)), ProfileId(std::move(profileId)) {}
    explicit DuelSpectator(const DTO::TcgGame::FGameLobbySpectator& record)
        : DuelSpectator(record.Username.value_or(""), record.UserProfileId.value_or("")) {}

    const std::string Username;
    const std::string ProfileId;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Entities
