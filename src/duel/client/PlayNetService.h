#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/game/records/DiscardInput.h"
#include "contracts/game/records/DuelEndTurnInput.h"
#include "contracts/game/records/DuelSurrenderInput.h"
#include "contracts/game/records/FGameMessage.h"
#include "contracts/game/records/MulliganInput.h"
#include "contracts/game/records/PlayCardInput.h"
#include "contracts/game/records/SendEmoteInput.h"
#include "contracts/game/records/SpecialAttackInput.h"
#include "net/http/NetworkResponse.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Services::Duel {

// The player's duel commands as game-server mutations, each answering with the game messages it caused.
// Owned by the duel facade; failed play, discard, blast and surrender commands publish the server's error
// texts for the duel scene's toasts.
class PlayNetService {
public:
    using Messages = std::optional<std::vector<DTO::TcgGame::FGameMessage>>;
    using Response = Systems::Network::Http::NetworkResponse<Messages>;

    explicit PlayNetService(Systems::Network::NetworkSystem& net) : _net(net) {}

    // Nothing is published after it.
    void Dispose() { _mutationErrorEvent.Dispose(); }
    Platform::Observable<std::string> MutationErrorEvent() const { return _mutationErrorEvent.AsObservable(); }

    Platform::Task<Response> MulliganAsync(DTO::TcgGame::MulliganInput input, Platform::CancellationToken token);
    Platform::Task<Response> PlayCardAsync(DTO::TcgGame::PlayCardInput input, Platform::CancellationToken token);
    Platform::Task<Response> DiscardAsync(DTO::TcgGame::DiscardInput input, Platform::CancellationToken token);
    Platform::Task<Response> SpecialAttackAsync(DTO::TcgGame::SpecialAttackInput input,
                                                Platform::CancellationToken token);
    Platform::Task<Response> SurrenderAsync(DTO::TcgGame::DuelSurrenderInput input, Platform::CancellationToken token);
    Platform::Task<Response> EndTurnAsync(DTO::TcgGame::DuelEndTurnInput input, Platform::CancellationToken token);
    Platform::Task<Response> EmoteAsync(DTO::TcgGame::SendEmoteInput input, Platform::CancellationToken token);
    Platform::Task<Response> PauseAsync(Platform::CancellationToken token);
    Platform::Task<Response> ResumeAsync(Platform::CancellationToken token);

private:
    // The non-blank error texts of a failed response, in order.
    void CheckResponseErrors(const Response& response);

    Systems::Network::NetworkSystem& _net;
    Platform::Subject<std::string> _mutationErrorEvent;
};

}  // namespace VMR::Core::Services::Duel
