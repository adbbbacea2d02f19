/*
 * Wraps a lobby payload in an envelope that a receiver can handle without knowing the payload's
 * kind beforehand. The constructor overload chosen by the payload's static type fixes the tag, and
 * the source is copied out of the payload, so neither is passed separately and the two cannot
 * disagree with it. A receiver reads the tag, then calls the matching accessor, which asks the
 * variant inside TaggedPayload for that kind.
 */
#pragma once

#include <memory>

#include "contracts/game/GameEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/TaggedPayload.h"
#include "duel/client/models/protocol/lobby/JoinLobby.h"
#include "duel/client/models/protocol/lobby/LeaveLobby.h"
#include "duel/client/models/protocol/lobby/CloseLobby.h"
#include "duel/client/models/protocol/lobby/CustomOptionsUpdateLobby.h"
#include "duel/client/models/protocol/lobby/DeckSelectionLobby.h"
#include "duel/client/models/protocol/lobby/ReadyUpdateLobby.h"
#include "duel/client/models/protocol/lobby/SpectatorsListUpdateLobby.h"
#include "duel/client/models/protocol/lobby/SpectatorExpulsionLobby.h"
#include "duel/client/models/protocol/lobby/SpectatorEventsLobby.h"

namespace VMR::Core::Services::Duel::Models::Protocol {

// One lobby event: its type tag and exactly one payload, whose source the envelope carries.
class DuelLobby {
public:
    // The payload must not be null, because its source is read through the pointer. That read
    // comes before the move since members are initialized in declaration order, with Source ahead
    // of _payload; the order written in the initializer list does not decide it.
    explicit DuelLobby(std::shared_ptr<const Lobby::JoinLobby> payload)
        : Source(payload->Source), Type(DTO::TcgGame::LobbyTypes::PLAYER_JOIN), _payload(std::move(payload)) {}
    explicit DuelLobby(std::shared_ptr<const Lobby::LeaveLobby> payload)
        : Source(payload->Source), Type(DTO::TcgGame::LobbyTypes::PLAYER_LEFT), _payload(std::move(payload)) {}
    explicit DuelLobby(std::shared_ptr<const Lobby::CloseLobby> payload)
        : Source(payload->Source), Type(DTO::TcgGame::LobbyTypes::CLOSED), _payload(std::move(payload)) {}
    explicit DuelLobby(std::shared_ptr<const Lobby::CustomOptionsUpdateLobby> payload)
        : Source(payload->Source), Type(DTO::TcgGame::LobbyTypes::PLAYER_SELECTED_CUSTOM_OPTIONS), _payload(std::move(payload)) {}
    explicit DuelLobby(std::shared_ptr<const Lobby::DeckSelectionLobby> payload)
        : Source(payload->Source), Type(DTO::TcgGame::LobbyTypes::PLAYER_SELECTED_DECK), _payload(std::move(payload)) {}
    explicit DuelLobby(std::shared_ptr<const Lobby::ReadyUpdateLobby> payload)
        : Source(payload->Source), Type(DTO::TcgGame::LobbyTypes::PLAYER_UPDATED_READY), _payload(std::move(payload)) {}
    explicit DuelLobby(std::shared_ptr<const Lobby::SpectatorsListUpdateLobby> payload)
        : Source(payload->Source), Type(DTO::TcgGame::LobbyTypes::SPECTATOR_LIST_UPDATE), _payload(std::move(payload)) {}
    explicit DuelLobby(std::shared_ptr<const Lobby::SpectatorExpulsionLobby> payload)
        : Source(payload->Source), Type(DTO::TcgGame::LobbyTypes::SPECTATOR_EXPULSED), _payload(std::move(payload)) {}
    explicit DuelLobby(std::shared_ptr<const Lobby::SpectatorEventsLobby> payload)
        : Source(payload->Source), Type(DTO::TcgGame::LobbyTypes::SPECTATOR_EVENTS), _payload(std::move(payload)) {}

    // The result is null when the envelope holds another kind, so check Type or the pointer before
    // use. For example, an envelope built from a LeaveLobby has Type PLAYER_LEFT: Leave() returns
    // the payload and Join() returns null. The returned pointer shares ownership, so the payload
    // can outlive the envelope.
    std::shared_ptr<const Lobby::JoinLobby> Join() const { return _payload.Get<Lobby::JoinLobby>(); }
    std::shared_ptr<const Lobby::LeaveLobby> Leave() const { return _payload.Get<Lobby::LeaveLobby>(); }
    std::shared_ptr<const Lobby::CloseLobby> Close() const { return _payload.Get<Lobby::CloseLobby>(); }
    std::shared_ptr<const Lobby::CustomOptionsUpdateLobby> CustomOptionsUpdate() const { return _payload.Get<Lobby::CustomOptionsUpdateLobby>(); }
    std::shared_ptr<const Lobby::DeckSelectionLobby> DeckSelection() const { return _payload.Get<Lobby::DeckSelectionLobby>(); }
    std::shared_ptr<const Lobby::ReadyUpdateLobby> ReadyUpdate() const { return _payload.Get<Lobby::ReadyUpdateLobby>(); }
    std::shared_ptr<const Lobby::SpectatorsListUpdateLobby> SpectatorsListUpdate() const { return _payload.Get<Lobby::SpectatorsListUpdateLobby>(); }
    std::shared_ptr<const Lobby::SpectatorExpulsionLobby> SpectatorExpulsion() const { return _payload.Get<Lobby::SpectatorExpulsionLobby>(); }
    std::shared_ptr<const Lobby::SpectatorEventsLobby> SpectatorEvents() const { return _payload.Get<Lobby::SpectatorEventsLobby>(); }

    // Keep this declared above _payload: if it came after, the constructors would read the source
    // through a pointer already moved from. Being const, it also rules out assigning one envelope
    // to another.
    const MessageSource Source;
    const DTO::TcgGame::LobbyTypes Type;

private:
    // Each payload type may be listed just once, because the lookup by type does not compile for a
    // repeated one. A new kind needs an entry here, a constructor that sets its tag and an
    // accessor.
    TaggedPayload<Lobby::JoinLobby, Lobby::LeaveLobby, Lobby::CloseLobby, Lobby::CustomOptionsUpdateLobby, Lobby::DeckSelectionLobby, Lobby::ReadyUpdateLobby, Lobby::SpectatorsListUpdateLobby, Lobby::SpectatorExpulsionLobby, Lobby::SpectatorEventsLobby> _payload;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol
