/*
 * Carries the board grid's edits, moves and swaps as one BoardUpdate type, so that a single
 * AsyncQueue can hold all three kinds in one order. An update enters through Enqueue and is
 * carried out by UpdateAsync, a coroutine that can wait before it touches a card. PendingCount and
 * IsBusy let other code watch the queue, and both treat a queue that does not exist as idle. The
 * services are held by reference and must outlive the manager.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "duel/scene/grid/ReactiveArrayGridEditEvent.h"
#include "duel/scene/grid/ReactiveArrayGridMoveEvent.h"
#include "duel/scene/grid/ReactiveArrayGridSwapEvent.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "utils/AsyncQueue.h"
#include "utils/CancellationGroup.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Cards {
class DisplayCardsService;
}
namespace VMR::Core::Services::Persistance {
class PersistanceService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {
class PlayCardModel;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayBoardService;
class PlayBlastService;
class PlaySwapTurnService;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class PlayDelayService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayGlowParameters;
}
namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers {
class PlayAssetsService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::World::Transfer {
class PlayTransferService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Slots::View {
class PlayBoardSlotsController;
}
namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Cards::View {
class PlayBoardCardsController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Cards::Logic {

// Turns every change of the board's card grid into a 3D card's creation, move, swap, repaint or removal,
// one start at a time in the order the board published them, each after its waits (a blast animation,
// both card backs, a wave's move delay). The glow, the turn's altitude reset and the colour-blind colours
// act at once on the cards present.
class PlayBoardCardsManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayBoardCardsManager";
    using CardValue = std::shared_ptr<Root::Gameplay::Models::PlayCardModel>;

    // A record with room for all three events, of which the flags say which one is meant. The
    // factories below are the way to build one, since a default-constructed update has no flag set
    // and describes no change. The events are stored by value, so an update can wait in the queue
    // after the grid's callback has returned.
    struct BoardUpdate {
        bool IsEdit = false;
        bool IsMove = false;
        bool IsSwap = false;
        Play::Utils::Grid::ReactiveArrayGridEditEvent<CardValue> Edit;
        Play::Utils::Grid::ReactiveArrayGridMoveEvent<CardValue> Move;
        Play::Utils::Grid::ReactiveArrayGridSwapEvent<CardValue> Swap;
        // Set through OfMove, the one factory that takes a delay; edits and swaps have no
        // parameter for it.
        float Delay = 0.0f;

        static BoardUpdate OfEdit(Play::Utils::Grid::ReactiveArrayGridEditEvent<CardValue> edit);
        static BoardUpdate OfMove(Play::Utils::Grid::ReactiveArrayGridMoveEvent<CardValue> move, float delay);
        static BoardUpdate OfSwap(Play::Utils::Grid::ReactiveArrayGridSwapEvent<CardValue> swap);
        // For log lines: the kind and its cell.
        std::string Describe() const;
    };

    using Inject = Platform::Deps<Services::Persistance::PersistanceService, Services::Cards::DisplayCardsService, Transfer::PlayTransferService,
                                  Helpers::PlayAssetsService, Root::Gameplay::Services::PlayBoardService,
                                  Root::Gameplay::Services::PlayBlastService, Root::Helpers::PlayDelayService,
                                  Root::Gameplay::Services::PlaySwapTurnService, Root::Parameters::PlayGlowParameters,
                                  Slots::View::PlayBoardSlotsController, View::PlayBoardCardsController>;
    // The parameters repeat the types of Inject in the same order, so a dependency added to one
    // list belongs at the same place in the other.
    PlayBoardCardsManager(Services::Persistance::PersistanceService& persistance, Services::Cards::DisplayCardsService& display,
                          Transfer::PlayTransferService& transfer, Helpers::PlayAssetsService& assets,
                          Root::Gameplay::Services::PlayBoardService& board, Root::Gameplay::Services::PlayBlastService& blasts,
                          Root::Helpers::PlayDelayService& delays, Root::Gameplay::Services::PlaySwapTurnService& swapTurn,
                          Root::Parameters::PlayGlowParameters& glow, Slots::View::PlayBoardSlotsController& slots,
                          View::PlayBoardCardsController& view);
    ~PlayBoardCardsManager() override;

    void Initialize() override;
    void Dispose() override;

    // Updates waiting to start (the running one excluded).
    int PendingCount() const { return _queue ? _queue->Count() : 0; }
    // Counts the running update as well as the waiting ones. With one update running and none
    // behind it, PendingCount is 0 while this is still true, so this is the call to use when
    // asking whether the cards have caught up with the grid.
    bool IsBusy() const { return _queue && (_queue->IsPending() || _queue->Count() > 0); }

private:
    void Enqueue(BoardUpdate update);
    // Takes its arguments by value because they must live in the coroutine's frame: a reference to
    // the caller's update could dangle after the first wait.
    Platform::Task<> UpdateAsync(BoardUpdate update, Platform::CancellationToken token);
    // Returns no task, so the edit is applied within the call and a reference to it is enough,
    // unlike in UpdateAsync.
    void ApplyEdit(const Play::Utils::Grid::ReactiveArrayGridEditEvent<CardValue>& edit);
    void OnSettingsUpdated();

    // None of these references is owned here, and they cannot be rebound once the constructor has
    // run.
    Services::Persistance::PersistanceService& _persistance;
    Services::Cards::DisplayCardsService& _display;
    Transfer::PlayTransferService& _transfer;
    Helpers::PlayAssetsService& _assets;
    Root::Gameplay::Services::PlayBoardService& _board;
    Root::Gameplay::Services::PlayBlastService& _blasts;
    Root::Helpers::PlayDelayService& _delays;
    Root::Gameplay::Services::PlaySwapTurnService& _swapTurn;
    Root::Parameters::PlayGlowParameters& _glow;
    Slots::View::PlayBoardSlotsController& _slots;
    View::PlayBoardCardsController& _view;
    Core::Utils::Logging::Log _log{LOG};
    Platform::CompositeDisposable _disposables;
    Core::Utils::CancellationGroup<std::string> _displayGroup;
    // Declared last, so it is destroyed first, before the display group and the subscriptions
    // above it. It is null until it has been created, which is why the queries above test it.
    std::unique_ptr<Core::Utils::AsyncQueue<BoardUpdate>> _queue;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Cards::Logic
