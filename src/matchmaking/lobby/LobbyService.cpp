/*
 * Holds the state of one friendly lobby and publishes it through reactive values; a filled code is
 * the sign that a lobby exists. Set writes a whole lobby and then signals that it is stored, Clear
 * empties it, and the smaller setters replace one part in between. The local role decides which
 * seat counts as the player's and which as the opponent's, so it is written before the code wakes
 * its subscribers.
 */
#include "matchmaking/lobby/LobbyService.h"

#include <string>

#include "contracts/helpers/StringUtils.h"
#include "utils/ClipboardUtils.h"

namespace VMR::Core::Scenes::Transition::Lobby {

using Services::Duel::Models::Protocol::Entities::DuelCustomOptions;
using Services::Duel::Models::Protocol::Entities::DuelSpectator;

// Builds a value only where the pointer is null. The header already builds them, so a property
// keeps the value and the subscribers it gained before the start.
void LobbyService::Initialize() {
    if (!_code) _code = std::make_unique<Platform::ReactiveProperty<std::string>>();
    if (!_customOptions) _customOptions = std::make_unique<Platform::ReactiveProperty<Options>>();
    if (!_host) _host = std::make_unique<Platform::ReactiveProperty<Participant>>();
    if (!_joiner) _joiner = std::make_unique<Platform::ReactiveProperty<Participant>>();
    if (!_spectators) _spectators = std::make_unique<Platform::ReactiveCollection<Spectator>>();
    if (!_stored) _stored = std::make_unique<Platform::Subject<Platform::Unit>>();
}

// The pointers stay set afterwards, since the accessors dereference them without a test.
void LobbyService::Dispose() {
    if (_code) _code->Dispose();
    if (_customOptions) _customOptions->Dispose();
    if (_host) _host->Dispose();
    if (_joiner) _joiner->Dispose();
    if (_spectators) _spectators->Dispose();
    if (_stored) _stored->Dispose();
}

void LobbyService::Set(const LobbyState& lobby, Role role) {
    Utils::ClipboardUtils::Set(lobby.Code);
    // Role and available values before the code: the code's subscribers build the room from them.
    _availableValues = lobby.CustomOptionsAvailableValues;
    _role = role;
    _code->SetValue(lobby.Code);
    _customOptions->SetValue(lobby.CustomOptions ? lobby.CustomOptions : DuelCustomOptions::Default());
    _host->SetValue(lobby.Host);
    _joiner->SetValue(lobby.Joiner);
    RefillSpectators(lobby.Spectators ? &*lobby.Spectators : nullptr);
    // The mark falls before the event, so a subscriber of StoredEvent that asks StorePending gets
    // false.
    _storePending = false;
    _stored->OnNext(Platform::Unit{});
}

// The code is emptied after the role, the limit and the available values are reset, so its
// subscribers find no leftovers of those three. The role Spectator still maps the player to the
// host's seat. StoredEvent is not raised here.
void LobbyService::Clear() {
    _storePending = false;
    _availableValues = nullptr;
    _spectatorsCountMax = 0;
    _role = Role::Spectator;
    _code->SetValue(std::string());
    _customOptions->SetValue(nullptr);
    _host->SetValue(nullptr);
    _joiner->SetValue(nullptr);
    _spectators->Clear();
}

bool LobbyService::IsInLobby() const { return !Utils::StringUtils::IsBlank(_code->Value()); }

void LobbyService::SetJoiner(Participant joiner) { _joiner->SetValue(std::move(joiner)); }

void LobbyService::SetCustomOptions(Options options) { _customOptions->SetValue(std::move(options)); }

void LobbyService::SetReady(const std::string& profileId, bool isReady) {
    // The host is looked at first, so an id on both seats changes only the host.
    if (const auto& host = _host->Value(); host && host->ProfileId == profileId) {
        _host->SetValue(host->WithIsReady(isReady));
        return;
    }
    if (const auto& joiner = _joiner->Value(); joiner && joiner->ProfileId == profileId) {
        _joiner->SetValue(joiner->WithIsReady(isReady));
        return;
    }
    // An empty seat matches no id, so a message about a player whose seat is already empty ends
    // here with both seats unchanged.
    _log.Error(std::string("Cannot set lobby ready state (isReady:") + (isReady ? "True" : "False") + ") of unknown player " +
               profileId);
}

void LobbyService::SetPlayerReady(bool isReady) {
    auto& seat = PlayerSeat();
    if (const auto& participant = seat.Value()) seat.SetValue(participant->WithIsReady(isReady));
}

void LobbyService::SetSpectators(const std::vector<DuelSpectator>& spectators, int maxSpectators) {
    // Stored before the refill, so whoever reacts to the collection reads the new limit.
    _spectatorsCountMax = maxSpectators;
    RefillSpectators(&spectators);
}

// A null list and an empty one both leave the collection empty. Each entry is copied into a shared
// record of its own, so nothing refers to the caller's vector afterwards.
void LobbyService::RefillSpectators(const std::vector<DuelSpectator>* spectators) {
    _spectators->Clear();
    if (!spectators) return;
    for (const auto& spectator : *spectators) _spectators->Add(std::make_shared<const DuelSpectator>(spectator));
}

Platform::Observable<LobbyService::ParticipantPtr> LobbyService::Player() const {
    // The seat is chosen at subscription: the role never changes while in a lobby.
    return Platform::Observable<ParticipantPtr>(
        [this](Platform::Observer<ParticipantPtr> observer) { return PlayerSeat().Subscribe(std::move(observer)); });
}

Platform::Observable<LobbyService::ParticipantPtr> LobbyService::Opponent() const {
    return Platform::Observable<ParticipantPtr>(
        [this](Platform::Observer<ParticipantPtr> observer) { return OpponentSeat().Subscribe(std::move(observer)); });
}

const LobbyService::Participant& LobbyService::PlayerValue() const { return PlayerSeat().Value(); }
const LobbyService::Participant& LobbyService::OpponentValue() const { return OpponentSeat().Value(); }

}  // namespace VMR::Core::Scenes::Transition::Lobby
