/*
 * Converts a lobby record into an immutable lobby state, or assembles one from parts that already
 * exist. The record constructor relies on the two local helpers to map absent players to null and
 * an absent or empty spectator list to nullopt. Only missing options get a substitute, the shared
 * defaults.
 */
#include "duel/client/models/protocol/entities/DuelLobbyState.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Entities {

namespace {

DuelLobbyState::SpectatorList SpectatorsOf(const DTO::TcgGame::FLobby& record) {
    if (!record.Spectators || record.Spectators->empty()) return std::nullopt;
    std::vector<DuelSpectator> spectators;
    // Reserving up front avoids regrowth, which would copy the strings, since the const members of
    // a spectator can't be moved from.
    spectators.reserve(record.Spectators->size());
    for (const auto& spectator : *record.Spectators) spectators.emplace_back(spectator);
    return spectators;
}

std::shared_ptr<const DuelLobbyParticipant> PlayerOf(const std::optional<DTO::TcgGame::FLobbyPlayer>& record) {
    return record ? std::make_shared<const DuelLobbyParticipant>(*record) : nullptr;
}

}  // namespace

// Leaves the available option values null, as it takes no argument for them. The other pointers
// are stored as given, without the fallback to the default options.
DuelLobbyState::DuelLobbyState(std::string code, std::shared_ptr<const DuelCustomOptions> customOptions,
                               std::shared_ptr<const DuelLobbyParticipant> host,
                               std::shared_ptr<const DuelLobbyParticipant> joiner, SpectatorList spectators)
    : Code(std::move(code)),
      CustomOptions(std::move(customOptions)),
      Host(std::move(host)),
      Joiner(std::move(joiner)),
      Spectators(std::move(spectators)) {}

DuelLobbyState::DuelLobbyState(const DTO::TcgGame::FLobby& record)
    : Code(record.Code.value_or("")),
      CustomOptions(record.CustomOptions ? std::make_shared<const DuelCustomOptions>(*record.CustomOptions)
                                         : DuelCustomOptions::Default()),
      CustomOptionsAvailableValues(record.AvailableCustomOptionsValues
                                       ? std::make_shared<const DuelCustomOptionsAvailableValues>(
                                             *record.AvailableCustomOptionsValues)
                                       : nullptr),
      Host(PlayerOf(record.Host)),
      Joiner(PlayerOf(record.Joiner)),
      Spectators(SpectatorsOf(record)) {}

// Presence decides, not the id: a host whose id is "" is still chosen over a joiner.
std::string DuelLobbyState::GetDefaultSpectatedProfileId() const {
    if (Host) return Host->ProfileId;
    if (Joiner) return Joiner->ProfileId;
    return {};
}

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Entities
