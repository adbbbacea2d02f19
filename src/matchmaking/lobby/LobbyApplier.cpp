/*
 * Turns lobby messages from the game socket into calls on the lobby state. Messages enter through
 * OnLobbyReceived, which either applies them at once or, while a store is pending, queues them in
 * _held; the stored event then replays the queue in arrival order through the same Apply. An
 * emptied lobby code discards the queue. Closing and expulsion go through EndLobby, which leaves
 * the lobby and shows a popup.
 */
#include "matchmaking/lobby/LobbyApplier.h"

#include <utility>

#include "duel/client/models/protocol/DuelLobby.h"
#include "duel/client/models/protocol/lobby/CustomOptionsUpdateLobby.h"
#include "duel/client/models/protocol/lobby/JoinLobby.h"
#include "duel/client/models/protocol/lobby/ReadyUpdateLobby.h"
#include "duel/client/models/protocol/lobby/SpectatorsListUpdateLobby.h"
#include "utils/json/EnumTable.h"

namespace VMR::Core::Scenes::Transition::Lobby {

using DTO::TcgGame::LobbyTypes;
using Services::Duel::Models::Protocol::Entities::DuelLobbyParticipant;

namespace {

// Gives the table's name for a type, or its number as text when the table has no entry, so an
// unlisted value can still be logged.
std::string LobbyTypeName(LobbyTypes type) {
    for (const auto& entry : Utils::Json::Detail::EnumTableOf<LobbyTypes>.Names)
        if (entry.Value == type) return std::string(entry.Name);
    return std::to_string(static_cast<int>(type));
}

}  // namespace

// More would be a server flooding a lobby still to be stored; the oldest go.
constexpr size_t MAX_HELD = 64;

void LobbyApplier::Initialize() {
    _subscriptions.Add(_facade.LobbyEvent().Subscribe([this](const Services::Duel::DuelFacade::LobbyPtr& lobby) { OnLobbyReceived(lobby); }));
    _subscriptions.Add(_lobby.StoredEvent().Subscribe([this](const Platform::Unit&) {
        // The queue is swapped for an empty one before the loop, so a handler that clears or
        // refills _held during Apply cannot disturb the iteration.
        for (const auto& lobby : std::exchange(_held, {})) Apply(lobby);
    }));
    _subscriptions.Add(_lobby.Code().Subscribe([this](const std::string& code) {
        // With the code gone, the held messages belong to a lobby that was left and must not reach
        // the next one.
        if (code.empty()) _held.clear();
    }));
}

void LobbyApplier::OnLobbyReceived(const Services::Duel::DuelFacade::LobbyPtr& lobby) {
    if (!lobby) return;
    if (_lobby.StorePending()) {
        // With 64 messages held, the 65th pushes out the first, so the size stays at 64 and the
        // newest survive.
        if (_held.size() >= MAX_HELD) _held.erase(_held.begin());
        _held.push_back(lobby);
        return;
    }
    Apply(lobby);
}

void LobbyApplier::Apply(const Services::Duel::DuelFacade::LobbyPtr& lobby) {
    switch (lobby->Type) {
        case LobbyTypes::CLOSED:
            EndLobby(CLOSED_TEXT);
            return;
        case LobbyTypes::PLAYER_JOIN:
            // Each payload accessor in this switch is tested first: a message without its payload
            // changes nothing.
            if (auto join = lobby->Join()) {
                // A new joiner is never ready and has shown no deck, whatever the message says.
                _lobby.SetJoiner(std::make_shared<const DuelLobbyParticipant>(join->ProfileId, join->Username, join->AvatarId,
                                                                              join->AvatarFrameId, join->Level, join->Rank,
                                                                              false, nullptr));
            }
            return;
        case LobbyTypes::PLAYER_LEFT:
            _lobby.SetJoiner(nullptr);
            return;
        case LobbyTypes::PLAYER_SELECTED_CUSTOM_OPTIONS:
            if (auto update = lobby->CustomOptionsUpdate()) _lobby.SetCustomOptions(update->CustomOptions);
            return;
        case LobbyTypes::PLAYER_UPDATED_READY:
            if (auto ready = lobby->ReadyUpdate()) _lobby.SetReady(ready->PlayerProfileId, ready->IsReady);
            return;
        case LobbyTypes::SPECTATOR_LIST_UPDATE:
            if (auto list = lobby->SpectatorsListUpdate()) _lobby.SetSpectators(list->Spectators, list->SpectatorsCountMax);
            return;
        case LobbyTypes::SPECTATOR_EVENTS:
            // The facade relays the spectated player's game messages itself.
            return;
        case LobbyTypes::SPECTATOR_EXPULSED:
            EndLobby(KICKED_TEXT);
            return;
        // Types without a case are logged and otherwise ignored, leaving the lobby state as it
        // was.
        default:
            _log.Info("Lobby event of type " + LobbyTypeName(lobby->Type) + " is not implemented!");
            return;
    }
}

void LobbyApplier::EndLobby(std::string_view message) {
    _bootstrap.LeaveLobby(true);
    _popup.Display(std::string(message), std::string(), "Ok", nullptr);
}

}  // namespace VMR::Core::Scenes::Transition::Lobby
