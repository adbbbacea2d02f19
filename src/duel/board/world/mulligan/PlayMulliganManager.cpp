/*
 * Runs the client's part of the opening hand's replacement by reacting to the duel's status
 * streams. The init step fills the banner, a mulligan step with cards starts MulliganAsync, which
 * waits, opens the card selection and sends the validated choice, and the start step closes
 * everything through OnStart. Meanwhile changes of the marks pass through OnCardsSelection to
 * UpdateAsync, which sends the whole hand with a flag per card. _discardeds keeps the marks to
 * return to after a refusal. _viewToken covers the selection and its validation, _netToken the
 * updates in between, so a new mark does not cancel the validation.
 */
#include "duel/board/world/mulligan/PlayMulliganManager.h"

#include <algorithm>

#include "cards/blasts/PlayBlastsLibrary.h"
#include "duel/board/world/mulligan/PlayMulliganController.h"
#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelFacade.h"
#include "duel/client/DuelStatusService.h"
#include "duel/hud/cardselection/PlayCardSelectionService.h"
#include "duel/scene/models/PlayCardModel.h"
#include "overlays/audio/AudioPlaySounds.h"
#include "overlays/audio/AudioService.h"
#include "platform/task/Awaiters.h"
#include "shell/localization/LocalizationService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Mulligan {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
using Steps = Services::Duel::Models::Protocol::Steps::MulliganStep;

PlayMulliganController::Sprites MulliganIconsOf(const std::shared_ptr<const Services::Duel::Models::Protocol::Entities::DuelParticipant>& participant,
                                                const UI::Blasts::View::PlayBlastsLibrary& library) {
    // No special attacks gives nullopt, while an empty attack list gives an engaged, empty vector;
    // the view receives the two as different values.
    if (!participant || !participant->SpecialAttacks) return std::nullopt;
    std::vector<std::shared_ptr<Platform::Sprite>> icons;
    for (const auto& blast : *participant->SpecialAttacks) icons.push_back(library.GetIcon(blast.Name, blast.Level));
    return icons;
}
}  // namespace

PlayMulliganManager::PlayMulliganManager(Services::Audio::AudioService& audio, Services::Localization::LocalizationService& localization,
                                         Services::Duel::DuelStatusService& status, Services::Duel::DuelBootstrapService& bootstrap,
                                         Services::Duel::DuelFacade& facade, UI::Blasts::View::PlayBlastsLibrary& blastsLibrary,
                                         Play::Branches::Helpers::CardSelection::PlayCardSelectionService& cardSelection, PlayMulliganController& view)
    : _audio(audio),
      _localization(localization),
      _status(status),
      _bootstrap(bootstrap),
      _facade(facade),
      _blastsLibrary(blastsLibrary),
      _cardSelection(cardSelection),
      _view(view) {}

// Repeats the cancelling for an owner that did not call Dispose; after Dispose both pointers are
// already null.
PlayMulliganManager::~PlayMulliganManager() {
    CancellationTokenSourceExtensions::CancelAndDispose(_viewToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_netToken);
}

void PlayMulliganManager::Initialize() {
    // An engaged, empty list: a refusal before anything was accepted then reverts to no marks
    // instead of passing nullopt.
    _discardeds = std::vector<std::string>();
    // Must be set before the subscriptions below, since the start one may call OnStart while it is
    // being made, and OnStart clears the flag.
    _isSubscribed = true;
    _disposables.Add(_status.Init().Subscribe([this](const Services::Duel::DuelStatusService::InitValue& init) {
        if (!init) return;
        const std::string firstPlayer = _localization.Get(init->YouStart ? "play/mulligan/first/player" : "play/mulligan/first/opponent");
        const std::string hint = _localization.Get("play/mulligan/title", {std::to_string(MAX_DISCARDS)});
        _view.Fill(firstPlayer, hint, MulliganIconsOf(init->Player, _blastsLibrary), MulliganIconsOf(init->Opponent, _blastsLibrary));
    }));
    _disposables.Add(_status.Mulligan().Subscribe([this](const Services::Duel::DuelStatusService::MulliganValue& step) {
        if (!step || step->PlayerHand.empty()) return;
        // A repeated mulligan step cancels the run of the one before, so two runs do not both open
        // a selection and validate it.
        _viewToken = CancellationTokenSourceExtensions::Renew(_viewToken);
        MulliganAsync(step, _viewToken->Token()).Forget();
    }));
    // The start step ends the manager's part: it may come at once, on a duel joined after its start.
    _disposables.Add(_status.Start().Subscribe([this](const Services::Duel::DuelStatusService::StartValue& start) {
        if (start) OnStart();
    }));
    // False here means OnStart already ran inside the Subscribe call above and disposed
    // _disposables; a selection subscription added now would outlive the mulligan.
    if (!_isSubscribed) return;
    _isSelectionReplayed = false;
    _disposables.Add(_cardSelection.Selection().Subscribe([this](const Selection& selection) {
        // The value current at subscription is no change of the player's.
        if (!_isSelectionReplayed) {
            _isSelectionReplayed = true;
            return;
        }
        OnCardsSelection(selection);
    }));
}

void PlayMulliganManager::Dispose() {
    // The subscriptions go first, so that no callback can renew a token after it was cancelled
    // here.
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_viewToken);
    _viewToken.reset();
    CancellationTokenSourceExtensions::CancelAndDispose(_netToken);
    _netToken.reset();
}

void PlayMulliganManager::OnCardsSelection(const Selection& selection) {
    // Works because the flag is up during the SetSelection call in UpdateAsync: it covers a
    // notification raised inside that call, not one delivered later.
    if (_isReverting) return;
    // The newest marks win: an older request still on its way is cancelled, and its answer then
    // changes neither _discardeds nor the marks on screen.
    _netToken = CancellationTokenSourceExtensions::Renew(_netToken);
    UpdateAsync(selection, false, _netToken->Token()).Forget();
}

void PlayMulliganManager::OnStart() {
    // Cancelled before the hide, so that a late refusal cannot move the marks while the cards
    // leave.
    CancellationTokenSourceExtensions::CancelAndDispose(_netToken);
    _netToken.reset();
    _audio.PlaySound(Services::Audio::AudioPlaySounds::sfx_play_mulligan_hide);
    // Renewing ends a MulliganAsync still in its delay, its selection or its validation, and gives
    // the hide a token of its own.
    _viewToken = CancellationTokenSourceExtensions::Renew(_viewToken);
    _cardSelection.HideAsync(_discardeds, _viewToken->Token()).Forget();
    // Read by Initialize when this runs during its own subscriptions.
    _isSubscribed = false;
    _disposables.Dispose();
}

// Takes the step as a shared pointer by value, so the hand stays alive across the waits even if
// the status moves on to another step.
Platform::Task<> PlayMulliganManager::MulliganAsync(std::shared_ptr<const Steps> step, Platform::CancellationToken token) {
    const auto init = _status.Init().Value();
    const auto timeline = init ? init->TimeLine : nullptr;
    // Without both ends of the server's window there is nothing to time the selection by, so
    // neither the banner nor the selection is shown.
    if (!timeline || !timeline->MulliganStartAt || !timeline->MulliganEndAt) co_return;
    // A reconnected player waits 0.5 instead of 3, as part of the window may already have passed.
    co_await Platform::Delay(_bootstrap.IsReconnection() ? RECONNECTION_SHOW_DELAY : SHOW_DELAY, token);
    if (token.IsCancellationRequested()) co_return;
    _view.SetVisible(true);
    Play::Branches::Helpers::CardSelection::PlayCardSelectionService::CardList cards;
    std::vector<std::string> preselection;
    for (const auto& entry : step->PlayerHand) {
        cards.push_back(entry.Card);
        // A card without a uuid is still shown, but cannot be preselected because the marks are
        // kept by uuid.
        if (entry.IsDiscarded && entry.Card && entry.Card->Uuid()) preselection.push_back(*entry.Card->Uuid());
    }
    // These marks came from the server, so they are the first ones a refusal goes back to.
    _discardeds = preselection;
    Play::Branches::Helpers::CardSelection::PlayCardSelectionService::Request request;
    request.Cards = std::move(cards);
    request.Count = MAX_DISCARDS;
    request.UsePlayersCardBack = true;
    request.Preselection = preselection;
    request.StartAt = timeline->MulliganStartAt;
    request.EndAt = timeline->MulliganEndAt;
    // The selection stays up after the validation; OnStart hides it once the duel starts.
    request.HideAtValidation = false;
    request.IsPositiveSelection = false;
    request.IsSelectionMandatory = false;
    request.WithRevealBoardButton = false;
    request.ShiftY = SELECTION_SHIFT_Y;
    auto selecting = _cardSelection.SelectAwaitable(std::move(request));
    const auto chosen = co_await selecting;
    // A choice that comes back after the start step or a newer mulligan step is not sent.
    if (token.IsCancellationRequested()) co_return;
    _view.SetVisible(false);
    // Stays nullopt when the selection returns nothing; UpdateAsync then flags no card, just as
    // for an empty list.
    Selection finalState;
    if (chosen) {
        finalState.emplace();
        for (const auto& card : *chosen)
            if (card && card->Uuid()) finalState->push_back(*card->Uuid());
    }
    auto validation = UpdateAsync(finalState, true, token);
    co_await validation;
}

// Sends one pair per card in hand, not just the marked ones. With a hand of a, b, c, d and the
// marks b and d, the pairs are (a, false), (b, true), (c, false), (d, true). The parameters are
// taken by value because the coroutine outlives the caller's arguments.
Platform::Task<> PlayMulliganManager::UpdateAsync(Selection finalState, bool isValidation, Platform::CancellationToken token) {
    // The hand is read from the status at the time of sending, so both callers work on the current
    // step.
    const auto step = _status.Mulligan().Value();
    if (!step) co_return;
    std::vector<Services::Duel::DuelFacade::MulliganPair> pairs;
    for (const auto& entry : step->PlayerHand) {
        const std::string uuid = entry.Card && entry.Card->Uuid() ? *entry.Card->Uuid() : std::string();
        const bool isDiscarded = finalState && std::find(finalState->begin(), finalState->end(), uuid) != finalState->end();
        pairs.emplace_back(uuid, isDiscarded);
    }
    auto sending = _facade.MulliganAsync(std::move(pairs), isValidation, token);
    const bool success = co_await sending;
    // Checked before the result: a cancelled request has been replaced or the mulligan is over, so
    // its answer must not touch the marks.
    if (token.IsCancellationRequested()) co_return;
    if (success) {
        // The marks to return to move forward only on acceptance. If b was accepted and adding d
        // is refused, the revert shows b alone.
        _discardeds = finalState;
        co_return;
    }
    // Back to the marks the server last accepted; a server that keeps refusing must not get a request
    // for each revert on top of the player's own changes.
    _isReverting = true;
    _cardSelection.SetSelection(_discardeds);
    _isReverting = false;
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Mulligan
