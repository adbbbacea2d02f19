/*
 * Drives the turn clock from two events: the start step begins the first countdown, and every swap
 * of turn clears the side that just ended and begins the next. Both replace the cancellation
 * source before calling CountdownAsync, and each countdown keeps the token it was given, so an
 * older loop can tell that it has been superseded. The loop updates the chrono frame by frame and
 * sets off the warning. The small setters at the end route each call to the footer for the player
 * or to the header for the opponent.
 */
#include "duel/hud/ui/timers/PlayTimersManager.h"

#include "account/TimeService.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/models/protocol/steps/InitializeStep.h"
#include "duel/client/models/protocol/steps/StartStep.h"
#include "duel/hud/ui/footer/PlayFooterController.h"
#include "duel/hud/ui/header/PlayHeaderController.h"
#include "duel/hud/ui/timers/PlayVignetteController.h"
#include "duel/scene/models/PlaySwapTurnModel.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "overlays/audio/AudioPlaySounds.h"
#include "overlays/audio/AudioService.h"
#include "platform/loop/Time.h"
#include "platform/task/Awaiters.h"
#include "platform/task/CancellationToken.h"
#include "utils/IVerifiableDisposable.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Timers {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
}

PlayTimersManager::PlayTimersManager(Core::Services::Audio::AudioService& audio, Root::Gameplay::Services::PlaySwapTurnService& swapTurn,
                                     Core::Services::Duel::DuelStatusService& status, Core::Services::Time::TimeService& time,
                                     Header::PlayHeaderController& header, Footer::PlayFooterController& footer,
                                     PlayVignetteController& vignette)
    : _audio(audio), _swapTurn(swapTurn), _status(status), _time(time), _header(&header), _footer(&footer), _vignette(&vignette) {}

PlayTimersManager::~PlayTimersManager() = default;

void PlayTimersManager::Initialize() {
    _disposables.Add(_swapTurn.SwapTurn().Subscribe([this](const Root::Gameplay::Services::PlaySwapTurnService::Turn& turn) {
        if (!turn) return;
        // The countdown sound belongs to the turn that ended, so it is stopped here and does not
        // run on into the next one.
        if (_afkSound) _afkSound->Dispose();
        _afkSound.reset();
        StopVignette();
        // The side whose turn ended.
        const bool endedIsPlayer = !turn->IsPlayersTurn;
        // A cancelled countdown returns without tidying up, so the ended side's chrono has to be
        // reset here.
        SetChronoPulsing(endedIsPlayer, false);
        SetChronoVisible(endedIsPlayer, false);
        // The source is replaced before its token is taken, so the new countdown never shares a
        // token with the one it follows.
        _token = CancellationTokenSourceExtensions::Renew(_token);
        CountdownAsync(turn->TurnEndAt, turn->IsPlayersTurn, _token->Token()).Forget();
    }));
    _disposables.Add(_status.Start().Subscribe([this](const Core::Services::Duel::DuelStatusService::StartValue& start) {
        if (!start) return;
        // The side to begin is read from the init value; if that is absent, the countdown goes to
        // the opponent's chrono.
        const auto init = _status.Init().Value();
        _token = CancellationTokenSourceExtensions::Renew(_token);
        CountdownAsync(start->TurnEndAt, init && init->YouStart, _token->Token()).Forget();
    }));
}

// Subscriptions are dropped before the token is cancelled, otherwise an event in between could
// start a fresh countdown.
void PlayTimersManager::Dispose() {
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
}

// The end time and token are taken by value because the coroutine goes on using its parameters
// after the caller has returned.
Platform::Task<> PlayTimersManager::CountdownAsync(Core::Utils::DateTime end, bool isPlayer, Platform::CancellationToken token) {
    SetChronoVisible(isPlayer, true);
    bool isWarning = false;
    // The server clock is read once; the frames count on from there.
    float remaining = _time.SecondsFromNow(end);
    // If the end has already passed, the body never runs and the chrono shown above is hidden
    // again straight away.
    while (remaining > 0.0f && !token.IsCancellationRequested()) {
        SetChronoTime(isPlayer, remaining);
        // The flag lets the warning fire once per countdown, on the first frame at or under the
        // threshold. A step from 10.01 to 9.99 triggers it, and a turn that begins with 8 seconds
        // left warns on its first frame.
        if (remaining <= THRESHOLD && !isWarning) {
            isWarning = true;
            SetChronoPulsing(isPlayer, true);
            if (isPlayer) {
                if (auto* vignette = _vignette.Get()) vignette->SetPulsing(true);
                // The handle is kept so that the next swap of turn can cut the sound short.
                _afkSound = _audio.PlaySound(Core::Services::Audio::AudioPlaySounds::sfx_play_afk_countdown);
            }
        }
        remaining -= static_cast<float>(Platform::Time::DeltaTime());
        co_await Platform::NextFrame(token);
    }
    // After a cancellation the chrono and vignette may already serve the next turn, so only a
    // countdown that ran out by itself resets them.
    if (token.IsCancellationRequested()) co_return;
    StopVignette();
    SetChronoPulsing(isPlayer, false);
    SetChronoVisible(isPlayer, false);
}

void PlayTimersManager::StopVignette() {
    if (auto* vignette = _vignette.Get()) vignette->SetPulsing(false);
}

// Like the two setters below, it does nothing if the controller for that side is gone.
void PlayTimersManager::SetChronoVisible(bool isPlayer, bool isVisible) {
    if (isPlayer) {
        if (auto* footer = _footer.Get()) footer->SetChronoVisible(isVisible);
    } else if (auto* header = _header.Get()) {
        header->SetChronoVisible(isVisible);
    }
}

void PlayTimersManager::SetChronoPulsing(bool isPlayer, bool isPulsing) {
    if (isPlayer) {
        if (auto* footer = _footer.Get()) footer->SetChronoPulsing(isPulsing);
    } else if (auto* header = _header.Get()) {
        header->SetChronoPulsing(isPulsing);
    }
}

void PlayTimersManager::SetChronoTime(bool isPlayer, float seconds) {
    if (isPlayer) {
        if (auto* footer = _footer.Get()) footer->SetChronoTime(seconds);
    } else if (auto* header = _header.Get()) {
        header->SetChronoTime(seconds);
    }
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Timers
