/*
 * Takes changes from the totem grid and the two sides' states and passes them to the view. Each
 * grid event is packed into a TotemUpdate and queued; UpdateAsync later holds it until the board
 * is ready and then calls the totems controller. Count changes skip the queue and go straight to
 * the counter, so a counter can change before the matching fade is shown. Initialize must run
 * before anything arrives, and Dispose ends both the subscriptions and the queue.
 */
#include "duel/board/event/totems/logic/PlayTotemsManager.h"

#include <exception>
#include <functional>

#include "duel/board/event/totems/view/PlayTotemDestructionCountController.h"
#include "duel/board/event/totems/view/PlayTotemsController.h"
#include "duel/scene/models/PlayParticipantStateModel.h"
#include "duel/scene/helpers/PlayDelayService.h"
#include "duel/scene/services/PlayBlastService.h"
#include "duel/scene/services/PlayParticipantsService.h"
#include "platform/task/Awaiters.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Event::Totems::Logic {

std::string PlayTotemsManager::TotemUpdate::Describe() const {
    if (IsEdit) return "totem edit at " + Edit.Position.ToString();
    if (IsMove) return "totem move from " + Move.From.ToString() + " to " + Move.To.ToString();
    // Reached when neither IsEdit nor IsMove is set, so a new kind of update needs its own test
    // above this line.
    return "totem swap from " + Swap.From.ToString() + " to " + Swap.To.ToString();
}

PlayTotemsManager::PlayTotemsManager(Root::Gameplay::Services::PlayParticipantsService& participants,
                                     Root::Gameplay::Services::PlayBlastService& blast, Root::Helpers::PlayDelayService& delay,
                                     Root::Gameplay::Services::PlayTotemsService& service, View::PlayTotemsController& view,
                                     View::PlayTotemDestructionCountController& totemsCount)
    : _participants(participants), _blast(blast), _delay(delay), _service(service), _view(view), _totemsCount(totemsCount) {}

PlayTotemsManager::~PlayTotemsManager() = default;

void PlayTotemsManager::Initialize() {
    const auto& totems = _service.Totems();
    // Edits and swaps leave Delay at 0, so they wait for the blast alone.
    _disposables.Add(totems.EditEvent().Subscribe([this](const Play::Utils::Grid::ReactiveArrayGridEditEvent<TotemValue>& edit) {
        TotemUpdate update;
        update.IsEdit = true;
        update.Edit = edit;
        Enqueue(std::move(update));
    }));
    _disposables.Add(totems.MoveEvent().Subscribe([this](const Play::Utils::Grid::ReactiveArrayGridMoveEvent<TotemValue>& move) {
        TotemUpdate update;
        update.IsMove = true;
        update.Move = move;
        // The service registered the move's delay before publishing it; taking it removes it.
        update.Delay = _delay.GetTotemMoveDelay(move.From, move.To);
        Enqueue(std::move(update));
    }));
    _disposables.Add(totems.SwapEvent().Subscribe([this](const Play::Utils::Grid::ReactiveArrayGridSwapEvent<TotemValue>& swap) {
        TotemUpdate update;
        update.IsSwap = true;
        update.Swap = swap;
        Enqueue(std::move(update));
    }));
    _disposables.Add(_participants.PlayerState().Subscribe(
        [this](const Root::Gameplay::Services::PlayParticipantsService::State& state) { OnStateUpdated(true, state); }));
    _disposables.Add(_participants.OpponentState().Subscribe(
        [this](const Root::Gameplay::Services::PlayParticipantsService::State& state) { OnStateUpdated(false, state); }));
}

// Both side subscriptions end here, with isPlayer telling them apart. A null state is ignored and
// leaves the counter as it was.
void PlayTotemsManager::OnStateUpdated(bool isPlayer, const std::shared_ptr<const Root::Gameplay::Models::PlayParticipantStateModel>& state) {
    // Every other change of the side carries the count along unchanged.
    if (!state || state->Type != Root::Gameplay::Models::PlayParticipantStateUpdateType::TotemCount) return;
    _totemsCount.SetCount(isPlayer, state->DestroyedTotemCount);
}

// The subscriptions go first, so no grid event can reach Enqueue once the queue is disposed.
void PlayTotemsManager::Dispose() {
    _disposables.Dispose();
    if (_queue) _queue->Dispose();
}

void PlayTotemsManager::Enqueue(TotemUpdate update) {
    // The queue is built on the first change, so _queue stays null in a duel without totem
    // changes, and Dispose checks for that.
    if (!_queue)
        _queue = std::make_unique<Core::Utils::AsyncQueue<TotemUpdate>>(
            [this](TotemUpdate item, Platform::CancellationToken token) { return UpdateAsync(std::move(item), std::move(token)); });
    _queue->Enqueue(std::move(update));
}

// The parameters are taken by value because the coroutine outlives the call that starts it. The
// waits add up: with 1.0 of a blast left and a Delay of 0.5, the change is applied after 1.5. The
// task ends once the view call returns, not when the fade or slide is over, so the next update may
// start while that tween still runs.
Platform::Task<> PlayTotemsManager::UpdateAsync(TotemUpdate update, Platform::CancellationToken token) {
    auto& blast = _blast;
    if (blast.IsAnimating().Value()) {
        std::function<bool()> settled = [&blast] { return !blast.IsAnimating().Value(); };
        co_await Platform::WaitUntil(settled, token);
    }
    if (update.Delay > 0.0f) co_await Platform::Delay(update.Delay, token);
    // Cancellation can arrive during either wait, so it is tested once more before the view is
    // touched.
    if (token.IsCancellationRequested()) co_return;
    // A failing update costs itself only: the totems behind it still show.
    try {
        // Only the view calls are inside the try; an exception from the waits above leaves this
        // task.
        if (update.IsEdit) {
            Edit(update.Edit);
        } else if (update.IsMove) {
            _view.MoveOrSwap(update.Move.From, update.Move.To);
        } else if (update.IsSwap) {
            _view.MoveOrSwap(update.Swap.From, update.Swap.To);
        }
    } catch (const std::exception& error) {
        _log.Error("Failed to apply the " + update.Describe() + ": " + error.what());
    }
}

// Presence before and after decides: absent to present shows the totem, present to absent hides
// it, and present to present falls through both tests.
void PlayTotemsManager::Edit(const Play::Utils::Grid::ReactiveArrayGridEditEvent<TotemValue>& edit) {
    // Anything else, a health change among them, shows nothing.
    if (!edit.PreviousValue && edit.NewValue) {
        _view.SetVisible(edit.Position, true);
    } else if (edit.PreviousValue && !edit.NewValue) {
        _view.SetVisible(edit.Position, false);
    }
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Event::Totems::Logic
