/*
 * Turns the server's record of a spectated duel into one SpectatorEvents per entry, which parses
 * its text as it is built. That work is done in the constructor, so the finished object is only
 * read.
 */
#pragma once

#include <optional>
#include <vector>

#include "contracts/game/records/FSpectatorEventsLobby.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/lobby/SpectatorEvents.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Lobby {

// The game messages of a duel that the local user spectates, one stream per player.
class SpectatorEventsLobby {
public:
    SpectatorEventsLobby(std::optional<std::vector<SpectatorEvents>> events, MessageSource source)
        : Source(source), Events(std::move(events)) {}
    SpectatorEventsLobby(const DTO::TcgGame::FSpectatorEventsLobby& record, MessageSource source)
        : Source(source), Events(EventsOf(record)) {}

    const MessageSource Source;
    // Absent when the server sent no stream.
    const std::optional<std::vector<SpectatorEvents>> Events;

private:
    static std::optional<std::vector<SpectatorEvents>> EventsOf(const DTO::TcgGame::FSpectatorEventsLobby& record) {
        // A missing list and an empty one both end as absent, so a list built from a record holds
        // at least one stream.
        if (!record.DuelEvents || record.DuelEvents->empty()) return std::nullopt;
        std::vector<SpectatorEvents> events;
        // SpectatorEvents has const fields, so growing the vector would copy each parsed stream
        // rather than move it.
        events.reserve(record.DuelEvents->size());
        for (const auto& event : *record.DuelEvents)
            events.emplace_back(event.PlayerProfileId.value_or(""), event.Events.value_or(""));
        return events;
    }
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Lobby
