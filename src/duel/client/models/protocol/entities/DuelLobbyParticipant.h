/*
 * Holds one lobby player as an immutable snapshot. The record constructor converts the server's
 * data, and the With methods derive a new snapshot that differs in one field. Whoever still holds
 * the old pointer keeps seeing the old state, so the result must be stored for a change to take
 * effect.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "contracts/game/records/FLobbyPlayer.h"
#include "duel/client/models/protocol/entities/DuelLobbyDeck.h"
#include "duel/client/models/protocol/entities/DuelRank.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Entities {

// The host or the joiner of a lobby. Changes by copy; the copies share the rank and the deck.
class DuelLobbyParticipant {
public:
    DuelLobbyParticipant(std::string profileId, std::string username, std::string avatarId, std::string avatarFrameId,
                         int32_t level, std::shared_ptr<const DuelRank> rank, bool isReady,
                         std::shared_ptr<const DuelLobbyDeck> deck)
        : ProfileId(std::move(profileId)),
          Username(std::move(username)),
          AvatarId(std::move(avatarId)),
          AvatarFrameId(std::move(avatarFrameId)),
          Level(level),
          Rank(std::move(rank)),
          IsReady(isReady),
          Deck(std::move(deck)) {}
    // Absent texts become "", while an absent rank or deck becomes a null pointer that readers
    // must test.
    explicit DuelLobbyParticipant(const DTO::TcgGame::FLobbyPlayer& record)
        : DuelLobbyParticipant(record.ProfileId.value_or(""), record.Username.value_or(""),
                               record.AvatarId.value_or(""), record.AvatarFrameId.value_or(""), record.Level,
                               record.Rank ? std::make_shared<const DuelRank>(*record.Rank) : nullptr,
                               record.IsReady,
                               record.Deck ? std::make_shared<const DuelLobbyDeck>(*record.Deck) : nullptr) {}

    // Passes the current deck on, so readiness changes without touching the choice of deck.
    // Calling it with true on a player who isn't ready leaves this object at false and returns one
    // at true.
    std::shared_ptr<const DuelLobbyParticipant> WithIsReady(bool isReady) const {
        return std::make_shared<const DuelLobbyParticipant>(ProfileId, Username, AvatarId, AvatarFrameId, Level, Rank,
                                                            isReady, Deck);
    }
    // Keeps the ready flag as it was: a player who was ready stays ready with the new deck. A null
    // deck is accepted and yields a player without one.
    std::shared_ptr<const DuelLobbyParticipant> WithDeck(std::shared_ptr<const DuelLobbyDeck> deck) const {
        return std::make_shared<const DuelLobbyParticipant>(ProfileId, Username, AvatarId, AvatarFrameId, Level, Rank,
                                                            IsReady, std::move(deck));
    }

    const std::string ProfileId;
    const std::string Username;
    const std::string AvatarId;
    const std::string AvatarFrameId;
    const int32_t Level;
    // Null when the record had no rank.
    const std::shared_ptr<const DuelRank> Rank;
    const bool IsReady;
    // Null as long as no deck is known.
    const std::shared_ptr<const DuelLobbyDeck> Deck;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Entities
