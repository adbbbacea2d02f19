/*
 * Turns changes of the board's card state into calls on the cards view. Edit, move and swap events
 * are wrapped as updates and queued; UpdateAsync then holds each one back until blasts have
 * settled and both card backs are loaded. Glow, swap-turn and colour-setting changes bypass the
 * queue and reach the view directly. The view can therefore lag behind the board, which is why an
 * update carries its own event data and does not read the board again.
 */
#include "duel/board/world/board/cards/PlayBoardCardsManager.h"

#include <algorithm>
#include <exception>

#include "cards/DisplayCardsService.h"
#include "duel/board/world/board/cards/PlayBoardCardsController.h"
#include "duel/board/world/board/slots/PlayBoardSlotsController.h"
#include "duel/board/world/helpers/PlayAssetsService.h"
#include "duel/board/world/transfer/PlayTransferService.h"
#include "duel/scene/helpers/PlayCardDisplayer3D.h"
#include "duel/scene/helpers/PlayDelayService.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/services/PlayBlastService.h"
#include "duel/scene/services/PlayBoardService.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "overlays/settings/accessibility/PlayGlowParameters.h"
#include "platform/render/Renderer.h"
#include "platform/task/Awaiters.h"
#include "shell/persistance/PersistanceService.h"
#include "systems/persistance/DeviceSettings.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Cards::Logic {

namespace {
using Coordinates = Play::Utils::Grid::Coordinates;

// Fills {0} with the first cell and {1} with the second; without a second cell a {1} is left as it
// is.
std::string BoardCardsManagerText(std::string_view text, const Coordinates& a, const std::optional<Coordinates>& b = std::nullopt) {
    std::string line(text);
    if (const auto at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, a.ToString());
    if (const auto at = line.find("{1}"); b && at != std::string::npos) line.replace(at, 3, b->ToString());
    return line;
}
}  // namespace

// Each of the three factories sets one flag and the matching payload, and UpdateAsync branches on
// that flag.
PlayBoardCardsManager::BoardUpdate PlayBoardCardsManager::BoardUpdate::OfEdit(Play::Utils::Grid::ReactiveArrayGridEditEvent<CardValue> edit) {
    BoardUpdate update;
    update.IsEdit = true;
    update.Edit = std::move(edit);
    return update;
}

// The delay is read by the caller when the event arrives and travels with the update, since the
// update may run much later.
PlayBoardCardsManager::BoardUpdate PlayBoardCardsManager::BoardUpdate::OfMove(Play::Utils::Grid::ReactiveArrayGridMoveEvent<CardValue> move,
                                                                              float delay) {
    BoardUpdate update;
    update.IsMove = true;
    update.Move = std::move(move);
    update.Delay = delay;
    return update;
}

PlayBoardCardsManager::BoardUpdate PlayBoardCardsManager::BoardUpdate::OfSwap(Play::Utils::Grid::ReactiveArrayGridSwapEvent<CardValue> swap) {
    BoardUpdate update;
    update.IsSwap = true;
    update.Swap = std::move(swap);
    return update;
}

std::string PlayBoardCardsManager::BoardUpdate::Describe() const {
    if (IsEdit) return "edit at " + Edit.Position.ToString();
    if (IsMove) return "move from " + Move.From.ToString() + " to " + Move.To.ToString();
    // The remaining case: an update that is neither an edit nor a move is described as a swap.
    return "swap from " + Swap.From.ToString() + " to " + Swap.To.ToString();
}

PlayBoardCardsManager::PlayBoardCardsManager(Services::Persistance::PersistanceService& persistance,
                                             Services::Cards::DisplayCardsService& display, Transfer::PlayTransferService& transfer,
                                             Helpers::PlayAssetsService& assets, Root::Gameplay::Services::PlayBoardService& board,
                                             Root::Gameplay::Services::PlayBlastService& blasts, Root::Helpers::PlayDelayService& delays,
                                             Root::Gameplay::Services::PlaySwapTurnService& swapTurn,
                                             Root::Parameters::PlayGlowParameters& glow, Slots::View::PlayBoardSlotsController& slots,
                                             View::PlayBoardCardsController& view)
    : _persistance(persistance),
      _display(display),
      _transfer(transfer),
      _assets(assets),
      _board(board),
      _blasts(blasts),
      _delays(delays),
      _swapTurn(swapTurn),
      _glow(glow),
      _slots(slots),
      _view(view) {}

PlayBoardCardsManager::~PlayBoardCardsManager() = default;

// Subscribes to the board and the settings. Handlers capture this, so Dispose has to run before
// the manager goes away.
void PlayBoardCardsManager::Initialize() {
    const auto& cards = _board.Cards();
    _disposables.Add(cards.EditEvent().Subscribe(
        [this](const Play::Utils::Grid::ReactiveArrayGridEditEvent<CardValue>& edit) { Enqueue(BoardUpdate::OfEdit(edit)); }));
    _disposables.Add(cards.MoveEvent().Subscribe([this](const Play::Utils::Grid::ReactiveArrayGridMoveEvent<CardValue>& move) {
        // The board records a move's delay before it publishes the move: it is there now, and taken once.
        Enqueue(BoardUpdate::OfMove(move, _delays.GetCardMoveDelay(move.From, move.To)));
    }));
    _disposables.Add(cards.SwapEvent().Subscribe(
        [this](const Play::Utils::Grid::ReactiveArrayGridSwapEvent<CardValue>& swap) { Enqueue(BoardUpdate::OfSwap(swap)); }));
    _disposables.Add(_board.AreCardsGlowing().Subscribe([this](const bool& areGlowing) { _view.SetGlowing(areGlowing); }));
    _disposables.Add(_swapTurn.SwapTurn().Subscribe([this](const Root::Gameplay::Services::PlaySwapTurnService::Turn&) { _view.ResetAltitudes(); }));
    _disposables.Add(_persistance.DeviceSettingEvent().Subscribe([this](const Systems::Persistance::DeviceSettings& setting) {
        if (setting == Systems::Persistance::DeviceSettings::ColorblindMode || setting == Systems::Persistance::DeviceSettings::ColorblindSeverity)
            OnSettingsUpdated();
    }));
}

void PlayBoardCardsManager::Dispose() {
    // Subscriptions end first, so no event can enqueue an update while the display work and the
    // queue are being shut down.
    _disposables.Dispose();
    _displayGroup.Dispose();
    // The queue is missing if no board event ever arrived.
    if (_queue) _queue->Dispose();
}

void PlayBoardCardsManager::Enqueue(BoardUpdate update) {
    // The queue is built with the first event and passes its items to UpdateAsync.
    if (!_queue)
        _queue = std::make_unique<Core::Utils::AsyncQueue<BoardUpdate>>(
            [this](BoardUpdate item, Platform::CancellationToken token) { return UpdateAsync(std::move(item), std::move(token)); });
    _queue->Enqueue(std::move(update));
}

// Waits for everything the update depends on, then applies it without further suspension. The
// order is blasts, player card back, opponent card back, and finally the update's own delay.
Platform::Task<> PlayBoardCardsManager::UpdateAsync(BoardUpdate update, Platform::CancellationToken token) {
    auto& blasts = _blasts;
    auto& assets = _assets;
    // Cards must not change under a running blast animation. The test before the wait lets an
    // update pass straight through when none is running.
    if (blasts.IsAnimating().Value()) {
        std::function<bool()> settled = [&blasts] { return !blasts.IsAnimating().Value(); };
        co_await Platform::WaitUntil(settled, token);
    }
    // ApplyEdit may create a card and needs its back by then, so both backs are awaited first,
    // whatever the kind of update.
    if (!assets.PlayerCardBack()) {
        std::function<bool()> loaded = [&assets] { return assets.PlayerCardBack() != nullptr; };
        co_await Platform::WaitUntil(loaded, token);
    }
    if (!assets.OpponentCardBack()) {
        std::function<bool()> loaded = [&assets] { return assets.OpponentCardBack() != nullptr; };
        co_await Platform::WaitUntil(loaded, token);
    }
    // The delay starts after the other waits. With a delay of 0.5 and a blast that still runs for
    // 1, the move begins after about 1.5.
    if (update.Delay > 0.0f) co_await Platform::Delay(update.Delay, token);
    if (token.IsCancellationRequested()) co_return;
    // A failing update costs itself only: the next one still starts.
    try {
        if (update.IsEdit) {
            ApplyEdit(update.Edit);
        } else if (update.IsMove) {
            if (!_view.Move(update.Move.From, update.Move.To))
                _log.Error(BoardCardsManagerText("Failed to move card from {0} to {1}", update.Move.From, update.Move.To));
        } else if (update.IsSwap) {
            if (!_view.Swap(update.Swap.From, update.Swap.To))
                _log.Error(BoardCardsManagerText("Failed to swap cards from {0} to {1}", update.Swap.From, update.Swap.To));
        }
    } catch (const Platform::OperationCanceledException&) {
        // Cancellation is no failure of the update, so it is passed on and not logged with the
        // errors below.
        throw;
    } catch (const std::exception& error) {
        _log.Error("Failed to apply the " + update.Describe() + ": " + error.what());
    }
}

// Sorts an edit into four cases: no new card means deletion, a card held by the transfer service
// is inserted, a cell that already had a card is refreshed, and anything else is created. The last
// three then share the display step below.
void PlayBoardCardsManager::ApplyEdit(const Play::Utils::Grid::ReactiveArrayGridEditEvent<CardValue>& edit) {
    const Coordinates& position = edit.Position;
    const CardValue& card = edit.NewValue;
    if (!card) {
        _log.Info(BoardCardsManagerText("Will delete from board at {0}", position));
        // Cancels the display work filed under the removed card's uuid before the view starts to
        // dissolve its displayer.
        if (edit.PreviousValue && edit.PreviousValue->Uuid()) _displayGroup.Cancel(*edit.PreviousValue->Uuid());
        _view.Delete(position);
        return;
    }
    // Asked before the previous value is considered, so a card coming from the hand is inserted
    // even if the cell held one before.
    Root::Helpers::PlayCardDisplayer3D* displayer = _transfer.Extract(card->Uuid());
    if (displayer) {
        _log.Info(BoardCardsManagerText("Will insert from hand card at {0}", position));
        _view.Insert(position, *displayer);
    } else if (edit.PreviousValue) {
        _log.Info(BoardCardsManagerText("Will update an already exisiting card at {0}", position));
        // The view may have no card here; the null result ends in the error branch below.
        displayer = _view.Get(position);
    } else {
        _log.Info(BoardCardsManagerText("Will insert from card creation at {0} (isControlled: ", position) +
                  (card->IsControlled ? "True" : "False") + ")");
        // The back follows the owner, whereas the glow colours below follow the controller; for a
        // card controlled by the other side the two differ.
        const auto& back = card->IsOwned() ? _assets.PlayerCardBack() : _assets.OpponentCardBack();
        displayer = _view.Create(position, back, card->IsControlled, card->IsHack, card->IsFromReconnection);
        // Reconnected and hack cards are placed straight on their cell, so they receive their glow
        // here at once.
        if (displayer && (card->IsFromReconnection || card->IsHack)) {
            const auto [baseColor, highlightColor] = _glow.GetColors(card->IsControlled, _persistance);
            displayer->SetGlowColors(baseColor, highlightColor);
            displayer->SetGlowing(true);
        }
    }
    if (displayer) {
        const std::string uuid = card->Uuid().value_or(std::string());
        // Display work is tracked by uuid, so that a later edit of the same card renews its source
        // and a deletion can cancel it.
        auto& source = _displayGroup.Renew(uuid);
        _display.DisplayCardAsync(card->Model(), displayer, false, source.Token(), std::nullopt, std::nullopt, std::nullopt, true, false, {},
                                  false, true)
            .Forget();
        const auto& alterations = card->Alterations();
        // A missing list means not immune; a single alteration with this source is enough.
        const bool isImmune = alterations && std::any_of(alterations->begin(), alterations->end(), [](const auto& alteration) {
                                  return alteration.Source == DTO::TcgCommon::AlterationType::CAPTURE_IMMUNE;
                              });
        // Set on each displayed edit, false included, so an immunity that has ended is cleared as
        // well.
        displayer->SetCaptureImmune(isImmune);
    } else {
        _log.Error("Can't display card, displayer is null!");
    }
    // Also reached when no displayer was found, so the slot comes down either way; a deletion has
    // returned earlier.
    _slots.SetElevated(position, false);
}

// Recolours the cards on the board after a colourblind setting changes. The colours of both sides
// are computed once and then reused for the cells.
void PlayBoardCardsManager::OnSettingsUpdated() {
    const auto player = _glow.GetColors(true, _persistance);
    const auto opponent = _glow.GetColors(false, _persistance);
    const auto& cards = _board.Cards();
    for (int32_t y = 0; y < cards.Height(); ++y)
        for (int32_t x = 0; x < cards.Width(); ++x) {
            const Coordinates cell(x, y);
            // Control is read from the board's current state, and empty cells are skipped.
            if (const auto& card = cards.Item(cell)) {
                const auto& colors = card->IsControlled ? player : opponent;
                _view.SetGlowColorsAt(cell, colors.first, colors.second);
            }
        }
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Cards::Logic
