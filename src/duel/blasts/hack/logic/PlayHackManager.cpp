/*
 * Plays out a hack once its trigger arrives: sound and screen effect for everyone, then, for the
 * player who may pick, the opponent's hand and the phase 2 request. OnBlast starts BlastAsync,
 * which filters out the cases without a pick and runs PickAsync with the point lights off. Turn
 * swaps arrive alongside and share two fields with that flow: the swap counter, which ends a cell
 * pick, and the hide sound. The blast service's ongoing input has to be released here when the
 * hack is over.
 */
#include "duel/blasts/hack/logic/PlayHackManager.h"

#include <optional>
#include <string>

#include "duel/blasts/hack/view/PlayHackEffectsController.h"
#include "duel/client/DuelFacade.h"
#include "duel/client/DuelRole.h"
#include "duel/client/DuelStatusService.h"
#include "duel/hud/cardselection/PlayCardSelectionService.h"
#include "duel/hud/runeinput/PlayRuneInputModel.h"
#include "duel/hud/runeinput/PlayRuneInputService.h"
#include "duel/hud/slotselection/PlaySlotSelectionPoolOperator.h"
#include "duel/hud/slotselection/PlaySlotSelectionService.h"
#include "duel/scene/helpers/PlayLightsService.h"
#include "duel/scene/models/PlayBlastTriggerModel.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/models/PlaySwapTurnModel.h"
#include "duel/scene/models/PlayTotemModel.h"
#include "duel/scene/services/PlayBlastService.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "overlays/audio/AudioService.h"
#include "platform/loop/Time.h"
#include "platform/task/Awaiters.h"
#include "shell/localization/LocalizationService.h"
#include "utils/extensions/BooleanExtensions.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Hack::Logic {

namespace {
using Core::Services::Audio::AudioPlaySounds;
using Core::Utils::Extensions::BooleanExtensions;
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
using DTO::TcgCommon::SpecialAttack;
// How long the effect stays up between the end of its showing and the start of its hiding.
constexpr double HACK_EFFECT_HOLD = 0.5;
}  // namespace

PlayHackManager::PlayHackManager(Core::Services::Audio::AudioService& audio, Core::Services::Localization::LocalizationService& localization,
                                 Core::Services::Duel::DuelStatusService& status, Root::Gameplay::Services::PlayBlastService& blast,
                                 Root::Helpers::PlayLightsService& lights, Core::Services::Duel::DuelFacade& facade,
                                 Helpers::SlotSelection::PlaySlotSelectionService& slotSelection,
                                 Helpers::CardSelection::PlayCardSelectionService& cardSelection,
                                 Root::Gameplay::Services::PlaySwapTurnService& swapTurn, Helpers::RuneInput::PlayRuneInputService& runes,
                                 View::PlayHackEffectsController& effects)
    : _audio(audio),
      _localization(localization),
      _status(status),
      _blast(blast),
      _lights(lights),
      _facade(facade),
      _slotSelection(slotSelection),
      _cardSelection(cardSelection),
      _swapTurn(swapTurn),
      _runes(runes),
      _effects(effects) {}

PlayHackManager::~PlayHackManager() = default;

void PlayHackManager::Initialize() {
    _disposables.Add(_blast.BlastEvent().Subscribe([this](const Root::Gameplay::Services::PlayBlastService::BlastValue& blast) {
        if (blast && blast->Name == SpecialAttack::SA_HACK) OnBlast(blast);
    }));
    // Null turns are skipped, so the swap counter moves only for an actual turn.
    _disposables.Add(_swapTurn.SwapTurn().Subscribe([this](const Root::Gameplay::Services::PlaySwapTurnService::Turn& turn) {
        if (turn) OnSwapTurn();
    }));
}

// A flow still running is cancelled with the scene: its lights come back on the way out.
void PlayHackManager::Dispose() {
    // With the subscriptions gone first, no blast can put a fresh token source in place of the one
    // cancelled next.
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

// A level other than 2 or 3 falls back to the level 1 sound, here and in GetHideCardsSound.
AudioPlaySounds PlayHackManager::GetShowCardsSound(int level) {
    if (level == 3) return AudioPlaySounds::sfx_play_blast_hack_show_cards_3;
    if (level == 2) return AudioPlaySounds::sfx_play_blast_hack_show_cards_2;
    return AudioPlaySounds::sfx_play_blast_hack_show_cards_1;
}

AudioPlaySounds PlayHackManager::GetHideCardsSound(int level) {
    if (level == 3) return AudioPlaySounds::sfx_play_blast_hack_hide_cards_3;
    if (level == 2) return AudioPlaySounds::sfx_play_blast_hack_hide_cards_2;
    return AudioPlaySounds::sfx_play_blast_hack_hide_cards_1;
}

void PlayHackManager::OnBlast(const Trigger& blast) {
    _token = CancellationTokenSourceExtensions::Renew(_token);
    BlastAsync(blast, _token->Token()).Forget();
}

void PlayHackManager::OnSwapTurn() {
    // Counted before the early return, because PickAsync compares the counter whether or not an
    // input is marked as ongoing.
    ++_swapCount;
    if (!_blast.IsInputOngoing()) return;
    _blast.SetInputOngoing(nullptr);
    _audio.PlaySound(_hideSound);
}

Platform::Task<> PlayHackManager::BlastAsync(Trigger blast, Platform::CancellationToken token) {
    // Phase 1 is the one phase that carries on; the others end here before a sound or effect
    // starts.
    if (blast->CurrentPhase != 1) {
        _log.Warning("Received a hack back that is not phase 1! (phase: " + std::to_string(blast->CurrentPhase) + ")");
        co_return;
    }
    _audio.PlaySound(GetShowCardsSound(blast->Level));
    // Stored before the first await: a turn swap can come while the effect is still showing, and
    // OnSwapTurn then plays the sound of this hack's level.
    _hideSound = GetHideCardsSound(blast->Level);
    if (auto* effects = _effects.Get()) {
        auto show = effects->ShowAsync(blast->Level, true, blast->IsPlayers, token);
        co_await show;
    }
    auto hold = Platform::Delay(HACK_EFFECT_HOLD, token);
    co_await hold;
    // Stops a cancelled flow before it hides the effect or opens a pick.
    if (token.IsCancellationRequested()) co_return;
    // The handle is read again because the view may have gone during the waits. Hiding is not
    // awaited, so the pick can open while the effect is still fading.
    if (auto* effects = _effects.Get()) effects->ShowAsync(blast->Level, false, blast->IsPlayers, token).Forget();
    // The opponent's hack ends after its effects, except with a mock facade, where it goes on to
    // the pick as well.
    if (!blast->IsPlayers && !_facade.IsMock()) {
        _log.Info("Hack played by the opponent!");
        co_return;
    }
    // No pick will follow to release the ongoing input, so it is released here. The check also
    // lets PickAsync dereference the hand without testing it.
    if (!blast->Hack || !blast->Hack->OpponentHand || blast->Hack->OpponentHand->empty()) {
        _log.Error("Received a null or empty opponent hand for hack blast phase 1!");
        _blast.SetInputOngoing(nullptr);
        co_return;
    }
    // Other roles see the effects but get no pick.
    if (_status.Role() != Core::Services::Duel::DuelRole::Player) {
        _blast.SetInputOngoing(nullptr);
        co_return;
    }
    _lights.SetPointLightsVisibles(false);
    // Starts as true so that a cancellation thrown out of the pick leaves it true and the catch
    // needs no body. Either way the flow reaches the line that turns the lights back on.
    bool cancelled = true;
    try {
        auto pick = PickAsync(blast, token);
        cancelled = !co_await pick;
    } catch (const Platform::OperationCanceledException&) {
    }
    _lights.SetPointLightsVisibles(true);
    // A finished pick releases the input even if it sent no request; a cancelled one leaves it as
    // it stands.
    if (!cancelled) _blast.SetInputOngoing(nullptr);
}

// Returns true when the pick is over, with or without a request, and false when it was cancelled.
// The caller must have checked that the hand exists.
Platform::Task<bool> PlayHackManager::PickAsync(Trigger blast, Platform::CancellationToken token) {
    const int level = blast->Level;
    // This reference stays valid across the awaits because the coroutine holds its own copy of the
    // trigger pointer.
    const auto& hand = *blast->Hack->OpponentHand;
    // Level 1 only shows the hand: the selection's result is ignored and no phase 2 request
    // follows.
    if (level == 1) {
        _log.Info("Showing opponent hand for hack blast phase 1...");
        auto viewing = _cardSelection.SelectAwaitable(hand, 0, true, std::nullopt, _localization.Get("play/hud/blasts/sa-hack/view-opponent-hand"),
                                                      std::nullopt, std::nullopt, true, true, false, true, 0.0f);
        co_await viewing;
        _audio.PlaySound(_hideSound);
        co_return true;
    }
    // Level 3 steals; whatever else gets this far is treated as level 2 and destroys.
    const bool isSteal = level == 3;
    const std::string title =
        _localization.Get(isSteal ? "play/hud/blasts/sa-hack/steal-opponent-hand" : "play/hud/blasts/sa-hack/destroy-opponent-hand");
    auto selecting = _cardSelection.SelectAwaitable(hand, 1, true, std::nullopt, title, std::nullopt, std::nullopt, true, isSteal, true, true, 0.0f);
    const auto selection = co_await selecting;
    if (!selection || selection->empty()) {
        _log.Error("No card selection for phase2!");
        co_return true;
    }
    const auto picked = selection->front();
    _audio.PlaySound(_hideSound);
    if (!picked || !picked->Uuid()) {
        _log.Error("Card selection is null for hack blast level " + std::to_string(level));
        co_return true;
    }
    if (!isSteal) {
        // A destroyed card needs neither a cell nor a rune, so both are passed empty.
        auto sending = _facade.BlastHackPhase2Async(2, *picked->Uuid(), std::nullopt, nullptr, token);
        const bool ok = co_await sending;
        _log.Info("Blast lvl 2 result : " + BooleanExtensions::AsStatus(ok));
        co_return true;
    }
    std::optional<Play::Utils::Grid::Coordinates> cell;
    // Only a battle card needs a cell on the board; for other types the cell stays empty and is
    // sent that way.
    if (picked->Type() == DTO::TcgCommon::CardType::BATTLE) {
        while (!cell && !token.IsCancellationRequested()) {
            // Both values are taken anew before each question. Asked at frame 900 with 4 swaps, an
            // empty answer at frame 900 means no free cell; at frame 960 with 5 swaps the turn has
            // changed; at frame 960 still with 4, the question is asked again.
            const int64_t askedAt = Platform::Time::FrameCount();
            const int swapsBefore = _swapCount;
            // The two predicates are intersected, so a cell qualifies only with neither a card nor
            // a totem on it.
            auto asking = _slotSelection.SelectWithPredicatesAwaitable(
                SpecialAttack::SA_HACK, [](const auto& card) { return card == nullptr; }, [](const auto& totem) { return totem == nullptr; },
                Helpers::SlotSelection::PlaySlotSelectionPoolOperator::Intersection);
            cell = co_await asking;
            if (cell) break;
            // No free cell answers at once, and a turn swap ends the turn's pick: asking again would
            // spin in one frame or send in the opponent's turn.
            if (askedAt == Platform::Time::FrameCount()) {
                _log.Error("No free cell for the stolen card, hack blast ends!");
                co_return true;
            }
            if (swapsBefore != _swapCount) {
                _log.Info("Turn swapped during the hack's cell pick, hack blast ends!");
                co_return true;
            }
        }
        // Without a cell the loop can only have ended through cancellation, since its other exits
        // return or carry a cell.
        if (!cell) co_return false;
    }
    auto targeting = _runes.RuneInputAsync(picked, token);
    const auto rune = co_await targeting;
    // The token is checked once more because the rune input may end after a cancellation, and the
    // steal must not be sent then.
    if (token.IsCancellationRequested()) co_return false;
    // The request gets a raw pointer to the rune, which the local keeps alive until the awaited
    // answer is in.
    auto sending = _facade.BlastHackPhase2Async(3, *picked->Uuid(), cell, rune.get(), token);
    const bool ok = co_await sending;
    _log.Info("Blast lvl 3 result : " + BooleanExtensions::AsStatus(ok));
    co_return true;
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::Hack::Logic
