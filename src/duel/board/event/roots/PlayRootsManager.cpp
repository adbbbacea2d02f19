/*
 * Forwards each edit of the service's root grid to the view, where a non-null new value shows the
 * cell's roots and null hides them. Moves and swaps leave the view unchanged and are logged as
 * errors.
 */
#include "duel/board/event/roots/PlayRootsManager.h"

#include "duel/board/event/roots/PlayRootsController.h"
#include "duel/scene/services/PlayTotemsService.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Event::Roots {

void PlayRootsManager::Initialize() {
    using RootValue = Root::Gameplay::Services::PlayTotemsService::RootValue;
    const auto& roots = _service.Roots();
    _disposables.Add(roots.EditEvent().Subscribe([this](const Play::Utils::Grid::ReactiveArrayGridEditEvent<RootValue>& edit) {
        _view.SetVisible(edit.Position, edit.NewValue != nullptr);
    }));
    _disposables.Add(roots.MoveEvent().Subscribe([](const Play::Utils::Grid::ReactiveArrayGridMoveEvent<RootValue>&) {
        Core::Utils::Logging::Log::Error("No move for roots!", "");
    }));
    _disposables.Add(roots.SwapEvent().Subscribe([](const Play::Utils::Grid::ReactiveArrayGridSwapEvent<RootValue>&) {
        Core::Utils::Logging::Log::Error("No swap for roots!", "");
    }));
}

// Ends all three subscriptions; the edit callback holds this, so it must not outlive the manager.
void PlayRootsManager::Dispose() { _disposables.Dispose(); }

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Event::Roots
