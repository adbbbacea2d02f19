#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "contracts/game/records/FActionMessage.h"
#include "platform/di/Di.h"

namespace VMR::Core::Services::Duel {
class DuelFacade;
class DuelStatusService;
namespace Models::Protocol {
class DuelAction;
}
}  // namespace VMR::Core::Services::Duel

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay {

namespace Services {
class PlayBoardService;
class PlayGraveyardService;
class PlayHandService;
class PlayParticipantsService;
class PlayTotemsService;
}  // namespace Services

// Fills a mapped action's client-side fields from the duel state before the change and from the other
// records of its game message, right before the facade publishes it. Registered with the facade while
// the duel scene lives; it changes no state.
class PlayActionsEnricher : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayActionsEnricher";
    using Records = std::vector<DTO::TcgGame::FActionMessage>;

    using Inject = Platform::Deps<Core::Services::Duel::DuelFacade, Core::Services::Duel::DuelStatusService,
                                  Services::PlayBoardService, Services::PlayHandService,
                                  Services::PlayParticipantsService, Services::PlayGraveyardService,
                                  Services::PlayTotemsService>;
    PlayActionsEnricher(Core::Services::Duel::DuelFacade& facade, Core::Services::Duel::DuelStatusService& status,
                        Services::PlayBoardService& board, Services::PlayHandService& hand,
                        Services::PlayParticipantsService& participants, Services::PlayGraveyardService& graveyard,
                        Services::PlayTotemsService& totems);
    ~PlayActionsEnricher() override;

    void Initialize() override;
    void Dispose() override;

    // allActionsFromMessage: every action record of the action's game message, its own included, in
    // message order. Nothing happens for an absent action.
    void Enrich(const std::shared_ptr<Core::Services::Duel::Models::Protocol::DuelAction>& action,
                const Records& allActionsFromMessage);

private:
    // The blast under way in the message moves its cards and totems one after another.
    static float WaveDelay(const Records& records, DTO::TcgCommon::ActionTypes moveType, int32_t fromX,
                           int32_t fromY, int32_t toX, int32_t toY);
    bool IsHackInsert(const Records& records) const;
    bool IsRemovedByOpponentsHack(const Records& records) const;

    Core::Services::Duel::DuelFacade& _facade;
    Core::Services::Duel::DuelStatusService& _status;
    Services::PlayBoardService& _board;
    Services::PlayHandService& _hand;
    Services::PlayParticipantsService& _participants;
    Services::PlayGraveyardService& _graveyard;
    Services::PlayTotemsService& _totems;
    bool _registered = false;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay
