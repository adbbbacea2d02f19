/*
 * Declares the link between the totem grid's events and the totem view, together with the record
 * that carries one change through the queue. The manager owns its subscriptions, queue and log,
 * while the services and view parts are held by reference and must outlive it. Public use is
 * limited to the Initialize and Dispose pair; the private methods run from subscriptions and from
 * the queue.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "duel/scene/grid/ReactiveArrayGridEditEvent.h"
#include "duel/scene/grid/ReactiveArrayGridMoveEvent.h"
#include "duel/scene/grid/ReactiveArrayGridSwapEvent.h"
#include "duel/scene/services/PlayTotemsService.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "utils/AsyncQueue.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayBlastService;
class PlayParticipantsService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {
class PlayParticipantStateModel;
}
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class PlayDelayService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Event::Totems::View {
class PlayTotemDestructionCountController;
class PlayTotemsController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Event::Totems::Logic {

// Shows the totem grid's changes one after another: each waits for a blast animation to end, then for
// its own delay; an insert fades a totem in, a removal fades it out, a move or swap slides them. Each
// side's destroyed-totem counter follows its count.
class PlayTotemsManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayTotemsManager";
    using TotemValue = Root::Gameplay::Services::PlayTotemsService::TotemValue;

    // Exactly one kind is set.
    struct TotemUpdate {
        // The flag says which payload below is meaningful; the other two keep their default
        // values.
        bool IsEdit = false;
        Play::Utils::Grid::ReactiveArrayGridEditEvent<TotemValue> Edit;
        bool IsMove = false;
        Play::Utils::Grid::ReactiveArrayGridMoveEvent<TotemValue> Move;
        bool IsSwap = false;
        Play::Utils::Grid::ReactiveArrayGridSwapEvent<TotemValue> Swap;
        // Extra wait after the blast has settled. It is filled for moves only, and 0 skips the
        // wait.
        float Delay = 0.0f;
        // Text for the error log; it reads the same flags, in the same order, as UpdateAsync.
        std::string Describe() const;
    };

    using Inject = Platform::Deps<Root::Gameplay::Services::PlayParticipantsService, Root::Gameplay::Services::PlayBlastService,
                                  Root::Helpers::PlayDelayService, Root::Gameplay::Services::PlayTotemsService,
                                  View::PlayTotemsController, View::PlayTotemDestructionCountController>;
    // Only stores the references. Nothing is subscribed until Initialize, so constructing the
    // manager has no effect on the view.
    PlayTotemsManager(Root::Gameplay::Services::PlayParticipantsService& participants, Root::Gameplay::Services::PlayBlastService& blast,
                      Root::Helpers::PlayDelayService& delay, Root::Gameplay::Services::PlayTotemsService& service,
                      View::PlayTotemsController& view, View::PlayTotemDestructionCountController& totemsCount);
    ~PlayTotemsManager() override;

    void Initialize() override;
    void Dispose() override;

private:
    // Creates the queue on demand and hands the update over by move.
    void Enqueue(TotemUpdate update);
    Platform::Task<> UpdateAsync(TotemUpdate update, Platform::CancellationToken token);
    void Edit(const Play::Utils::Grid::ReactiveArrayGridEditEvent<TotemValue>& edit);
    void OnStateUpdated(bool isPlayer, const std::shared_ptr<const Root::Gameplay::Models::PlayParticipantStateModel>& state);

    Root::Gameplay::Services::PlayParticipantsService& _participants;
    Root::Gameplay::Services::PlayBlastService& _blast;
    Root::Helpers::PlayDelayService& _delay;
    Root::Gameplay::Services::PlayTotemsService& _service;
    View::PlayTotemsController& _view;
    View::PlayTotemDestructionCountController& _totemsCount;
    Core::Utils::Logging::Log _log{LOG};
    // Holds the five subscriptions made in Initialize. Their callbacks capture this, so they must
    // be released before the manager goes away.
    Platform::CompositeDisposable _disposables;
    // Declared last and therefore destroyed first, while _log and the references its callback uses
    // still exist. Null until the first grid change.
    std::unique_ptr<Core::Utils::AsyncQueue<TotemUpdate>> _queue;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Event::Totems::Logic
