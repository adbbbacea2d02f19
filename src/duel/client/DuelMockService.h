#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "contracts/game/GameEnums.h"
#include "contracts/game/records/DiscardInput.h"
#include "contracts/game/records/DuelEndTurnInput.h"
#include "contracts/game/records/DuelSurrenderInput.h"
#include "contracts/game/records/FActionMessage.h"
#include "contracts/game/records/FCardForDuel.h"
#include "contracts/game/records/FGameMessage.h"
#include "contracts/game/records/PlayCardInput.h"
#include "contracts/game/records/SendEmoteInput.h"
#include "contracts/game/records/SpecialAttackInput.h"
#include "duel/client/PlayNetService.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {
class PlayCardModel;
}

namespace VMR::Core::Services::Duel {

class DuelStatusService;

// Development answers to six duel commands, made on the client in the form of the server's: one response
// holding game messages, numbered 0 and of no duel. It reads the initialise step (the local player) and
// the start step (the dealt hand) of the duel status.
class DuelMockService {
public:
    static constexpr std::string_view LOG = "DuelMockService";
    static constexpr double DELAY = 0.0;
    static constexpr double TURN_DURATION = 30.0;

    using Response = PlayNetService::Response;
    // None: no response at all, which the caller takes for a failed command.
    using Answer = std::optional<Response>;

    explicit DuelMockService(DuelStatusService& status) : _status(status) {}

    Platform::Task<Answer> MockPlayCardAsync(DTO::TcgGame::PlayCardInput input, Platform::CancellationToken token);
    Platform::Task<Answer> MockDiscardAsync(DTO::TcgGame::DiscardInput input, Platform::CancellationToken token);
    Platform::Task<Answer> MockEmoteAsync(DTO::TcgGame::SendEmoteInput input, Platform::CancellationToken token);
    Platform::Task<Answer> MockEndTurnAsync(DTO::TcgGame::DuelEndTurnInput input, Platform::CancellationToken token);
    Platform::Task<Answer> MockBlastAsync(DTO::TcgGame::SpecialAttackInput input, Platform::CancellationToken token);
    Platform::Task<Answer> MockSurrenderAsync(DTO::TcgGame::DuelSurrenderInput input,
                                              Platform::CancellationToken token);

    static std::optional<DTO::TcgGame::FCardForDuel> ModelToDto(
        const Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel* card);

private:
    using Messages = std::vector<DTO::TcgGame::FGameMessage>;

    DTO::TcgGame::FActionMessage GetAction(DTO::TcgCommon::ActionTypes type) const;
    static Messages GetMessages(DTO::TcgGame::MessageTypes type, std::optional<std::vector<DTO::TcgGame::FActionMessage>> actions);
    static Response GetResponse(bool isSuccess, std::optional<Messages> data);
    static Platform::Task<> WaitAsync(Platform::CancellationToken token);
    Answer PlayCard(const DTO::TcgGame::PlayCardInput& input) const;
    Messages Blast(const DTO::TcgGame::SpecialAttackInput& input) const;

    DuelStatusService& _status;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Services::Duel
