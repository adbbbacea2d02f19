/*
 * Builds the cell markers once the board and the duel are ready, then runs selections that wait
 * for a button release and answer the hovered cell if it was offered. The predicate overloads turn
 * board contents into a pool of cells and hand it to SelectAmongstAwaitable, which does the
 * waiting. Each selection waits on the token in _selectionToken, which a newer selection, a turn
 * swap or Dispose cancels. A shared State carries the alive flag and the selection counter, so a
 * resumed selection can tell whether the service still exists and whether it is still the latest.
 */
#include "duel/hud/slotselection/PlaySlotSelectionService.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "duel/client/DuelStatusService.h"
#include "duel/client/models/protocol/entities/DuelParticipant.h"
#include "duel/client/models/protocol/steps/InitializeStep.h"
#include "duel/hud/slotselection/PlaySlotSelectionController.h"
#include "duel/scene/helpers/PlayCoordinatesService.h"
#include "duel/scene/helpers/PlayInputService.h"
#include "duel/scene/parameters/PlayBlastSlotsParameters.h"
#include "duel/scene/parameters/PlayBoardParameters.h"
#include "duel/scene/services/PlayBoardService.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "duel/scene/services/PlayTotemsService.h"
#include "platform/app/Input.h"
#include "platform/loop/Time.h"
#include "platform/task/Awaiters.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::SlotSelection {

namespace {

bool SlotPoolContains(const std::vector<Play::Utils::Grid::Coordinates>& pool,
                      const Play::Utils::Grid::Coordinates& cell) {
    return std::find(pool.begin(), pool.end(), cell) != pool.end();
}

}  // namespace

PlaySlotSelectionService::PlaySlotSelectionService(
    Root::Helpers::PlayCoordinatesService& coordinates, Root::Helpers::PlayInputService& input,
    Core::Services::Duel::DuelStatusService& status, Root::Gameplay::Services::PlayBoardService& board,
    Root::Gameplay::Services::PlayTotemsService& totems, Root::Gameplay::Services::PlaySwapTurnService& swapTurn,
    const Root::Parameters::PlayBoardParameters& boardParameters,
    const Root::Parameters::PlayBlastSlotsParameters& blastSlots, PlaySlotSelectionController& view)
    : _coordinates(coordinates),
      _input(input),
      _status(status),
      _board(board),
      _totems(totems),
      _swapTurn(swapTurn),
      _boardParameters(boardParameters),
      _blastSlots(blastSlots),
      _view(view) {}

// Suspended selections share this state, so they see the flag even if Dispose was not called
// first.
PlaySlotSelectionService::~PlaySlotSelectionService() { _state->IsAlive = false; }

void PlaySlotSelectionService::Initialize() {
    _initToken = std::make_unique<Platform::CancellationTokenSource>();
    // Runs on its own while the rest of the setup goes on; its token lets Dispose stop the wait.
    CreateMarkersAsync(_initToken->Token()).Forget();
    _sub = _swapTurn.SwapTurn().Subscribe([this](const Root::Gameplay::Services::PlaySwapTurnService::Turn& turn) {
        // An empty turn is no swap and leaves a running selection alone.
        if (!turn) return;
        if (_selectionToken) {
            _selectionToken->Cancel();
            _selectionToken->Dispose();
            _selectionToken.reset();
        }
        // A cancelled selection returns without clearing its markers, so they are hidden here.
        _view.Hide();
    });
}

void PlaySlotSelectionService::Dispose() {
    // The subscription goes first, so no turn swap can reach the tokens while they are torn down.
    _sub.Dispose();
    for (auto* source : {&_initToken, &_selectionToken}) {
        if (!*source) continue;
        (*source)->Cancel();
        (*source)->Dispose();
        source->reset();
    }
    _state->IsAlive = false;
}

Platform::Task<> PlaySlotSelectionService::CreateMarkersAsync(Platform::CancellationToken token) {
    // Positions come from the coordinates service and the player from the duel's init step, so
    // both must be ready.
    auto ready = [this] { return _coordinates.IsReady() && _status.IsDuelInitialized(); };
    auto wait = Platform::WaitUntil(ready, token);
    co_await std::move(wait);
    const auto init = _status.Init().Value();
    const auto& player = init ? init->Player : nullptr;
    // Without a player or special attacks no marker is created, and the view's calls then have
    // nothing to show.
    if (!player || !player->SpecialAttacks || player->SpecialAttacks->empty()) {
        _log.Error("Player or blast is null!");
        co_return;
    }
    const auto* positions = _coordinates.Positions();
    if (!positions) co_return;
    for (int32_t y = 0; y < positions->Height(); ++y)
        for (int32_t x = 0; x < positions->Width(); ++x) {
            const Coordinates cell(x, y);
            Platform::Vector3 position = positions->Item(cell);
            // Raises a copy of the position, so the shared positions stay unchanged.
            position.y += _boardParameters.BoardSelectorsAltitude;
            _view.Create(cell, position);
        }
}

// Cancels before replacing, so the selection waiting on the old token ends instead of sharing the
// next click with the new one.
void PlaySlotSelectionService::RenewSelectionToken() {
    if (_selectionToken) {
        _selectionToken->Cancel();
        _selectionToken->Dispose();
    }
    _selectionToken = std::make_unique<Platform::CancellationTokenSource>();
}

PlaySlotSelectionService::Pool PlaySlotSelectionService::CombinePools(const Pool& cards, const Pool& totems,
                                                                      PlaySlotSelectionPoolOperator op) const {
    const bool noCards = !cards || cards->empty();
    const bool noTotems = !totems || totems->empty();
    // These returns come before the operator is looked at, so Intersection with one empty side
    // still offers the whole other side.
    if (noCards) return totems;
    if (noTotems) return cards;
    std::vector<Coordinates> combined;
    // With cards at (0, 0) and (1, 0) and totems at (1, 0) and (2, 0), Intersection gives (1, 0),
    // while Union gives all three cells with (1, 0) once. Cells keep the cards' order, then the
    // totems'.
    switch (op) {
        case PlaySlotSelectionPoolOperator::Intersection:
            for (const auto& cell : *cards)
                if (SlotPoolContains(*totems, cell) && !SlotPoolContains(combined, cell)) combined.push_back(cell);
            return combined;
        case PlaySlotSelectionPoolOperator::Union:
            for (const auto& cell : *cards)
                if (!SlotPoolContains(combined, cell)) combined.push_back(cell);
            for (const auto& cell : *totems)
                if (!SlotPoolContains(combined, cell)) combined.push_back(cell);
            return combined;
    }
    _log.Error("Unknown pool operator: " + std::to_string(static_cast<int32_t>(op)));
    return std::nullopt;
}

Platform::Task<std::optional<PlaySlotSelectionService::Coordinates>> PlaySlotSelectionService::SelectWithPredicateAwaitable(
    SpecialAttack blast, CardPredicate predicate) {
    // The pool is a snapshot: cards that move while the player chooses do not change the offered
    // cells.
    Pool pool = _board.Cards().GetAllCoordinates(predicate);
    return SelectAmongstAwaitable(blast, std::move(pool));
}

Platform::Task<std::optional<PlaySlotSelectionService::Coordinates>>
PlaySlotSelectionService::SelectWithPredicatesAwaitable(SpecialAttack blast, CardPredicate cardPredicate,
                                                        TotemPredicate totemPredicate, PlaySlotSelectionPoolOperator op) {
    const Pool cards = _board.Cards().GetAllCoordinates(cardPredicate);
    const Pool totems = _totems.Totems().GetAllCoordinates(totemPredicate);
    Pool pool = CombinePools(cards, totems, op);
    return SelectAmongstAwaitable(blast, std::move(pool));
}

Platform::Task<std::optional<PlaySlotSelectionService::Coordinates>> PlaySlotSelectionService::SelectAmongstAwaitable(
    SpecialAttack blast, Pool positions) {
    // Done even when the new pool turns out empty, so asking for a selection always ends the
    // previous one.
    RenewSelectionToken();
    // A selection this one ends leaves none of its markers: only this pool's cells may be picked now.
    constexpr int32_t size = PlaySlotSelectionController::BOARD_SIZE;
    for (int32_t y = 0; y < size; ++y)
        for (int32_t x = 0; x < size; ++x)
            if (const Coordinates cell(x, y); !positions || !SlotPoolContains(*positions, cell)) _view.SetSelectorVisible(cell, false, false);
    // The loop above has by now hidden every selector, so this exit leaves none on the board.
    if (!positions || positions->empty()) {
        _log.Error("Slot selection canceled! (no suitable position)");
        co_return std::nullopt;
    }
    const std::vector<Coordinates> pool = *positions;
    std::string cells;
    for (const auto& cell : pool) cells += (cells.empty() ? "" : ", ") + cell.ToString();
    _log.Info("Selecting amongst positions : " + cells);
    _view.SetMaterials(_blastSlots.GetSelector(blast), _blastSlots.GetSelected(blast));
    // Cells with a totem get the raised selector.
    for (const auto& cell : pool) _view.SetSelectorVisible(cell, true, _totems.ContainsTotemAt(cell));
    // A local owner keeps the state readable after the wait, when the members may no longer exist.
    const std::shared_ptr<State> state = _state;
    state->IsSelecting = true;
    // The number identifies this selection. If selection 1 resumes after selection 2 has started,
    // it finds 2 in the counter and leaves IsSelecting true; if it resumes earlier, it clears the
    // flag and selection 2 sets it again.
    const uint64_t selection = ++state->Selection;

    // Taken by value, because _selectionToken may be replaced or reset during the wait.
    const Platform::CancellationToken token = _selectionToken->Token();
    bool isCanceled = false;
    try {
        // From the next frame on: a click's own release, in the frame that started the selection, must not end it.
        const int64_t started = Platform::Time::FrameCount();
        // Started in frame 100, the wait ignores a release in frame 100 and accepts one from frame
        // 101 on.
        auto released = Platform::WaitUntil(
            [started] { return Platform::Time::FrameCount() > started && Platform::Input::GetMouseButtonUp(0); }, token);
        co_await std::move(released);
    } catch (const Platform::OperationCanceledException&) {
        // Only recorded here, so that cancelled and finished waits both pass the alive check and
        // the flag update below.
        isCanceled = true;
    }
    // The service may be gone by now (the scene unloaded while waiting).
    if (!state->IsAlive) co_return std::nullopt;
    // A selection ended by a newer one leaves the newer one's flag standing.
    if (state->Selection == selection) state->IsSelecting = false;
    // Leaves before touching the view: its markers may already belong to a newer selection.
    if (isCanceled) co_return std::nullopt;

    for (const auto& cell : pool) _view.SetSelectorVisible(cell, false, false);
    // Read after the release, so the answer is the cell under the pointer then, not when the
    // selection began.
    const auto hovered = _input.HoveredSlot().Value();
    if (!hovered) {
        _log.Error("Slot input canceled! (clicked out of the board)");
        co_return std::nullopt;
    }
    // Hovering covers cells that were not offered, so a cell outside the pool is refused and the
    // selection ends with no cell instead of waiting for another click.
    if (SlotPoolContains(pool, hovered->Coordinates)) {
        _log.Info("Selected position is : " + hovered->Coordinates.ToString());
        co_return hovered->Coordinates;
    }
    _log.Error("Slot input canceled! (clicked on an invalid slot)");
    co_return std::nullopt;
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::SlotSelection
