/*
 * Turns one lobby record into a shared, immutable lobby event. Map switches on the record's type,
 * takes the member that belongs to that type and builds the payload itself or through MapJoin,
 * MapDeck or MapSpectators; WrapLobby then puts the payload into the DuelLobby envelope. The
 * message source goes into each payload as its last argument. Absent strings become empty ones,
 * but an absent member yields no event at all, so callers must expect null.
 */
#include "duel/client/mappers/DuelLobbyMapper.h"

#include "duel/client/models/protocol/entities/DuelLobbyDeck.h"
#include "platform/app/Application.h"
#include "utils/JSON.h"
#include "utils/json/Json.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Duel::Mappers {

namespace {

using namespace Models::Protocol;
using DTO::TcgGame::LobbyTypes;
using Utils::Logging::Log;

// Payload and envelope are both const, so one event can be shared among readers without any of
// them changing it. The caller names Payload, since it cannot be deduced from the arguments.
template <class Payload, class... Args>
std::shared_ptr<const DuelLobby> WrapLobby(Args&&... args) {
    return std::make_shared<const DuelLobby>(std::make_shared<const Payload>(std::forward<Args>(args)...));
}

std::shared_ptr<const DuelLobby> MapJoin(const DTO::TcgGame::FLobbyJoin& record, MessageSource source) {
    // The join record can be present and still name no joiner; without one there is nobody to
    // announce, hence no event.
    if (!record.Joiner) return nullptr;
    const auto& joiner = *record.Joiner;
    // An absent rank stays a null pointer instead of a default DuelRank, so a reader can tell the
    // two apart.
    return WrapLobby<Lobby::JoinLobby>(joiner.ProfileId.value_or(""), joiner.Username.value_or(""),
                                  joiner.AvatarId.value_or(""), joiner.AvatarFrameId.value_or(""), joiner.Level,
                                  joiner.Rank ? std::make_shared<const Entities::DuelRank>(*joiner.Rank) : nullptr,
                                  source);
}

// The deck power passes through unchanged, while the special attacks are converted by BlastsOf.
std::shared_ptr<const DuelLobby> MapDeck(const DTO::TcgGame::FLobbySelectDeck& record, MessageSource source) {
    return WrapLobby<Lobby::DeckSelectionLobby>(record.PlayerProfileId.value_or(""), record.DeckPower,
                                           record.CardBack.value_or(""),
                                           Entities::DuelLobbyDeck::BlastsOf(record.SpecialAttacks), source);
}

std::shared_ptr<const DuelLobby> MapSpectators(const DTO::TcgGame::FLobbyUpdateSpectatorList& record,
                                               MessageSource source) {
    std::vector<Entities::DuelSpectator> spectators;
    // An absent list and an empty one both end as an empty vector.
    if (record.Spectators) {
        spectators.reserve(record.Spectators->size());
        for (const auto& spectator : *record.Spectators)
            spectators.emplace_back(spectator.Username.value_or(""), spectator.UserProfileId.value_or(""));
    }
    // The counts come from the record, not from the vector: a count of 5 with no list gives an
    // event that says 5 and names nobody.
    return WrapLobby<Lobby::SpectatorsListUpdateLobby>(record.SpectatorCount, record.SpectatorCountMax, record.Reason,
                                                  std::move(spectators), source);
}

}  // namespace

std::shared_ptr<const DuelLobby> DuelLobbyMapper::Map(const DTO::TcgGame::FLobbyMessage& message,
                                                      MessageSource source) const {
    const auto typeName = std::string(Utils::Json::EnumToName(message.Type));
    // The whole record is serialized for the log in the editor only; players' builds skip that
    // cost.
    if (Platform::Application::IsEditor()) {
        std::string json;
        Utils::JSON::TrySerialize(message, json, true);
        Log::Info("Received lobby of type : " + typeName + "\n" + json, LOG);
    }
    switch (message.Type) {
        // Closing and leaving carry nothing but the source, so no member is checked for them.
        case LobbyTypes::CLOSED: return WrapLobby<Lobby::CloseLobby>(source);
        case LobbyTypes::PLAYER_LEFT: return WrapLobby<Lobby::LeaveLobby>(source);
        case LobbyTypes::PLAYER_JOIN:
            // A type whose member is absent gives null without an error line; only an unmapped
            // type is logged.
            return message.PlayerJoined ? MapJoin(*message.PlayerJoined, source) : nullptr;
        case LobbyTypes::PLAYER_SELECTED_CUSTOM_OPTIONS:
            if (!message.CustomOptionsSelected) return nullptr;
            return WrapLobby<Lobby::CustomOptionsUpdateLobby>(
                std::make_shared<const Entities::DuelCustomOptions>(*message.CustomOptionsSelected), source);
        case LobbyTypes::PLAYER_SELECTED_DECK:
            return message.DeckSelected ? MapDeck(*message.DeckSelected, source) : nullptr;
        case LobbyTypes::PLAYER_UPDATED_READY:
            if (!message.PlayerUdpatedReady) return nullptr;
            return WrapLobby<Lobby::ReadyUpdateLobby>(message.PlayerUdpatedReady->PlayerProfileId.value_or(""),
                                                 message.PlayerUdpatedReady->Ready, source);
        case LobbyTypes::SPECTATOR_EVENTS:
            if (!message.SpectatorEvents) return nullptr;
            return WrapLobby<Lobby::SpectatorEventsLobby>(*message.SpectatorEvents, source);
        case LobbyTypes::SPECTATOR_EXPULSED:
            if (!message.SpectatorExpulsed) return nullptr;
            return WrapLobby<Lobby::SpectatorExpulsionLobby>(message.SpectatorExpulsed->Reason, source);
        case LobbyTypes::SPECTATOR_LIST_UPDATE:
            return message.SpectatorListUpdate ? MapSpectators(*message.SpectatorListUpdate, source) : nullptr;
        default:
            // A type without a name is logged by its number, so that the line still identifies it.
            Log::Error((typeName.empty() ? std::to_string(static_cast<int32_t>(message.Type)) : typeName) +
                           " not implemented!",
                       LOG);
            return nullptr;
    }
}

}  // namespace VMR::Core::Services::Duel::Mappers
