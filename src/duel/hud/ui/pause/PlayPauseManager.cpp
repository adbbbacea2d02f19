/*
 * Follows the turn stream, mirrors its pause flag on the overlay, and on a change from paused to
 * running starts a delayed reconnection. Dispose ends the subscription and cancels a reconnection
 * still waiting.
 */
#include "duel/hud/ui/pause/PlayPauseManager.h"

#include "account/ReconnectionService.h"
#include "duel/hud/ui/pause/PlayPauseController.h"
#include "duel/scene/models/PlaySwapTurnModel.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "platform/task/Awaiters.h"
#include "platform/task/CancellationToken.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Pause {

PlayPauseManager::PlayPauseManager(Core::Services::Reconnection::ReconnectionService& reconnection,
                                   Root::Gameplay::Services::PlaySwapTurnService& swapTurn, PlayPauseController& view)
    : _reconnection(reconnection), _swapTurn(swapTurn), _view(&view) {}

PlayPauseManager::~PlayPauseManager() = default;

void PlayPauseManager::Initialize() {
    _sub = _swapTurn.SwapTurn().Subscribe([this](const Root::Gameplay::Services::PlaySwapTurnService::Turn& model) {
        // A null turn says nothing about the pause, so overlay and remembered state stay as they
        // are.
        if (!model) return;
        if (auto* view = _view.Get()) view->SetPaused(model->IsPaused);
        // True on the resume edge alone: paused then running reconnects, running then running does
        // not.
        if (_isPaused && !model->IsPaused) {
            Core::Utils::Logging::Log::Info("Resume!", LOG);
            if (!_token) _token = std::make_unique<Platform::CancellationTokenSource>();
            ResynchronizeAsync(RESYNC_DELAY, _token->Token()).Forget();
        }
        // Stored last, since the test above needs the previous value.
        _isPaused = model->IsPaused;
    });
}

void PlayPauseManager::Dispose() {
    // Unsubscribing first keeps a late turn from creating a new token source after the
    // cancellation.
    _sub.Dispose();
    Core::Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_token);
}

Platform::Task<> PlayPauseManager::ResynchronizeAsync(float delay, Platform::CancellationToken token) {
    co_await Platform::Delay(delay, token);
    // Cancellation during the delay must not lead to a reconnection.
    if (token.IsCancellationRequested()) co_return;
    _reconnection.Reconnect();
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Pause
