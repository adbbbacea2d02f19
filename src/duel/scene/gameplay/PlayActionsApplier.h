#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/task/Tasks.h"
#include "utils/AsyncQueue.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Duel {
class DuelFacade;
class DuelStatusService;
namespace Models::Protocol {
class DuelAction;
}
}  // namespace VMR::Core::Services::Duel

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay {

namespace Services {
class PlayAffinitiesService;
class PlayBlastService;
class PlayBoardService;
class PlayFieldService;
class PlayGraveyardService;
class PlayHandService;
class PlayParticipantsService;
class PlayRuneService;
class PlaySwapTurnService;
class PlayTotemsService;
}  // namespace Services

// The only writer of the duel state from the server's actions: keeps them in arrival order, holds them
// until the duel has started, applies each to the state services and then republishes it on ApplyEvent.
class PlayActionsApplier : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayActionsApplier";

    using ActionPtr = std::shared_ptr<const Core::Services::Duel::Models::Protocol::DuelAction>;

    using Inject = Platform::Deps<Core::Services::Duel::DuelFacade, Core::Services::Duel::DuelStatusService,
                                  Services::PlayParticipantsService, Services::PlaySwapTurnService,
                                  Services::PlayHandService, Services::PlayBoardService, Services::PlayFieldService,
                                  Services::PlayBlastService, Services::PlayAffinitiesService, Services::PlayRuneService,
                                  Services::PlayGraveyardService, Services::PlayTotemsService>;
    PlayActionsApplier(Core::Services::Duel::DuelFacade& facade, Core::Services::Duel::DuelStatusService& status,
                       Services::PlayParticipantsService& participants, Services::PlaySwapTurnService& swapTurn,
                       Services::PlayHandService& hand, Services::PlayBoardService& board,
                       Services::PlayFieldService& field, Services::PlayBlastService& blast,
                       Services::PlayAffinitiesService& affinities, Services::PlayRuneService& rune,
                       Services::PlayGraveyardService& graveyard, Services::PlayTotemsService& totems);
    ~PlayActionsApplier() override;

    void Initialize() override;
    void Dispose() override;

    // Each action once it has changed the state; a refused one is not published.
    Platform::Observable<ActionPtr> ApplyEvent() const { return _applyEvent->AsObservable(); }

    void OnAction(const ActionPtr& action);

private:
    Platform::Task<> ApplyAsync(ActionPtr action, Platform::CancellationToken token);
    void ApplyByType(const ActionPtr& action, const Platform::CancellationToken& token);
    Platform::Task<> ApplyHandCardInsertAsync(ActionPtr action, Platform::CancellationToken token);
    // A hand update or removal naming a card whose delayed insert still waits is held for it.
    bool HoldForPendingInsert(const ActionPtr& action, const std::string& cardUuid);
    void ReleaseHeld(const std::string& cardUuid, const Platform::CancellationToken& token);
    void Publish(const ActionPtr& action, bool success, std::string_view failure);

    Core::Services::Duel::DuelFacade& _facade;
    Core::Services::Duel::DuelStatusService& _status;
    Services::PlayParticipantsService& _participants;
    Services::PlaySwapTurnService& _swapTurn;
    Services::PlayHandService& _hand;
    Services::PlayBoardService& _board;
    Services::PlayFieldService& _field;
    Services::PlayBlastService& _blast;
    Services::PlayAffinitiesService& _affinities;
    Services::PlayRuneService& _rune;
    Services::PlayGraveyardService& _graveyard;
    Services::PlayTotemsService& _totems;
    Core::Utils::Logging::Log _log{LOG};
    Platform::Disposable _sub;
    std::unique_ptr<Core::Utils::AsyncQueue<ActionPtr>> _queue;
    std::unique_ptr<Platform::Subject<ActionPtr>> _applyEvent;
    // Card uuid of each delayed insert still waiting, with the hand actions held behind it in order.
    std::unordered_map<std::string, std::vector<ActionPtr>> _pendingInserts;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay
