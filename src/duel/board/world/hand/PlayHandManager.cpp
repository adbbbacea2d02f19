/*
 * Keeps the fan of 3D cards in step with the player's hand data and turns clicks and drags on
 * those cards into play and discard commands. Hand collection events create, repaint, move and
 * delete widgets, while the view's selection events set one current selection that the board
 * click, the discard click and the end of a drag act on. A command runs as a single pending task:
 * it checks the card, parks its uuid and displayer with the transfer service, awaits the duel
 * facade, and then clears the selection or brings the card home. Removal and deselection consult
 * the parked uuid, so they leave a card alone while its command is under way. Initialize has to
 * run before events arrive, and Dispose ends the subscriptions and cancels the running tasks.
 */
#include "duel/board/world/hand/PlayHandManager.h"

#include <algorithm>
#include <functional>

#include "cards/DisplayCardsService.h"
#include "duel/board/world/board/slots/PlayBoardSlotsController.h"
#include "duel/board/world/hand/PlayHandController.h"
#include "duel/board/world/helpers/PlayAssetsService.h"
#include "duel/board/world/helpers/TransformState.h"
#include "duel/board/world/transfer/PlayTransferService.h"
#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelFacade.h"
#include "duel/client/DuelRole.h"
#include "duel/client/DuelStatusService.h"
#include "duel/hud/runeinput/PlayRuneInputModel.h"
#include "duel/hud/runeinput/PlayRuneInputService.h"
#include "duel/scene/helpers/PlayCardDisplayer3D.h"
#include "duel/scene/helpers/PlayInputModel.h"
#include "duel/scene/helpers/PlayInputService.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/models/PlayParticipantStateModel.h"
#include "duel/scene/parameters/PlayHandParameters.h"
#include "duel/scene/services/PlayBlastService.h"
#include "duel/scene/services/PlayBoardService.h"
#include "duel/scene/services/PlayHandService.h"
#include "duel/scene/services/PlayParticipantsService.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "duel/scene/services/PlayTotemsService.h"
#include "duel/scene/ui/PlayCardDetailsService.h"
#include "duel/scene/ui/PlayUiService.h"
#include "duel/scene/utils/PlayFeedbackUtils.h"
#include "overlays/audio/AudioPlaySounds.h"
#include "overlays/audio/AudioService.h"
#include "overlays/settings/accessibility/PlayGlowParameters.h"
#include "platform/app/Input.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/render/Texture.h"
#include "platform/task/Awaiters.h"
#include "shell/persistance/PersistanceService.h"
#include "systems/persistance/DeviceSettings.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/MathUtils.h"
#include "utils/extensions/BooleanExtensions.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/extensions/TaskExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Hand::Logic {

namespace {
using Core::Utils::Easing;
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
using Core::Utils::Extensions::TaskExtensions;
using DTO::TcgCommon::CardType;
using Root::Gameplay::Services::HandError;
using Sounds = Services::Audio::AudioPlaySounds;

// Fills the first "{0}" with a and the first "{1}" with b; a text without a placeholder comes back
// unchanged. For example "({0} < {1})" with "2" and "5" gives "(2 < 5)".
std::string HandManagerText(std::string_view text, const std::string& a, const std::string& b = {}) {
    std::string line(text);
    if (const auto at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, a);
    if (const auto at = line.find("{1}"); at != std::string::npos) line.replace(at, 3, b);
    return line;
}
}  // namespace

// Stores the collaborators and nothing more; no event is observed until Initialize.
PlayHandManager::PlayHandManager(Services::Audio::AudioService& audio, Services::Persistance::PersistanceService& persistance,
                                 Services::Cards::DisplayCardsService& display, Root::UI::PlayCardDetailsService& details,
                                 World::Helpers::PlayAssetsService& assets, Services::Duel::DuelStatusService& status,
                                 Services::Duel::DuelBootstrapService& bootstrap, Services::Duel::DuelFacade& facade,
                                 Root::Gameplay::Services::PlayHandService& hand, Root::Gameplay::Services::PlayBoardService& board,
                                 Root::Gameplay::Services::PlayTotemsService& totems,
                                 Root::Gameplay::Services::PlaySwapTurnService& swapTurn,
                                 Root::Gameplay::Services::PlayParticipantsService& participants, Root::UI::PlayUiService& ui,
                                 Root::Helpers::PlayInputService& input, Root::Gameplay::Services::PlayBlastService& blasts,
                                 Branches::Helpers::RuneInput::PlayRuneInputService& runeInput, Transfer::PlayTransferService& transfer,
                                 Root::Parameters::PlayHandParameters& handParams, Root::Parameters::PlayGlowParameters& glow,
                                 View::PlayHandController& view, Board::Slots::View::PlayBoardSlotsController& slots)
    : _audio(audio),
      _persistance(persistance),
      _display(display),
      _details(details),
      _assets(assets),
      _status(status),
      _bootstrap(bootstrap),
      _facade(facade),
      _hand(hand),
      _board(board),
      _totems(totems),
      _swapTurn(swapTurn),
      _participants(participants),
      _ui(ui),
      _input(input),
      _blasts(blasts),
      _runeInput(runeInput),
      _transfer(transfer),
      _handParams(handParams),
      _glow(glow),
      _view(view),
      _slots(slots) {}

// Cancels both sources again in case Dispose did not run, so a task waiting on either token is
// told to stop before the members go away.
PlayHandManager::~PlayHandManager() {
    CancellationTokenSourceExtensions::CancelAndDispose(_lifetimeToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_moveSelectionToken);
}

// Outside the span between Initialize and Dispose there is no source, and callers get a default
// token that this class cannot cancel.
Platform::CancellationToken PlayHandManager::Lifetime() const { return _lifetimeToken ? _lifetimeToken->Token() : Platform::CancellationToken(); }

void PlayHandManager::Initialize() {
    // Created ahead of the subscriptions, because their handlers hand Lifetime() to the tasks they
    // start.
    _lifetimeToken = std::make_unique<Platform::CancellationTokenSource>();
    using Add = Platform::CollectionAddEvent<CardValue>;
    using Remove = Platform::CollectionRemoveEvent<CardValue>;
    using Replace = Platform::CollectionReplaceEvent<CardValue>;
    using Moved = Platform::CollectionMoveEvent<CardValue>;
    const auto& cards = _hand.Cards();
    _disposables.Add(cards.ObserveAdd().Subscribe([this](const Add& add) { OnAdd(static_cast<int32_t>(add.Index), add.Value); }));
    _disposables.Add(cards.ObserveRemove().Subscribe([this](const Remove& remove) { OnRemove(remove.Value); }));
    _disposables.Add(cards.ObserveReplace().Subscribe([this](const Replace& replace) { OnReplace(replace.NewValue); }));
    // The old index of the event is not used: OnMove looks up the source position in the fan by
    // uuid.
    _disposables.Add(cards.ObserveMove().Subscribe([this](const Moved& move) { OnMove(static_cast<int32_t>(move.NewIndex), move.Value); }));
    // This and the next two subscriptions ignore the value they receive, since CheckVisibility
    // reads all the conditions afresh.
    _disposables.Add(_blasts.OngoingInput().Subscribe([this](const auto&) { CheckVisibility(); }));
    _disposables.Add(_ui.AreEmotesVisible().Subscribe([this](const bool&) { CheckVisibility(); }));
    _disposables.Add(_ui.AreBlastsVisible().Subscribe([this](const bool&) { CheckVisibility(); }));
    _disposables.Add(_ui.DiscardClickEvent().Subscribe([this](const Platform::Unit&) { OnDiscardClicked(); }));
    _disposables.Add(_view.SelectionEvent().Subscribe([this](const Selection& selection) { OnSelection(selection); }));
    _disposables.Add(_view.CardDetailsEvent().Subscribe([this](const Selection& selection) { OnCardDetails(selection); }));
    _disposables.Add(_slots.LeftClickEvent().Subscribe([this](const Coordinates& cell) { OnBoardClicked(cell); }));
    _disposables.Add(_status.Init().Subscribe([this](const Services::Duel::DuelStatusService::InitValue& init) {
        if (init && init->Opponent) _hand.SetOpponentHandSize(init->Opponent->InitialHandSize);
    }));
    _disposables.Add(_status.Start().Subscribe([this](const Services::Duel::DuelStatusService::StartValue& start) {
        // An empty or absent starting hand returns before SetVisible, so this handler does not
        // show the fan in that case.
        if (!start || !start->PlayerHand || start->PlayerHand->empty()) return;
        for (const auto& card : *start->PlayerHand) _hand.Insert(card, -1);
        // The delay applies to a fresh duel; after a reconnection the hand is shown without it.
        _view.SetVisible(true, !_bootstrap.IsReconnection());
    }));
    _disposables.Add(_status.End().Subscribe([this](const Services::Duel::DuelStatusService::EndValue& end) {
        if (!end) return;
        // Deselecting before hiding puts a dragged card back into its widget, so it is hidden
        // along with the rest of the fan.
        Deselect();
        // The duel is over: its hand would show between the result panel and its buttons.
        _ended = true;
        _view.SetVisible(false, false);
    }));
    // The glow compares a card's cost with the playable power, so other kinds of participant
    // update need no repaint.
    _disposables.Add(_participants.PlayerState().Subscribe([this](const Root::Gameplay::Services::PlayParticipantsService::State& state) {
        if (state && state->Type == Root::Gameplay::Models::PlayParticipantStateUpdateType::PlayablePower) RefreshGlow();
    }));
    // A turn change alters which cards can be played and drops the current selection. A card whose
    // command is still running stays parked, and FinishAction settles it later.
    _disposables.Add(_swapTurn.SwapTurn().Subscribe([this](const Root::Gameplay::Services::PlaySwapTurnService::Turn& turn) {
        if (!turn) return;
        RefreshGlow();
        Deselect();
    }));
    // The glow colours depend on the colour-blind mode and severity; changes to other device
    // settings are ignored.
    _disposables.Add(_persistance.DeviceSettingEvent().Subscribe([this](const Systems::Persistance::DeviceSettings& setting) {
        if (setting != Systems::Persistance::DeviceSettings::ColorblindMode && setting != Systems::Persistance::DeviceSettings::ColorblindSeverity)
            return;
        const auto [baseColor, highlightColor] = _glow.GetColors(true, _persistance);
        _view.SetGlowColors(baseColor, highlightColor);
    }));
}

void PlayHandManager::Dispose() {
    // Subscriptions end first, so no further event can start a task after the tokens are
    // cancelled.
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_lifetimeToken);
    _lifetimeToken.reset();
    CancellationTokenSourceExtensions::CancelAndDispose(_moveSelectionToken);
    _moveSelectionToken.reset();
    _displayGroup.Dispose();
}

// Covers play and discard alike, as both store their task in _turnTask. It stays true through the
// rune input and the wait for the facade's answer.
bool PlayHandManager::IsCommandPending() const { return TaskExtensions::IsPending(_turnTask); }

// The gate for lifting a card by drag and for starting a command. An open details panel, a
// spectator role, a running hand animation, a pending command or a turn the player may not act in
// each close it.
bool PlayHandManager::IsSelectionPossible() const {
    return !_details.Card().Value() && _status.Role() != Services::Duel::DuelRole::Spectator && !_view.IsAnimating() && !IsCommandPending() &&
           _swapTurn.IsPlayersTurn().Value() && _swapTurn.IsPlayerAllowedToPlay().Value();
}

// ---- hand content ----

bool PlayHandManager::IsGlowing(const Root::Gameplay::Models::PlayCardModel& card) const {
    // Without a participant state the power counts as 0, so a card of cost 0 can still glow. With
    // power 3, a card of cost 3 glows and one of cost 4 does not, the same limit TryPlayAsync
    // applies.
    const auto& state = _participants.PlayerState().Value();
    const int32_t power = state ? state->PlayablePower : 0;
    return _swapTurn.IsPlayersTurn().Value() && _swapTurn.IsPlayerAllowedToPlay().Value() && power >= card.PowerCost();
}

// The paint runs detached under a token keyed by the card's uuid, which lets OnRemove stop the
// loading of that one card without touching the others.
void PlayHandManager::Paint(const CardValue& card, Root::Helpers::PlayCardDisplayer3D& displayer) {
    auto& source = _displayGroup.Renew(card->Uuid().value_or(std::string()));
    _display.DisplayCardAsync(card->Model(), &displayer, false, source.Token(), std::nullopt, std::nullopt, std::nullopt, true, false).Forget();
}

void PlayHandManager::OnAdd(int32_t index, const CardValue& card) {
    if (!card) return;
    // Open emote and blast panels keep the hand hidden through CheckVisibility, so they are closed
    // for the new card to be seen.
    _ui.SetEmotesVisible(false);
    _ui.SetBlastsVisible(false);
    _audio.PlaySound(Sounds::sfx_play_card_draw_start);
    // The draw animation is for cards drawn during live play; a card restored by a reconnection is
    // placed without it, even when it is marked as drawn.
    auto* displayer = _view.Create(index, card->Uuid().value_or(std::string()), IsGlowing(*card), card->IsDrawn && !card->IsFromReconnection);
    if (!displayer) return;
    const auto [baseColor, highlightColor] = _glow.GetColors(true, _persistance);
    displayer->SetGlowColors(baseColor, highlightColor);
    SetBackSideAsync(displayer, Lifetime()).Forget();
    Paint(card, *displayer);
    if (card->IsFromReconnection) RefreshGlow();
}

// Puts the player's card back on the displayer, waiting first if the texture is not loaded yet.
// The card is held by handle because it may be destroyed during that wait.
Platform::Task<> PlayHandManager::SetBackSideAsync(Platform::Handle<Root::Helpers::PlayCardDisplayer3D> card, Platform::CancellationToken token) {
    auto& assets = _assets;
    if (!assets.PlayerCardBack()) {
        std::function<bool()> loaded = [&assets] { return assets.PlayerCardBack() != nullptr; };
        co_await Platform::WaitUntil(loaded, token);
    }
    // Checked after the wait: the manager may have been disposed or the card destroyed in the
    // meantime, and then nothing may be touched.
    if (token.IsCancellationRequested() || !card) co_return;
    if (const auto& back = assets.PlayerCardBack()) card->SetBackSide(back->GetTexture());
}

// Removes a card's widget and settles its displayer. A card that leaves through a command has its
// displayer with the transfer service, while one that leaves otherwise may still be selected or in
// the player's grip.
void PlayHandManager::OnRemove(const CardValue& card) {
    if (!card) return;
    const std::string uuid = card->Uuid().value_or(std::string());
    _displayGroup.Cancel(uuid);
    // The selected card leaves outside a command of ours (a hack, a draw of fate): nothing to return to.
    if (_selected && _selected->CardUuid == uuid && _parkedUuid != uuid) {
        // The pointer-following task is stopped before the displayer it moves is destroyed.
        CancellationTokenSourceExtensions::CancelAndDispose(_moveSelectionToken);
        _moveSelectionToken.reset();
        // Select took a dragged displayer out of its widget, so deleting the widget would not
        // remove it. A displayer selected by click is still inside the widget and needs no
        // separate destruction.
        if (_selected->IsDrag() && _selected->Displayer) Platform::Destroy(_selected->Displayer->GetGameObject());
        _selected.reset();
        _hand.SetSelection(-1);
    }
    _view.Delete(uuid, card->IsTransfer, card->IsDiscarded, card->IsHack);
    // For other cards that were not discarded, a displayer held by the transfer service is left
    // there. Field cards and discarded cards go on to their own exit animation below.
    if (card->Type() != CardType::FIELD && !card->IsDiscarded) return;
    // Taking the displayer out here means that FinishAction no longer finds it. There is none when
    // the card left without having been parked.
    auto* displayer = _transfer.Extract(card->Uuid());
    if (!displayer) return;
    // A discarded card sinks into the vortex; a played field card rolls away instead.
    if (card->IsDiscarded)
        CompleteVortexDeformationAsync(displayer, Lifetime()).Forget();
    else
        Play::Utils::PlayFeedbackUtils::RollAndDestroyAsync(displayer->GetTransform(), Lifetime()).Forget();
}

void PlayHandManager::OnReplace(const CardValue& card) {
    if (!card) return;
    // A card drawn a moment ago may still be flying in; it is repainted there.
    auto* displayer = _view.Find(card->Uuid().value_or(std::string()));
    if (!displayer) {
        _log.Error(HandManagerText("Failed to find card displayer at index {0} for hand card replace!", std::to_string(_hand.Find(card->Uuid().value_or("")).first)));
        return;
    }
    // Painting under the same uuid reuses the card's key in the display group. The glow is
    // refreshed afterwards because the new card may have another cost.
    Paint(card, *displayer);
    RefreshGlow();
}

void PlayHandManager::OnMove(int32_t newIndex, const CardValue& card) {
    if (!card) return;
    // The source is the widget's place in the fan, which can differ from the card's place in the
    // hand while other cards are still flying in.
    _view.Move(_view.IndexOf(card->Uuid().value_or(std::string())), newIndex);
}

void PlayHandManager::OnCardDetails(const Selection& selection) {
    // A card that has left the hand since the press opens nothing. While the panel shows a card,
    // IsSelectionPossible is false.
    if (auto card = _hand.Get(selection.CardUuid)) _details.Show(card);
}

// Recomputes the glow of the whole hand. The fan position is looked up by uuid instead of using i,
// since cards still flying in have no place in the fan yet.
void PlayHandManager::RefreshGlow() {
    const auto& cards = _hand.Cards();
    for (size_t i = 0; i < cards.Count(); ++i) {
        const auto& card = cards[i];
        if (card) _view.SetGlowing(_view.IndexOf(card->Uuid().value_or(std::string())), IsGlowing(*card));
    }
}

// The hand shows only when no condition hides it, so closing the emotes while the blasts are open
// keeps it hidden. Once _ended is set, none of these events can bring it back.
void PlayHandManager::CheckVisibility() {
    const bool isHidden = _ended || _ui.AreEmotesVisible().Value() || _ui.AreBlastsVisible().Value() || _blasts.IsInputOngoing();
    _view.SetVisible(!isHidden, false);
    if (isHidden) Deselect();
}

// ---- selection ----

void PlayHandManager::OnSelection(const Selection& selection) {
    // Sampled before the handling below changes anything. It governs drags; a click may select
    // regardless, and the check then comes in TryPlay or TryDiscard.
    const bool isPossible = IsSelectionPossible();
    if (!selection.IsDrag()) {
        // A click toggles: with card A selected, clicking A leaves nothing selected, while
        // clicking B drops A and selects B. The uuid is copied first because Deselect clears
        // _selected.
        if (_selected) {
            const std::string previous = _selected->CardUuid;
            Deselect();
            if (previous == selection.CardUuid) return;
        }
        Select(selection);
        return;
    }
    const auto& drag = *selection.Drag;
    switch (drag.Phase) {
        case ::VMR::Core::UI::DragPhase::PointerDown:
            return;
        case ::VMR::Core::UI::DragPhase::Start:
            // A drag that begins on another card drops the earlier selection; beginning on the
            // selected card keeps it.
            if (_selected && isPossible && _selected->CardUuid != selection.CardUuid) Deselect();
            return;
        case ::VMR::Core::UI::DragPhase::Dragging: {
            // Once the card follows the pointer, further drag steps must neither select it again
            // nor scroll the fan.
            if (TaskExtensions::IsPending(_moveSelectionTask)) return;
            const Orientation orientation = _dragBuffer.Add(drag.Step);
            // A vertical drag lifts the card out; any other direction swipes the fan. When
            // selection is not possible, even a vertical drag goes to the swipe.
            if (isPossible && orientation == Orientation::Vertical) {
                Select(selection);
                _moveSelectionToken = CancellationTokenSourceExtensions::Renew(_moveSelectionToken);
                _moveSelectionTask = MoveSelectionToPointerAsync(selection.Displayer, _moveSelectionToken->Token());
            } else {
                _view.Swipe(drag);
            }
            return;
        }
        case ::VMR::Core::UI::DragPhase::End: {
            // The collected steps are cleared so that the next drag's direction is judged from its
            // own movement.
            _dragBuffer.Clear();
            // The card must stop following the pointer before it is played, discarded or put back,
            // or two movements would compete for its transform.
            CancellationTokenSourceExtensions::CancelAndDispose(_moveSelectionToken);
            _moveSelectionToken.reset();
            if (!_selected || !isPossible) return;
            // A copy, because the calls below can clear _selected while its values are still
            // needed.
            const Selection selected = *_selected;
            const auto& hovered = _input.HoveredSlot().Value();
            // A hovered slot wins over the discard area; with neither under the pointer the card
            // goes home.
            if (hovered) {
                _log.Info("Will try to play card...");
                TryPlay(hovered->Coordinates, selected);
            } else if (_ui.IsDiscardHovered().Value()) {
                _log.Info("Will try to discard card...");
                TryDiscard(selected);
            } else {
                Deselect();
                // The drag may have left the card partly deformed by the vortex, so it eases back
                // to normal while it returns to the fan.
                ResetVortexDeformationAsync(selection.Displayer, Lifetime()).Forget();
            }
            return;
        }
    }
}

// Makes a card the current selection, replacing the stored one without undoing it, so callers
// deselect a different card first. The fan position comes from the uuid, and the event's own index
// serves when the uuid is empty.
void PlayHandManager::Select(const Selection& selection) {
    const int32_t index = selection.CardUuid.empty() ? selection.Index : _view.IndexOf(selection.CardUuid);
    if (selection.IsDrag()) {
        // A card selected by an earlier click may still be emphasised, so that ends before its
        // displayer leaves the widget.
        _view.Emphasize(index, false);
        _view.Extract(index);
    } else {
        _view.Emphasize(index, true);
    }
    _selected = selection;
    _selected->Index = index;
    const auto [handIndex, card] = _hand.Find(selection.CardUuid);
    // The hand's own index is preferred, because it can differ from the fan position during draws;
    // the fan position is the fallback for a card the hand does not know.
    _hand.SetSelection(card ? handIndex : index);
    _audio.PlaySound(Sounds::sfx_play_card_drag);
    if (card && card->Runes() && !card->Runes()->empty() && selection.Displayer)
        selection.Displayer->SetRunesBumping(true, static_cast<int>(card->Runes()->size()));
}

// Undoes Select and does nothing without a selection. _selected is cleared before the view and the
// hand are told, so a call that comes back here during those steps returns at once.
void PlayHandManager::Deselect() {
    if (!_selected) return;
    const Selection selected = *_selected;
    _selected.reset();
    // A parked displayer belongs to a running command: putting it back now would take it from the
    // transfer service. FinishAction decides where it goes.
    const bool isParked = _parkedUuid && *_parkedUuid == selected.CardUuid;
    if (selected.IsDrag() && !isParked) _view.Insert(_view.IndexOf(selected.CardUuid), selected.Displayer.Get());
    _view.Emphasize(-1, false);
    if (selected.Displayer) selected.Displayer->SetRunesBumping(false, 0);
    _hand.SetSelection(-1);
}

Platform::Task<> PlayHandManager::MoveSelectionToPointerAsync(Platform::Handle<Root::Helpers::PlayCardDisplayer3D> card,
                                                              Platform::CancellationToken token) {
    // Evaluated again each frame, since the selection can end or the card be destroyed while the
    // loop waits for the next one.
    while (!token.IsCancellationRequested() && _selected && _hand.Selection().Value() && card) {
        const auto selected = _hand.Get(_selected->CardUuid);
        // Field cards use no slot filter for the preview position; other cards ask for a free
        // slot.
        const auto filter = selected && selected->Type() == CardType::FIELD ? Root::Helpers::PreviewFilter::None : Root::Helpers::PreviewFilter::FreeSlot;
        Platform::Vector3 position = _input.GetPreviewPosition(filter);
        position.y += _handParams.HandDragCardAltitude;
        const Helpers::TransformState target(position, Platform::Quaternion::Identity(), Platform::Vector3::One() * _handParams.HandCardScale);
        auto& transform = card->GetTransform();
        // Scaling by the frame time keeps the following speed similar at different frame rates. A
        // strength of 10 and a frame of 0.02 s give a factor of 0.2, a fifth of the remaining way.
        const float factor = _handParams.HandDragLerpStrength * static_cast<float>(Platform::Time::DeltaTime());
        Helpers::TransformState::Lerp(Helpers::TransformState(transform, false, true), target, factor).ApplyTo(transform, false, true);
        // Runs after the move so that the distance to the vortex is taken from the new position.
        DeformWithVortex(card.Value());
        co_await Platform::NextFrame(token);
    }
}

// ---- discard vortex ----

PlayHandManager::VortexDeformation PlayHandManager::GetVortexDeformation(const Root::Parameters::PlayHandParameters& params, float distance) {
    // Maps the distance to the vortex onto the card's look: the closer the card, the stronger the
    // pull, the fainter its texts and the more dissolved its glow.
    VortexDeformation deformation;
    // Out of reach of the vortex the default values apply; exactly at the maximum distance the
    // mapping below still runs.
    if (distance > params.VortexMaxDistance) return deformation;
    // Distances under the minimum count as the minimum, so the strength stops growing at its
    // maximum there.
    const float d = std::max(distance, params.VortexMinDistance);
    deformation.Strength =
        Core::Utils::MathUtils::GetScaleToScaleValue(d, params.VortexMinDistance, params.VortexMaxDistance, params.VortexMaxStrength, params.VortexMinStrength);
    // Distance below which texts and glow are fully gone. With a maximum of 5 and a sinking of 3
    // it is 2: at 1.5 alpha is 0 and dissolve 1, at 3.5 both are 0.5, at 5 alpha is 1 and dissolve
    // 0.
    const float sink = params.VortexMaxDistance - params.VortexPowerAlphaSinking;
    if (d < sink) {
        deformation.Alpha = 0.0f;
        deformation.Dissolve = 1.0f;
    } else {
        deformation.Alpha = Core::Utils::MathUtils::Normalize(d, sink, params.VortexMaxDistance);
        deformation.Dissolve = 1.0f - deformation.Alpha;
    }
    return deformation;
}

void PlayHandManager::DeformWithVortex(Root::Helpers::PlayCardDisplayer3D& card) {
    const Platform::Vector3 vortex = _ui.VortexPosition;
    card.SetVortexPosition(vortex);
    const float distance = (card.GetTransform().Position() - vortex).Magnitude();
    const auto deformation = GetVortexDeformation(_handParams, distance);
    card.SetVortexStrength(deformation.Strength);
    card.SetTextsAlpha(deformation.Alpha);
    // The runes shrink by the same value that fades the texts, so both vanish together.
    card.SetRunesScale(deformation.Alpha);
    card.SetGlowDissolve(deformation.Dissolve);
}

// Eases the card back to its undeformed look from whatever values it has now, so a half-deformed
// card does not jump. With a texts alpha of 0.4, the halfway value is 0.7.
Platform::Task<> PlayHandManager::ResetVortexDeformationAsync(Platform::Handle<Root::Helpers::PlayCardDisplayer3D> card,
                                                              Platform::CancellationToken token) {
    if (!card) co_return;
    const float alpha = card->GetTextsAlpha();
    const float strength = card->GetVortexStrength();
    const float dissolve = card->GetGlowDissolve();
    Core::Utils::Interpolation::Progress step = [card, alpha, strength, dissolve](float p) {
        // The card can be destroyed between two steps, so the handle is tested each time.
        if (!card) return;
        const float a = Platform::Mathf::Lerp(alpha, 1.0f, p);
        card->SetTextsAlpha(a);
        card->SetRunesScale(a);
        card->SetVortexStrength(Platform::Mathf::Lerp(strength, 0.0f, p));
        card->SetGlowDissolve(Platform::Mathf::Lerp(dissolve, 0.0f, p));
    };
    co_await Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, VORTEX_RESET_DURATION, Easing::EasingFunction::EaseInOutCubic, token);
}

// Pulls a discarded card into the vortex and then destroys it. OnRemove has already taken the
// displayer from the transfer service, so this task is the one that must dispose of it.
Platform::Task<> PlayHandManager::CompleteVortexDeformationAsync(Platform::Handle<Root::Helpers::PlayCardDisplayer3D> card,
                                                                 Platform::CancellationToken token) {
    if (!card) co_return;
    const Platform::Vector3 vortex = _ui.VortexPosition;
    card->SetVortexPosition(vortex);
    const Platform::Vector3 start = card->GetTransform().Position();
    const float strength = card->GetVortexStrength();
    const float alpha = card->GetTextsAlpha();
    const float dissolve = card->GetGlowDissolve();
    // The curves are copied so that the step works on its own values and needs nothing from the
    // manager while it runs.
    const Platform::AnimationCurve cardEasing = _handParams.VortexCompleteCardEasing;
    const Platform::AnimationCurve glowEasing = _handParams.VortexCompletePowerAndGlowEasing;
    Core::Utils::Interpolation::Progress step = [=](float p) {
        if (!card) return;
        // One curve drives the position and strength, the other the texts, runes and glow.
        // Clamping keeps a curve that overshoots 0 to 1 from carrying the card past the vortex.
        const float a = Platform::Mathf::Clamp01(cardEasing.Evaluate(p));
        const float b = Platform::Mathf::Clamp01(glowEasing.Evaluate(p));
        card->GetTransform().SetPosition(start + (vortex - start) * a);
        card->SetVortexStrength(Platform::Mathf::Lerp(strength, 1.0f, a));
        const float textsAlpha = Platform::Mathf::Lerp(alpha, 0.0f, b);
        card->SetTextsAlpha(textsAlpha);
        card->SetRunesScale(textsAlpha);
        card->SetGlowDissolve(Platform::Mathf::Lerp(dissolve, 1.0f, b));
    };
    // Progress is linear because the two curves already supply the easing.
    co_await Core::Utils::Interpolation::Async(step, 0.0f, 1.0f, _handParams.VortexCompleteDuration, Easing::EasingFunction::Linear, token);
    if (token.IsCancellationRequested() || !card) co_return;
    Platform::Destroy(card->GetGameObject());
}

// ---- play ----

void PlayHandManager::OnBoardClicked(const Coordinates& cell) {
    // Second half of playing by click: the card is selected first and the slot clicked afterwards,
    // so a board click without a selection has nothing to play.
    if (!_selected) {
        _log.Warning("No card selected, cannot play card!");
        return;
    }
    TryPlay(cell, *_selected);
}

void PlayHandManager::TryPlay(const Coordinates& cell, const Selection& selection) {
    // Also refuses while a command is pending, so _turnTask is not overwritten by a second one.
    if (!IsSelectionPossible()) {
        _log.Warning("Already playing or animating, can't play!");
        return;
    }
    _turnTask = TryPlayAsync(cell, selection, Lifetime());
}

// Takes the cell and selection by value, since the caller's selection may be cleared while this
// task is suspended. Up to the parking step a refusal just deselects; after it, FinishAction must
// run to release the card.
Platform::Task<> PlayHandManager::TryPlayAsync(Coordinates cell, Selection selection, Platform::CancellationToken token) {
    auto& blasts = _blasts;
    // Waits for a running blast animation to finish, so that the checks below see the board, hand
    // and power as they are afterwards.
    if (blasts.IsAnimating().Value()) {
        std::function<bool()> settled = [&blasts] { return !blasts.IsAnimating().Value(); };
        co_await Platform::WaitUntil(settled, token);
    }
    if (_totems.ContainsTotemAt(cell)) {
        _log.Error(HandManagerText("Cannot play card on totem! (at {0})", cell.ToString()));
        Deselect();
        co_return;
    }
    // Looked up after the wait, as the card may have left the hand during it.
    const auto [index, card] = _hand.Find(selection.CardUuid);
    if (!card) {
        _log.Error(HandManagerText("Failed to find card to play! (index:{0}, count:{1})", std::to_string(selection.Index),
                                   std::to_string(_hand.Cards().Count())));
        Deselect();
        co_return;
    }
    const auto& state = _participants.PlayerState().Value();
    const int32_t power = state ? state->PlayablePower : 0;
    // Power equal to the cost is enough: with 3 power a card of cost 3 passes and one of cost 4 is
    // refused.
    if (power < card->PowerCost()) {
        _log.Error(HandManagerText("Not enough playable power! ({0} < {1})", std::to_string(power), std::to_string(card->PowerCost())));
        _hand.Error(HandError::NotEnoughPower);
        Deselect();
        co_return;
    }
    std::shared_ptr<const Branches::Helpers::RuneInput::PlayRuneInputModel> rune;
    // Battle cards need an empty slot and go through the rune input. Other types skip both and are
    // sent with a null rune.
    if (card->Type() == CardType::BATTLE) {
        if (_board.Cards().Item(cell)) {
            _log.Error(HandManagerText("There is already a card at {0}", cell.ToString()));
            _hand.Error(HandError::SlotOccupied);
            Deselect();
            co_return;
        }
        // The release that dropped the card must not also answer the first rune's target pick.
        if (Platform::Input::GetMouseButtonUp(0)) co_await Platform::NextFrame(token);
        auto runeTask = _runeInput.RuneInputAsync(card, token);
        rune = co_await runeTask;
    }
    // Checked again because the turn can end while the player is choosing runes. Nothing is parked
    // yet, so Deselect can still return the card.
    if (!_swapTurn.IsPlayersTurn().Value()) {
        _log.Error("It's not player's turn anymore!");
        Deselect();
        co_return;
    }
    const std::string uuid = selection.CardUuid;
    // Set before the command is sent: the hand may report the card's removal while the answer is
    // awaited, and OnRemove and Deselect must already know that the card is in a command's care.
    _parkedUuid = uuid;
    _transfer.Insert(uuid, selection.Displayer.Get());
    // The facade gets a raw pointer to the rune input; the shared pointer in this coroutine keeps
    // the object alive until the await is over.
    auto playTask = _facade.PlayCardAsync(uuid, cell, rune.get(), token);
    const bool success = co_await playTask;
    _log.Info("Card play result : " + Core::Utils::Extensions::BooleanExtensions::AsStatus(success));
    FinishAction(success, uuid);
}

// ---- discard ----

void PlayHandManager::OnDiscardClicked() {
    if (!_selected) {
        _log.Error("No card selected, cannot discard!");
        return;
    }
    TryDiscard(*_selected);
}

void PlayHandManager::TryDiscard(const Selection& selection) {
    if (!IsSelectionPossible()) {
        _log.Error("Already playing or animating, can't discard!");
        return;
    }
    _turnTask = TryDiscardAsync(selection, Lifetime());
}

// Follows the same course as a play, without the slot, power and rune checks: park the card, send
// the command, settle the result.
Platform::Task<> PlayHandManager::TryDiscardAsync(Selection selection, Platform::CancellationToken token) {
    const auto [index, card] = _hand.Find(selection.CardUuid);
    if (!card) {
        _log.Error(HandManagerText("Failed to find card to discard! (index:{0}, count:{1})", std::to_string(selection.Index),
                                   std::to_string(_hand.Cards().Count())));
        Deselect();
        co_return;
    }
    const std::string uuid = selection.CardUuid;
    const CardValue held = card;
    // Marked before the command, since OnRemove reads the flag to choose the vortex exit and may
    // run before the await returns. A failed discard takes the mark back.
    held->IsDiscarded = true;
    _parkedUuid = uuid;
    _transfer.Insert(uuid, selection.Displayer.Get());
    auto discardTask = _facade.DiscardAsync(uuid, token);
    const bool success = co_await discardTask;
    _log.Info("Card discard result : " + Core::Utils::Extensions::BooleanExtensions::AsStatus(success));
    if (success) {
        _audio.PlaySound(Sounds::sfx_play_discard);
    } else {
        held->IsDiscarded = false;
        auto resetTask = ResetVortexDeformationAsync(selection.Displayer, token);
        // The card regains its normal look before FinishAction puts it back in the fan. Until then
        // the task is still pending and no other command can start.
        co_await resetTask;
    }
    FinishAction(success, uuid);
}

// Ends a command for the given card. On success its displayer is left to OnRemove or the transfer
// service; on failure it goes back to the card's widget.
void PlayHandManager::FinishAction(bool success, const std::string& cardUuid) {
    // Released first, because the Deselect below would otherwise treat the card as still parked.
    _parkedUuid.reset();
    if (success) {
        // The selection may have been dropped or moved to another card during the wait, so it is
        // cleared only if it still names this one.
        if (_selected && _selected->CardUuid == cardUuid) {
            _selected.reset();
            _hand.SetSelection(-1);
        }
        return;
    }
    // Yields nothing when OnRemove has already taken the displayer, and then there is nothing to
    // put back.
    if (auto* displayer = _transfer.Extract(cardUuid)) {
        const int32_t index = _view.IndexOf(cardUuid);
        // A card that left the hand meanwhile has no widget to go home to.
        if (index >= 0)
            _view.Insert(index, displayer);
        else
            Platform::Destroy(displayer->GetGameObject());
    }
    if (_selected && _selected->CardUuid == cardUuid) Deselect();
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Hand::Logic
