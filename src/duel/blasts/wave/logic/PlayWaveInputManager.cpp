/*
 * Turns drags and clicks on the gravitational wave into an aim on the board, then into a request
 * sent through the duel facade. Initialize follows the input streams once the player is known to
 * own the attack. A drag is handled event by event in OnDrag, while a click runs as one coroutine
 * that waits for the pick. Both end in TryTrigger, which reads the hovered target for the level
 * and starts WaveAsync. They share the blast service's ongoing input and the views' visibility,
 * which OnSwapTurn resets when a swap of turn cuts the aim short.
 */
#include "duel/blasts/wave/logic/PlayWaveInputManager.h"

#include <string>

#include "duel/blasts/wave/view/PlayWaveBallController.h"
#include "duel/blasts/wave/view/PlayWaveOrbsController.h"
#include "duel/blasts/wave/view/PlayWaveSparksController.h"
#include "duel/board/world/board/cards/PlayBoardCardsController.h"
#include "duel/client/DuelFacade.h"
#include "duel/client/DuelRole.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/models/protocol/entities/DuelParticipant.h"
#include "duel/client/models/protocol/steps/InitializeStep.h"
#include "duel/hud/slotselection/PlaySlotSelectionService.h"
#include "duel/scene/helpers/PlayCardDisplayer3D.h"
#include "duel/scene/helpers/PlayCoordinatesService.h"
#include "duel/scene/helpers/PlayInputModel.h"
#include "duel/scene/helpers/PlayInputService.h"
#include "duel/scene/helpers/PreviewFilter.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/models/PlaySwapTurnModel.h"
#include "duel/scene/parameters/PlayBoardParameters.h"
#include "duel/scene/parameters/blasts/BlastWaveParameters.h"
#include "duel/scene/services/PlayBlastInput.h"
#include "duel/scene/services/PlayBlastService.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "duel/scene/ui/PlayUiService.h"
#include "platform/app/Input.h"
#include "platform/engine/Transform.h"
#include "platform/task/Awaiters.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/BooleanExtensions.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::Logic {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
using DTO::TcgCommon::SpecialAttack;
constexpr float WAVE_ELEVATION_DURATION = 0.25f;
// Counted in seconds after the lowering tween, so a completed one clears the input about 0.25 +
// 0.1 = 0.35 s after it began.
constexpr double WAVE_CLEAR_DELAY = 0.1;
// Cells per side: valid coordinates run from 0 to 3 on both axes.
constexpr int32_t WAVE_BOARD = 4;
}  // namespace

PlayWaveInputManager::PlayWaveInputManager(const Root::Parameters::PlayBoardParameters& boardParams,
                                           Core::Services::Duel::DuelStatusService& status, Root::Gameplay::Services::PlayBlastService& blast,
                                           Root::Helpers::PlayInputService& input, Core::Services::Duel::DuelFacade& facade,
                                           Root::UI::PlayUiService& ui, Helpers::SlotSelection::PlaySlotSelectionService& slotsSelection,
                                           const Root::Parameters::Blasts::BlastWaveParameters& params, View::PlayWaveBallController& ball,
                                           View::PlayWaveOrbsController& orbs, View::PlayWaveSparksController& sparks,
                                           World::Board::Cards::View::PlayBoardCardsController& board,
                                           Root::Helpers::PlayCoordinatesService& coordinates,
                                           Root::Gameplay::Services::PlaySwapTurnService& swapTurn)
    : _boardParams(boardParams),
      _status(status),
      _blast(blast),
      _input(input),
      _facade(facade),
      _ui(ui),
      _slotsSelection(slotsSelection),
      _params(params),
      _ball(ball),
      _orbs(orbs),
      _sparks(sparks),
      _board(board),
      _coordinates(coordinates),
      _swapTurn(swapTurn) {}

PlayWaveInputManager::~PlayWaveInputManager() = default;

// Spectators follow nothing. For the others the input streams wait for an init value that lists
// the gravitational wave among the player's attacks, so a player without it never reacts to the
// bar.
void PlayWaveInputManager::Initialize() {
    if (_status.Role() == Core::Services::Duel::DuelRole::Spectator) return;
    _disposables.Add(_status.Init().Subscribe([this](const Core::Services::Duel::DuelStatusService::InitValue& init) {
        // An init value without a player or an attack list leaves _isSubscribed false, so a later,
        // complete one can still open the streams.
        if (_isSubscribed || !init || !init->Player || !init->Player->SpecialAttacks) return;
        bool owned = false;
        for (const auto& entry : *init->Player->SpecialAttacks) owned = owned || entry.Name == SpecialAttack::SA_GRAVITATIONAL_WAVE;
        if (!owned) return;
        // A later initialise step (a resumed duel) finds the streams already followed.
        _isSubscribed = true;
        _disposables.Add(_blast.DragEvent().Subscribe([this](const std::pair<Core::UI::DragEvent, Input>& pair) {
            if (pair.second && pair.second->Name == SpecialAttack::SA_GRAVITATIONAL_WAVE) OnDrag(pair.first, pair.second);
        }));
        _disposables.Add(_blast.ClickEvent().Subscribe([this](const Input& input) {
            if (input && input->Name == SpecialAttack::SA_GRAVITATIONAL_WAVE) OnClick(input);
        }));
        _disposables.Add(_swapTurn.SwapTurn().Subscribe([this](const Root::Gameplay::Services::PlaySwapTurnService::Turn& turn) {
            if (turn) OnSwapTurn();
        }));
    }));
}

// The subscriptions go first, so that no event can start a new flow while the token sources are
// being cancelled. The pointers are then emptied instead of keeping disposed sources.
void PlayWaveInputManager::Dispose() {
    _disposables.Dispose();
    _elevationGroup.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_netToken);
    _netToken.reset();
    CancellationTokenSourceExtensions::CancelAndDispose(_clickToken);
    _clickToken.reset();
}

// Level 1 aims at an orb, level 2 at a cell whose neighbours rise, level 3 at a side shown by the
// sparks. The ball handle is tested at each use, because the aim and the sending go on without the
// view.
void PlayWaveInputManager::OnDrag(const Core::UI::DragEvent& evt, const Input& input) {
    const int level = input->Level;
    auto* ball = _ball.Get();
    switch (evt.Phase) {
        case Core::UI::DragPhase::PointerDown:
            return;
        case Core::UI::DragPhase::Start: {
            // Marks the wave as the current input from the first movement, which is what
            // OnSwapTurn looks for when it has to cancel the aim.
            _blast.SetInputOngoing(input);
            if (ball) ball->SetBallVisible(true, level);
            ShowSparksAndOrbs(level, true);
            Platform::Vector3 position = _input.GetPreviewPosition(Root::Helpers::PreviewFilter::None);
            position.y = _params.BallAltitude;
            // The first placement sets the position itself; later moves only give the ball a
            // target.
            if (ball) ball->SetBallPosition(position);
            return;
        }
        case Core::UI::DragPhase::Dragging: {
            Platform::Vector3 position = _input.GetPreviewPosition(Root::Helpers::PreviewFilter::None);
            if (level == 1) {
                Platform::Vector3 orb;
                // Over an orb the ball's target snaps to that orb, otherwise it stays on the
                // pointer's preview position.
                if (auto* orbs = _orbs.Get(); orbs && orbs->GetHoveredPosition(orb)) position = orb;
            } else if (level == 2) {
                position = _input.GetPreviewPosition(Root::Helpers::PreviewFilter::All);
                const auto slot = _input.HoveredSlot().Value();
                if (!slot) {
                    HideElevateds(false);
                } else if (!_hovered || *_hovered != slot->Coordinates) {
                    // Runs only when the hovered cell changes, so repeated events over one cell do
                    // not restart the tweens. Going from (1,1) to (2,1) lowers the old neighbours
                    // first; HideElevateds also empties _hovered, so the new cell must be stored
                    // after it and before ShowElevateds, whose tilt depends on it.
                    HideElevateds(false);
                    _hovered = slot->Coordinates;
                    for (Card* card : GetNeighbourCards(slot->Coordinates)) _elevateds.emplace_back(card);
                    ShowElevateds();
                }
            }
            // The preview's height is replaced whatever the level, so the ball keeps one altitude
            // over orbs, cells and cards.
            position.y = _params.BallAltitude;
            if (ball) ball->SetTargetPosition(position);
            return;
        }
        case Core::UI::DragPhase::End: {
            // This empties _hovered, yet TryTrigger below still finds its cell, since it reads the
            // input service's hovered slot instead.
            if (level == 2) HideElevateds(true);
            _blast.SetInputOngoing(nullptr);
            const bool triggered = TryTrigger(level);
            _log.Info("Wave level " + std::to_string(level) + " triggered : " + (triggered ? "True" : "False"));
            if (ball) ball->SetBallVisible(false, level);
            // Hidden after TryTrigger, which has to ask these same views what is hovered.
            ShowSparksAndOrbs(level, false);
            // Only an aim that sent nothing brings the bar back here. After a sent one, WaveAsync
            // does it if the request fails.
            if (!triggered) _ui.SetBlastsVisible(true);
            return;
        }
    }
}

// The bar forwards no report of a drag the swap cut, so its End never comes: put the aim away here.
void PlayWaveInputManager::OnSwapTurn() {
    CancellationTokenSourceExtensions::CancelAndDispose(_clickToken);
    _clickToken.reset();
    const auto ongoing = _blast.OngoingInput().Value();
    // Another attack may be the ongoing one; its aim belongs to other code and is left alone.
    if (!ongoing || ongoing->Name != SpecialAttack::SA_GRAVITATIONAL_WAVE) return;
    if (ongoing->Level == 2) HideElevateds(false);
    if (auto* ball = _ball.Get()) ball->SetBallVisible(false, ongoing->Level);
    ShowSparksAndOrbs(ongoing->Level, false);
    _blast.SetInputOngoing(nullptr);
}

// Each click gets its own token source, kept in _clickToken so that OnSwapTurn and Dispose can
// cancel the waiting flow.
void PlayWaveInputManager::OnClick(const Input& input) {
    _clickToken = CancellationTokenSourceExtensions::Renew(_clickToken);
    ClickInputAsync(input, _clickToken->Token()).Forget();
}

Platform::Task<> PlayWaveInputManager::ClickInputAsync(Input input, Platform::CancellationToken token) {
    const int level = input->Level;
    // Set before the first wait, so that a swap during the pick finds the wave ongoing and can put
    // its views away.
    _blast.SetInputOngoing(input);
    ShowSparksAndOrbs(level, true);
    if (level == 2) {
        // Every cell is offered, empty or not; the hovered cell at the end is what counts.
        auto picking = _slotsSelection.SelectWithPredicateAwaitable(SpecialAttack::SA_GRAVITATIONAL_WAVE, [](const auto&) { return true; });
        co_await picking;
    } else {
        // From the next frame on, so the bar click's own release does not count.
        auto frame = Platform::NextFrame(token);
        co_await frame;
        auto release = Platform::WaitUntil([] { return Platform::Input::GetMouseButtonUp(0); }, token);
        co_await release;
    }
    // The selection above is not given the token, so cancellation is tested here for both
    // branches. A flow cut by OnSwapTurn must stop before TryTrigger, and has nothing to hide
    // because OnSwapTurn did it.
    if (token.IsCancellationRequested()) co_return;
    const bool triggered = TryTrigger(level);
    _log.Info("Wave level " + std::to_string(level) + " triggered : " + (triggered ? "True" : "False"));
    ShowSparksAndOrbs(level, false);
    if (!triggered) _ui.SetBlastsVisible(true);
    _blast.SetInputOngoing(nullptr);
}

// Reads the target at the moment of release and starts the request, or returns false with nothing
// sent when no target is hovered, a view is gone or the level is not 1 to 3. Level 1 fills both
// cell and direction. Level 2 fills the cell and leaves EAST; level 3 fills the direction and
// leaves (0,0).
bool PlayWaveInputManager::TryTrigger(int level) {
    Coordinates cell(0, 0);
    Direction direction = Direction::EAST;
    if (level == 3) {
        auto* sparks = _sparks.Get();
        const auto hovered = sparks ? sparks->GetHoveredDirection() : std::nullopt;
        if (!hovered) return false;
        direction = *hovered;
    } else if (level == 2) {
        const auto slot = _input.HoveredSlot().Value();
        if (!slot) return false;
        cell = slot->Coordinates;
    } else if (level == 1) {
        auto* orbs = _orbs.Get();
        if (!orbs || !orbs->GetHoveredCoordinates(cell, direction)) return false;
    } else {
        return false;
    }
    _netToken = CancellationTokenSourceExtensions::Renew(_netToken);
    // Not awaited: true means that the request was started, not that it was accepted.
    WaveAsync(cell, direction, level, _netToken->Token()).Forget();
    return true;
}

// Waits for the facade's answer; a refusal shows the blasts again so that the player can retry.
Platform::Task<> PlayWaveInputManager::WaveAsync(Coordinates coordinates, Direction direction, int level, Platform::CancellationToken token) {
    auto sending = _facade.BlastWaveAsync(coordinates, direction, level, token);
    const bool ok = co_await sending;
    _log.Report("Wave result : " + Core::Utils::Extensions::BooleanExtensions::AsStatus(ok), ok);
    if (!ok) _ui.SetBlastsVisible(true);
}

// Level 2 matches neither branch, as its aim is shown by raised cards.
void PlayWaveInputManager::ShowSparksAndOrbs(int level, bool areVisibles) {
    if (level == 3) {
        if (auto* sparks = _sparks.Get()) sparks->SetActive(areVisibles);
    } else if (level == 1) {
        if (auto* orbs = _orbs.Get()) orbs->SetVisible(areVisibles);
    }
}

std::vector<PlayWaveInputManager::Card*> PlayWaveInputManager::GetNeighbourCards(Coordinates cell) const {
    std::vector<Card*> cards;
    auto* board = _board.Get();
    if (!board) return cards;
    // The order is y - 1, y + 1, x - 1, x + 1. For cell (0,0) the first and third fall off the
    // board, which leaves (0,1) and (1,0).
    const Coordinates around[] = {Coordinates(cell.X, cell.Y - 1), Coordinates(cell.X, cell.Y + 1), Coordinates(cell.X - 1, cell.Y),
                                  Coordinates(cell.X + 1, cell.Y)};
    for (const auto& next : around) {
        if (next.X < 0 || next.Y < 0 || next.X >= WAVE_BOARD || next.Y >= WAVE_BOARD) continue;
        // Cells without a card are skipped, so the list may hold fewer than four entries, or none.
        if (auto* card = board->Get(next)) cards.push_back(card);
    }
    return cards;
}

// Needs _hovered to be set already, because the tilt of each card is worked out from it.
void PlayWaveInputManager::ShowElevateds() {
    for (const auto& card : _elevateds) {
        if (!card) continue;
        // The group is keyed by card, so each card's animation has a source of its own.
        auto& source = _elevationGroup.Renew(card.Get());
        SetElevatedAsync(card, true, false, source.Token()).Forget();
    }
}

// Lowers the raised cards and forgets them together with the hovered cell. With nothing raised it
// starts no animation, so clearBlastInput then has no effect.
void PlayWaveInputManager::HideElevateds(bool clearBlastInput) {
    for (size_t i = 0; i < _elevateds.size(); ++i) {
        const auto& card = _elevateds[i];
        if (!card) continue;
        auto& source = _elevationGroup.Renew(card.Get());
        // Only the first entry carries the clearing, so that it is not repeated for each card.
        SetElevatedAsync(card, false, clearBlastInput && i == 0, source.Token()).Forget();
    }
    _elevateds.clear();
    _hovered.reset();
}

Platform::Task<> PlayWaveInputManager::SetElevatedAsync(Platform::Handle<Card> card, bool isElevated, bool clearBlastInput,
                                                        Platform::CancellationToken token) {
    if (!card) co_return;
    const float height = isElevated ? _params.ElevatedAltitude + _boardParams.BoardCardAltitude : _boardParams.BoardCardAltitude;
    auto& transform = card->GetTransform();
    // Starts from the card's present pose, not its rest pose, so a card caught halfway up turns
    // back without a jump.
    const Platform::Vector3 startPosition = transform.LocalPosition();
    const Platform::Quaternion startRotation = transform.LocalRotation();
    Platform::Vector3 endPosition = startPosition;
    // Height runs along the card's negative local z, so a larger height gives a smaller z. Only z
    // changes; x and y keep their starting values.
    endPosition.z = -height;
    // Lowering ends untilted, and so does a rise with no hovered cell.
    Platform::Quaternion endRotation = Platform::Quaternion::Identity();
    if (isElevated && _hovered) {
        // Tilted away from the hovered cell.
        const Platform::Vector3 cell = _coordinates.GetPosition(*_hovered);
        const Platform::Vector3 world = transform.Position();
        if (world.x != cell.x) {
            // A card at x = 2 beside a cell at x = 1 gives s = 1, so it turns by +ElevatedTilt
            // about y; one at x = 0 turns the other way.
            const float s = world.x - cell.x >= 0.0f ? 1.0f : -1.0f;
            endRotation = Platform::Quaternion::Euler(0.0f, s * _params.ElevatedTilt, 0.0f);
        } else {
            // Same column, so the turn is about x: a card at z = 3 with the cell at z = 2 gives 2
            // - 3 = -1 and thus -ElevatedTilt.
            const float s = cell.z - world.z >= 0.0f ? 1.0f : -1.0f;
            endRotation = Platform::Quaternion::Euler(s * _params.ElevatedTilt, 0.0f, 0.0f);
        }
    }
    Core::Utils::Interpolation::Progress step = [card, startPosition, endPosition, startRotation, endRotation](float p) {
        // The card can go away between two frames of the tween, so the captured handle is tested
        // at each step.
        if (!card) return;
        // Progress is kept within 0 and 1, so the pose never passes its end points.
        const float t = std::clamp(p, 0.0f, 1.0f);
        card->GetTransform().SetLocalPositionAndRotation(startPosition + (endPosition - startPosition) * t,
                                                        Platform::Quaternion::Lerp(startRotation, endRotation, t));
    };
    auto tween = Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, WAVE_ELEVATION_DURATION, Core::Utils::Easing::EasingFunction::EaseInOutCubic,
                                                   token);
    co_await tween;
    // Cancellation is tested after each wait, so a lowering replaced or disposed meanwhile does
    // not clear the ongoing input.
    if (!clearBlastInput || token.IsCancellationRequested()) co_return;
    auto wait = Platform::Delay(WAVE_CLEAR_DELAY, token);
    co_await wait;
    if (token.IsCancellationRequested()) co_return;
    _blast.SetInputOngoing(nullptr);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Wave::Logic
