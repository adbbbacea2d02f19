/*
 * Runs a card selection from request to answer. SelectAwaitable cancels the running selection and
 * starts SelectAsync, which lays out the cards, shows them, waits for the start date, turns them
 * up and then waits for a validation or the end date. The view's events arrive in between through
 * handlers that change _selection and _isValidated, and the waiting coroutine reads both when it
 * resumes. Initialize has to run first, since it creates _selection, which Clear and the handlers
 * use unchecked.
 */
#include "duel/hud/cardselection/PlayCardSelectionService.h"

#include <algorithm>
#include <utility>

#include "account/TimeService.h"
#include "cards/DisplayCardsService.h"
#include "duel/board/world/helpers/PlayAssetsService.h"
#include "duel/client/DuelRole.h"
#include "duel/client/DuelStatusService.h"
#include "duel/hud/cardselection/PlayCardSelectionController.h"
#include "duel/scene/services/PlayBoardService.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "overlays/audio/AudioPlaySounds.h"
#include "overlays/audio/AudioService.h"
#include "platform/task/Awaiters.h"
#include "shell/localization/LocalizationService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::CardSelection {

using Core::Services::Audio::AudioPlaySounds;
using Core::Utils::Extensions::CancellationTokenSourceExtensions;

namespace {

// A null card and one without a uuid both give an empty string, so callers need no check of their
// own.
std::string CardSelectionUuidOf(const PlayCardSelectionService::CardValue& card) {
    return card && card->Uuid() ? *card->Uuid() : std::string();
}

std::string CardSelectionDescribe(const std::vector<PlayCardSelectionService::CardValue>& cards) {
    std::string text;
    for (const auto& card : cards) {
        if (!text.empty()) text += ", ";
        text += (card && card->Name() ? *card->Name() : std::string()) + " (" + CardSelectionUuidOf(card) + ")";
    }
    return text;
}

// An absent list holds nothing, the same as an empty one.
bool CardSelectionHolds(const PlayCardSelectionService::SelectionList& list, const std::string& uuid) {
    return list && std::find(list->begin(), list->end(), uuid) != list->end();
}

}  // namespace

PlayCardSelectionService::PlayCardSelectionService(
    Core::Services::Audio::AudioService& audio, World::Helpers::PlayAssetsService& assets,
    Core::Services::Cards::DisplayCardsService& display, Core::Services::Duel::DuelStatusService& status,
    Core::Services::Time::TimeService& time, Core::Services::Localization::LocalizationService& localization,
    Root::Gameplay::Services::PlayBoardService& board, Root::Gameplay::Services::PlaySwapTurnService& swapTurn,
    PlayCardSelectionController& view)
    : _audio(audio),
      _assets(assets),
      _display(display),
      _status(status),
      _time(time),
      _localization(localization),
      _board(board),
      _swapTurn(swapTurn),
      _view(view) {}

void PlayCardSelectionService::Initialize() {
    // Created before the subscriptions, as the handlers below dereference it.
    _selection = std::make_unique<Platform::ReactiveProperty<SelectionList>>(std::nullopt);
    _disposables.Add(_view.ValidateEvent().Subscribe([this](const Platform::Unit&) { OnValidate(); }));
    _disposables.Add(_view.CardClickEvent().Subscribe([this](const std::string& uuid) { OnCardClick(uuid); }));
    _disposables.Add(_view.DragEvent().Subscribe([this](const Core::UI::DragEvent& drag) { _view.RotateCards(drag.Step.x); }));
    _disposables.Add(_view.RevealBoardClickEvent().Subscribe([this](const Core::UI::ClickEvent& click) { OnRevealBoard(click); }));
    // A turn swap ends the selection from outside. The token is cancelled before Clear, so the
    // coroutine does not go on with emptied state, and the glow is restored here because the
    // cancelled coroutine no longer reaches its own call.
    _disposables.Add(_swapTurn.SwapTurn().Subscribe([this](const Root::Gameplay::Services::PlaySwapTurnService::Turn& turn) {
        if (!turn) return;
        CancellationTokenSourceExtensions::CancelAndDispose(_token);
        _token.reset();
        Clear();
        _board.SetCardsGlowing(true);
    }));
}

void PlayCardSelectionService::Dispose() {
    // Subscriptions go first, so no click can reach _selection once it is disposed.
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
    if (_selection) _selection->Dispose();
}

Platform::Task<PlayCardSelectionService::Result> PlayCardSelectionService::SelectAwaitable(
    CardList cards, int32_t count, bool usePlayersCardBack, SelectionList preselection, std::optional<std::string> title,
    std::optional<Core::Utils::DateTime> startAt, std::optional<Core::Utils::DateTime> endAt, bool hideAtValidation,
    bool isPositiveSelection, bool isSelectionMandatory, bool withRevealBoardButton, float shiftY) {
    Request request;
    request.Cards = std::move(cards);
    request.Count = count;
    request.UsePlayersCardBack = usePlayersCardBack;
    request.Preselection = std::move(preselection);
    request.Title = std::move(title);
    request.StartAt = startAt;
    request.EndAt = endAt;
    request.HideAtValidation = hideAtValidation;
    request.IsPositiveSelection = isPositiveSelection;
    request.IsSelectionMandatory = isSelectionMandatory;
    request.WithRevealBoardButton = withRevealBoardButton;
    request.ShiftY = shiftY;
    return SelectAwaitable(std::move(request));
}

Platform::Task<PlayCardSelectionService::Result> PlayCardSelectionService::SelectAwaitable(Request request) {
    // Renewing cancels the previous selection before the new one touches the view they share.
    _token = CancellationTokenSourceExtensions::Renew(_token);
    // The task is kept as well as returned, so OnRevealBoard can ask whether a selection is still
    // pending.
    _task = SelectAsync(std::move(request), _token->Token());
    return _task;
}

// Request and token are taken by value so that they live in the coroutine's frame across its
// waits, after the caller's own objects are gone.
Platform::Task<PlayCardSelectionService::Result> PlayCardSelectionService::SelectAsync(Request request,
                                                                                       Platform::CancellationToken token) {
    // Comes before the empty check, so a request without cards still takes down what was shown.
    Clear();
    if (request.Cards.empty()) co_return std::nullopt;
    _log.Info("Selecting amongst cards : " + CardSelectionDescribe(request.Cards));
    _board.SetCardsGlowing(false);
    _view.SetRevealBoardButtonVisible(request.WithRevealBoardButton);
    _view.SetShiftY(request.ShiftY);
    // Refresh works from this list and logs an error without it, so it is set before the first
    // Refresh below.
    _content = request.Cards;
    _isSelectionMandatory = request.IsSelectionMandatory;
    // Keeps the limit within the cards at hand: a count of 5 with 3 cards gives 3, and a count of
    // -1 gives 0, with which OnCardClick ignores all clicks.
    _selectionSize = std::clamp(request.Count, 0, static_cast<int32_t>(request.Cards.size()));
    _view.SetTitle(request.Title);

    // Only the player's back is awaited: it loads first, the opponent's right after it.
    auto backLoaded = Platform::WaitUntil([this] { return _assets.PlayerCardBack() != nullptr; }, token);
    co_await std::move(backLoaded);
    // Read after the wait, since the sprite may still be null before it.
    const auto cardBack = request.UsePlayersCardBack ? _assets.PlayerCardBack() : _assets.OpponentCardBack();
    for (const auto& card : request.Cards) {
        Core::Services::Cards::ICardDisplayer* displayer = _view.Add(CardSelectionUuidOf(card), cardBack, request.IsPositiveSelection);
        // No displayer means there is nothing to paint on, as for a uuid already shown. A null
        // card still gets its widget but no face.
        if (!displayer || !card) continue;
        // Not awaited: the faces are painted while the fan appears, and the token stops them with
        // the selection.
        _display
            .DisplayCardAsync(card->Model(), displayer, true, token, std::nullopt, std::nullopt, std::nullopt, true, false)
            .Forget();
    }
    // Clear has emptied the picks, so this marks each card as unselected.
    Refresh();
    _view.SetTimerVisible(request.StartAt.has_value() || request.EndAt.has_value());

    auto show = _view.ShowAsync(token);
    co_await std::move(show);
    // A start date already past costs no wait, as the countdown loop is not entered.
    if (request.StartAt) {
        _view.SetTimerTitle(_localization.Get(STARTS_KEY));
        auto starts = WaitForDateAsync(*request.StartAt, token);
        co_await std::move(starts);
    }
    if (request.EndAt) {
        _view.SetTimerTitle(_localization.Get(ENDS_KEY));
        // Runs on after a validation, until the end date or the next selection.
        WaitForDateAsync(*request.EndAt, token).Forget();
    }
    // Comes after the start date, so the faces stay hidden until then.
    auto reveal = _view.RevealAsync(token);
    co_await std::move(reveal);
    // Has to precede the preselection, which counts as a pick and switches the button on again.
    if (request.IsSelectionMandatory) _view.SetValidationButtonInteractable(false);
    if (request.Preselection && !request.Preselection->empty()) {
        _selection->SetValue(request.Preselection);
        _view.SetValidationButtonInteractable(true);
        for (const auto& uuid : *request.Preselection) _view.SetSelected(uuid, true);
    }
    // Opens OnCardClick. Earlier clicks are dropped, so the preselection cannot overwrite a pick
    // made during the reveal.
    _isRevealed = true;

    const std::optional<Core::Utils::DateTime> endAt = request.EndAt;
    // Without an end date only a validation ends this wait. The date is compared with server time,
    // so the device's clock does not matter.
    auto answered = Platform::WaitUntil(
        [this, endAt] { return _isValidated || (endAt && *endAt < _time.ServerUtcNow()); }, token);
    co_await std::move(answered);
    _board.SetCardsGlowing(true);

    // The flag is tested rather than the date, so a validation wins even when the end date has
    // passed too. On a timeout the picks still leave as selected, but the answer is none.
    if (!_isValidated) {
        auto leave = _view.HideAsync(_selection->Value(), token);
        co_await std::move(leave);
        _log.Info("Card selection timed out, canceled or not validated!");
        co_return std::nullopt;
    }
    // Otherwise the cards stay up after the answer, until HideAsync or the next Clear.
    if (request.HideAtValidation) {
        auto leave = _view.HideAsync(_selection->Value(), token);
        co_await std::move(leave);
    }
    const SelectionList selected = _selection->Value();
    if (!selected || selected->empty()) {
        _log.Info("Card selection timed out, canceled or not validated!");
        co_return std::nullopt;
    }
    CardList chosen;
    // Walking the request gives its order, not the order of the clicks: with cards A, B, C and
    // picks C then A, the answer is A, C.
    for (const auto& card : request.Cards)
        if (CardSelectionHolds(selected, CardSelectionUuidOf(card))) chosen.push_back(card);
    _log.Info("Card selection validated : " + CardSelectionDescribe(chosen));
    co_return chosen;
}

Platform::Task<> PlayCardSelectionService::WaitForDateAsync(Core::Utils::DateTime date, Platform::CancellationToken token) {
    // Checked once a frame; a date already past returns without touching the timer.
    while (!token.IsCancellationRequested() && _time.ServerUtcNow() < date) {
        _view.SetTimerValue(_time.SecondsFromNow(date));
        auto frame = Platform::NextFrame(token);
        co_await std::move(frame);
    }
}

void PlayCardSelectionService::OnCardClick(const std::string& cardUuid) {
    // Clicks count only between the reveal and the validation, so the answer cannot change while
    // the cards leave.
    if (!_isRevealed || _isValidated || _selectionSize <= 0) return;
    _audio.PlaySound(AudioPlaySounds::sfx_play_mulligan_select);
    std::vector<std::string> list;
    const SelectionList current = _selection->Value();
    if (!current || current->empty()) {
        list.push_back(cardUuid);
    } else {
        list = *current;
        const auto found = std::find(list.begin(), list.end(), cardUuid);
        // A second click on a card takes it back. With a limit of 2 and picks a, b, clicking b
        // leaves a, while clicking c drops a and leaves b, c.
        if (found != list.end()) {
            list.erase(found);
        } else {
            // Full: the oldest pick makes room for the new one.
            if (list.size() >= static_cast<size_t>(_selectionSize)) list.erase(list.begin());
            list.push_back(cardUuid);
        }
    }
    // Read before the list is moved into the property, after which its content is unspecified.
    const bool isEmpty = list.empty();
    _selection->SetValue(std::move(list));
    // Only a mandatory selection needs a pick; otherwise taking back the last one leaves the
    // button on.
    _view.SetValidationButtonInteractable(!(_isSelectionMandatory && isEmpty));
    Refresh();
}

// Raises the flag and leaves the rest to SelectAsync, whose wait tests it. The button goes off
// first, so it cannot be pressed twice.
void PlayCardSelectionService::OnValidate() {
    _view.SetValidationButtonInteractable(false);
    _audio.PlaySound(AudioPlaySounds::sfx_play_mulligan_confirm);
    _isValidated = true;
}

void PlayCardSelectionService::OnRevealBoard(const Core::UI::ClickEvent& click) {
    // Once the task has ended, presses no longer change the glow or the overlay's alpha.
    if (!click.IsLeftButton() || !_task.IsPending()) return;
    // Any phase other than a press brings the overlay back and dims the board's glow again.
    const bool isPressed = click.Phase == Core::UI::ClickPhase::Press;
    _board.SetCardsGlowing(isPressed);
    _view.SetGrouplAlpha(isPressed ? 0.0f : 1.0f);
}

// Replaces the picks as a whole. Unlike a click, it plays no sound and leaves the validation
// button as it is.
void PlayCardSelectionService::SetSelection(SelectionList selecteds) {
    _selection->SetValue(std::move(selecteds));
    Refresh();
}

// Plays the animation only: the running selection is not ended and the picks stay as they are.
Platform::Task<> PlayCardSelectionService::HideAsync(SelectionList selection, Platform::CancellationToken token) {
    return _view.HideAsync(std::move(selection), std::move(token));
}

// Repaints each card's mark from _selection, the one record of the picks, instead of tracking
// which card changed.
void PlayCardSelectionService::Refresh() {
    if (!_content || _content->empty()) {
        _log.Error("Content is empty!");
        return;
    }
    const SelectionList selection = _selection->Value();
    for (const auto& card : *_content) {
        const std::string uuid = CardSelectionUuidOf(card);
        _view.SetSelected(uuid, CardSelectionHolds(selection, uuid));
    }
}

// Puts the state and the view back to before a selection. _isSelectionMandatory may keep its old
// value, because SelectAsync sets it again before clicks count.
void PlayCardSelectionService::Clear() {
    _selection->SetValue(std::nullopt);
    _content.reset();
    _isValidated = false;
    _isRevealed = false;
    _selectionSize = 0;
    _view.Clear();
    _view.SetValidationButtonInteractable(false);
    // Asked at each Clear, so the button follows the role held when the selection starts.
    _view.SetValidationButtonVisible(_status.Role() == Core::Services::Duel::DuelRole::Player);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Helpers::CardSelection
