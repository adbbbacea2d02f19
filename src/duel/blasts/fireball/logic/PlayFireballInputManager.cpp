/*
 * Turns the local player's fireball gestures into a request to the server, either by dragging a
 * ball onto a cell or by clicking and then picking a cell. Initialize waits for the duel's initial
 * data and follows the input streams only if the player owns a fireball. Both routes mark the
 * input as ongoing in the blast service, end in SendAsync and clear the mark. They share _token,
 * through which a turn swap or Dispose cancels a pick or a send. The drag also owns a looping
 * sound and the aim display, which have to be taken down on each way out.
 */
#include "duel/blasts/fireball/logic/PlayFireballInputManager.h"

#include <optional>
#include <string>
#include <vector>

#include "duel/blasts/fireball/logic/PlayFireballExtensions.h"
#include "duel/blasts/fireball/view/PlayFireballBallController.h"
#include "duel/blasts/fireball/view/PlayFireballEdgesController.h"
#include "duel/client/DuelFacade.h"
#include "duel/client/DuelRole.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/models/protocol/entities/DuelParticipant.h"
#include "duel/client/models/protocol/steps/InitializeStep.h"
#include "duel/hud/slotselection/PlaySlotSelectionPoolOperator.h"
#include "duel/hud/slotselection/PlaySlotSelectionService.h"
#include "duel/scene/helpers/PlayInputModel.h"
#include "duel/scene/helpers/PlayInputService.h"
#include "duel/scene/helpers/PreviewFilter.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/models/PlaySwapTurnModel.h"
#include "duel/scene/models/PlayTotemModel.h"
#include "duel/scene/parameters/blasts/BlastFireballParameters.h"
#include "duel/scene/services/PlayBlastInput.h"
#include "duel/scene/services/PlayBlastService.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "duel/scene/ui/PlayUiService.h"
#include "overlays/audio/AudioPlaySounds.h"
#include "overlays/audio/AudioService.h"
#include "utils/IVerifiableDisposable.h"
#include "utils/extensions/BooleanExtensions.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::Logic {

namespace {
using Core::Services::Audio::AudioPlaySounds;
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
using DTO::TcgCommon::SpecialAttack;
}  // namespace

PlayFireballInputManager::PlayFireballInputManager(
    Core::Services::Audio::AudioService& audio, const Root::Parameters::Blasts::BlastFireballParameters& params,
    Core::Services::Duel::DuelStatusService& status, Root::Gameplay::Services::PlayBlastService& blast,
    Root::Helpers::PlayInputService& input, Core::Services::Duel::DuelFacade& facade, Root::Gameplay::Services::PlayBoardService& board,
    Root::UI::PlayUiService& ui, Helpers::SlotSelection::PlaySlotSelectionService& slotSelection,
    Root::Gameplay::Services::PlaySwapTurnService& swapTurn, View::PlayFireballBallController& ball, View::PlayFireballEdgesController& edges)
    : _audio(audio),
      _params(params),
      _status(status),
      _blast(blast),
      _input(input),
      _facade(facade),
      _board(board),
      _ui(ui),
      _slotSelection(slotSelection),
      _swapTurn(swapTurn),
      _ball(ball),
      _edges(edges) {}

PlayFireballInputManager::~PlayFireballInputManager() = default;

void PlayFireballInputManager::Initialize() {
    // A spectator has no input to give, so nothing is subscribed and the other handlers never run.
    if (_status.Role() == Core::Services::Duel::DuelRole::Spectator) return;
    _disposables.Add(_status.Init().Subscribe([this](const Core::Services::Duel::DuelStatusService::InitValue& init) {
        // The step, its player and the attack list can each be absent, and all three are tested
        // before the list is read.
        if (!init || !init->Player || !init->Player->SpecialAttacks) return;
        for (const auto& entry : *init->Player->SpecialAttacks) {
            if (entry.Name != SpecialAttack::SA_FIREBALL) continue;
            Subscribe();
            // One match is enough, so the rest of the list is not looked at.
            return;
        }
    }));
}

void PlayFireballInputManager::Subscribe() {
    // A later initialise step (a resumed duel) finds the streams already followed.
    if (_isSubscribed) return;
    _isSubscribed = true;
    _disposables.Add(_blast.DragEvent().Subscribe([this](const std::pair<Core::UI::DragEvent, Input>& pair) {
        // The filter by name keeps other attacks out and also guarantees OnDrag a non-null input,
        // which it reads without a test. The click stream below does the same for OnClick.
        if (pair.second && pair.second->Name == SpecialAttack::SA_FIREBALL) OnDrag(pair.first, pair.second);
    }));
    _disposables.Add(_blast.ClickEvent().Subscribe([this](const Input& input) {
        if (input && input->Name == SpecialAttack::SA_FIREBALL) OnClick(input);
    }));
    _disposables.Add(_swapTurn.SwapTurn().Subscribe([this](const Root::Gameplay::Services::PlaySwapTurnService::Turn& turn) {
        if (turn) OnSwapTurn();
    }));
}

void PlayFireballInputManager::Dispose() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
    _disposables.Dispose();
    // Once the subscriptions are gone no drag end or turn swap can arrive to stop the loop, so it
    // is stopped here.
    StopLoop();
}

void PlayFireballInputManager::StopLoop() {
    // Does nothing when no loop is playing, so callers need not know whether a drag had started.
    if (_loopSound) _loopSound->Dispose();
    _loopSound.reset();
}

// Clears all that a drag may have shown, whatever the level: the level only selects the ball,
// while cell and board edges are always cleared. The views are handles and may already be gone.
void PlayFireballInputManager::HideAim(int level) {
    if (auto* ball = _ball.Get()) ball->SetBallVisible(false, level);
    if (auto* edges = _edges.Get()) {
        edges->ShowSlotsEdges({});
        edges->ShowBoardEdges(false);
    }
}

void PlayFireballInputManager::OnDrag(const Core::UI::DragEvent& evt, const Input& input) {
    const int level = input->Level;
    auto* ball = _ball.Get();
    auto* edges = _edges.Get();
    switch (evt.Phase) {
        // A press alone is not yet a drag, so nothing is marked or shown until Start.
        case Core::UI::DragPhase::PointerDown:
            return;
        case Core::UI::DragPhase::Start: {
            // OnSwapTurn looks at this mark to decide whether there is an aim to take down.
            _blast.SetInputOngoing(input);
            Platform::Vector3 position = _input.GetPreviewPosition(Root::Helpers::PreviewFilter::Card);
            // Only x and z follow the pointer; the ball stays at a fixed height above the board.
            position.y = _params.BallAltitude;
            if (ball) {
                ball->SetBallVisible(true, level);
                ball->SetBallPosition(position, level);
            }
            _audio.PlaySound(AudioPlaySounds::sfx_play_blast_fireball_drag_start);
            // Stops a loop left from an earlier drag before its handle is overwritten, since
            // _loopSound is the only hold on it.
            StopLoop();
            _loopSound = _audio.PlaySound(AudioPlaySounds::sfx_play_blast_fireball_drag_loop, Core::Services::Audio::AudioLoopTransition::Raw);
            return;
        }
        case Core::UI::DragPhase::Dragging: {
            // Filled in by the call below; a hovered cell is highlighted only if this is true as
            // well.
            bool conform = false;
            Platform::Vector3 position = _input.GetPreviewPosition(Root::Helpers::PreviewFilter::Card, conform);
            position.y = _params.BallAltitude;
            if (ball) ball->SetTargetPosition(position);
            if (!edges) return;
            const auto hovered = _input.HoveredSlot().Value();
            if (hovered && conform) {
                // The edges preview the area by level: 2 marks the target and the neighbours that
                // qualify, 3 marks the target and the whole board, and other levels mark the
                // target alone.
                if (level == 2) {
                    edges->ShowSlotsEdges(PlayFireballExtensions::GetNeighbors(_board, hovered->Coordinates));
                } else if (level == 3) {
                    edges->ShowSlotsEdges({hovered->Coordinates});
                    edges->ShowBoardEdges(true);
                } else {
                    edges->ShowSlotsEdges({hovered->Coordinates});
                }
            } else {
                // Leaving the valid area clears both displays, so no highlight remains from the
                // last cell.
                edges->ShowSlotsEdges({});
                edges->ShowBoardEdges(false);
            }
            return;
        }
        case Core::UI::DragPhase::End: {
            HideAim(level);
            // The drop counts on any cell, a card on it or not: the server judges the target.
            if (const auto hovered = _input.HoveredSlot().Value()) {
                // Stored in the member, so that a turn swap or Dispose can cancel the request
                // after this handler has returned.
                _token = CancellationTokenSourceExtensions::Renew(_token);
                SendAsync(hovered->Coordinates, level, _token->Token()).Forget();
            } else {
                // No request goes out in this case, so SendAsync cannot bring the blasts back on
                // failure and it is done here.
                _ui.SetBlastsVisible(true);
                _log.Error("No hovered slot, fireball has been canceled!");
            }
            _blast.SetInputOngoing(nullptr);
            // Level 3 has its own end sound; levels 1 and 2 share the other. It plays whether or
            // not a cell was hit.
            _audio.PlaySound(level == 3 ? AudioPlaySounds::sfx_play_blast_fireball_drag_end_3
                                        : AudioPlaySounds::sfx_play_blast_fireball_drag_end_1);
            StopLoop();
            return;
        }
    }
}

void PlayFireballInputManager::OnClick(const Input& input) {
    _token = CancellationTokenSourceExtensions::Renew(_token);
    PickAsync(input, _token->Token()).Forget();
}

// The input is taken by value because its level is read after the wait, when the caller's
// reference may no longer be valid.
Platform::Task<> PlayFireballInputManager::PickAsync(Input input, Platform::CancellationToken token) {
    _blast.SetInputOngoing(input);
    // The two predicates accept a cell with a card or a cell with a totem, and Union joins the two
    // sets. An empty result means that nothing was picked.
    auto picking = _slotSelection.SelectWithPredicatesAwaitable(
        SpecialAttack::SA_FIREBALL, [](const auto& card) { return card != nullptr; }, [](const auto& totem) { return totem != nullptr; },
        Helpers::SlotSelection::PlaySlotSelectionPoolOperator::Union);
    const std::optional<Coordinates> cell = co_await picking;
    if (cell) {
        _log.Info("Fireball input level " + std::to_string(input->Level) + " at " + cell->ToString());
        // The turn may have swapped while the player was choosing; the pick is then logged but not
        // sent.
        if (!token.IsCancellationRequested()) SendAsync(*cell, input->Level, token).Forget();
    } else {
        _log.Error("Blast input canceled!");
    }
    // Reached with or without a picked cell, and without waiting for the server, as the send runs
    // on its own.
    _blast.SetInputOngoing(nullptr);
}

Platform::Task<> PlayFireballInputManager::SendAsync(Coordinates cell, int level, Platform::CancellationToken token) {
    auto sending = _facade.BlastFireballAsync(cell, level, token);
    const bool ok = co_await sending;
    _log.Report("Fireball result : " + Core::Utils::Extensions::BooleanExtensions::AsStatus(ok), ok);
    // A refused or failed request gives the blasts back to the player, who can then try again.
    if (!ok) _ui.SetBlastsVisible(true);
}

void PlayFireballInputManager::OnSwapTurn() {
    // Cancelled before the test below, because a request already sent has no ongoing mark any more
    // but still holds this token.
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
    if (!_blast.IsInputOngoing()) return;
    // Read before the mark is cleared, since HideAim needs the level to find the right ball; level
    // 1 stands in if the value is empty.
    const auto ongoing = _blast.OngoingInput().Value();
    HideAim(ongoing ? ongoing->Level : 1);
    StopLoop();
    _blast.SetInputOngoing(nullptr);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Fireball::Logic
