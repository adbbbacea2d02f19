#pragma once

#include <optional>
#include <string>

#include "contracts/game/records/FLobby.h"
#include "duel/client/IDuelMatchmaking.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}  // namespace VMR::Core::Systems::Network

namespace VMR::Core::Services::Duel::Models::Protocol::Entities {
class DuelCustomOptions;
}

namespace VMR::Core::Scenes::Transition::Lobby {

// The friendly-lobby operations of the game server, one per method; the callers judge the answers. A lobby
// answer succeeds with a lobby record, a yes/no answer with true.
class LobbyNetService : public Services::Duel::ILobbyServer {
public:
    using LobbyResponse = Services::Duel::ILobbyServer::LobbyResponse;
    using BoolResponse = Services::Duel::ILobbyServer::BoolResponse;

    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    explicit LobbyNetService(Systems::Network::NetworkSystem& net) : _net(&net) {}
    ~LobbyNetService() override = default;

    // The lobby the player is in; no data for none.
    Platform::Task<LobbyResponse> GetLobbyAsync(Platform::CancellationToken token) override;
    virtual Platform::Task<LobbyResponse> CreateLobbyAsync(Platform::CancellationToken token);
    // The code is sent without its "-" separators.
    virtual Platform::Task<LobbyResponse> JoinLobbyAsync(std::string code, Platform::CancellationToken token);
    virtual Platform::Task<LobbyResponse> SpectateLobbyAsync(std::string code, Platform::CancellationToken token);
    Platform::Task<BoolResponse> LeaveLobbyAsync(Platform::CancellationToken token) override;
    virtual Platform::Task<BoolResponse> KickSpectatorAsync(std::string profileId, Platform::CancellationToken token);
    Platform::Task<BoolResponse> BanSpectatorAsync(std::string profileId, Platform::CancellationToken token);
    virtual Platform::Task<BoolResponse> SelectDeckAsync(std::string deckUuid, Platform::CancellationToken token);
    virtual Platform::Task<BoolResponse> SetReadyAsync(bool isReady, Platform::CancellationToken token);
    virtual Platform::Task<BoolResponse> SetCustomOptionsAsync(const Services::Duel::Models::Protocol::Entities::DuelCustomOptions& options,
                                                       Platform::CancellationToken token);

protected:
    // For doubles that override what they use.
    LobbyNetService() = default;

private:
    Systems::Network::NetworkSystem* _net = nullptr;
};

}  // namespace VMR::Core::Scenes::Transition::Lobby
