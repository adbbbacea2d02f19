/*
 * Answers SA_DRAW_OF_FATE triggers with sounds, view steps and commands sent through the duel
 * facade. OnBlast picks the path by level: a sound for 1, a reorder flow for 2, and a flow of
 * reveal, choice and placement for 3. Both flows are coroutines started without being awaited, and
 * they share one cancellation source that OnSwapTurn and Dispose cancel. The button events only
 * write _isBurn and _isValidated, which the level-3 flow polls once a frame. A flow that gets as
 * far as its command calls SetInputOngoing(nullptr) once the answer is back.
 */
#include "duel/blasts/drawoffate/logic/PlayDrawOfFateManager.h"

#include <string>
#include <vector>

#include "duel/blasts/drawoffate/view/PlayDrawOfFateCardController.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateHeptagramController.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateReorderController.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateUiController.h"
#include "duel/client/DuelFacade.h"
#include "duel/hud/runeinput/PlayRuneInputModel.h"
#include "duel/hud/runeinput/PlayRuneInputService.h"
#include "duel/hud/slotselection/PlaySlotSelectionPoolOperator.h"
#include "duel/hud/slotselection/PlaySlotSelectionService.h"
#include "duel/scene/models/PlayBlastTriggerModel.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/models/PlaySwapTurnModel.h"
#include "duel/scene/models/PlayTotemModel.h"
#include "duel/scene/parameters/blasts/BlastDrawOfFateParameters.h"
#include "duel/scene/services/PlayBlastService.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "overlays/audio/AudioService.h"
#include "platform/loop/Time.h"
#include "platform/task/Awaiters.h"
#include "shell/localization/LocalizationService.h"
#include "utils/extensions/BooleanExtensions.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::Logic {

namespace {
using Core::Services::Audio::AudioPlaySounds;
using Core::Utils::Extensions::BooleanExtensions;
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
using DTO::TcgCommon::SpecialAttack;
}  // namespace

// Only stores what it is given; nothing is subscribed before Initialize.
PlayDrawOfFateManager::PlayDrawOfFateManager(Core::Services::Audio::AudioService& audio, Root::Gameplay::Services::PlayBlastService& blast,
                                             Core::Services::Localization::LocalizationService& localization,
                                             Core::Services::Duel::DuelFacade& facade,
                                             Helpers::SlotSelection::PlaySlotSelectionService& slotSelection,
                                             Root::Gameplay::Services::PlaySwapTurnService& swapTurn,
                                             Helpers::RuneInput::PlayRuneInputService& runes,
                                             const Root::Parameters::Blasts::BlastDrawOfFateParameters& params,
                                             View::PlayDrawOfFateReorderController& reorder, View::PlayDrawOfFateCardController& card,
                                             View::PlayDrawOfFateUiController& ui, View::PlayDrawOfFateHeptagramController& heptagram)
    : _audio(audio),
      _blast(blast),
      _localization(localization),
      _facade(facade),
      _slotSelection(slotSelection),
      _swapTurn(swapTurn),
      _runes(runes),
      _params(params),
      _reorder(reorder),
      _card(card),
      _ui(ui),
      _heptagram(heptagram) {}

PlayDrawOfFateManager::~PlayDrawOfFateManager() = default;

// The handlers capture this, so their subscriptions go into _disposables for Dispose to end. The
// button events are wired only if the UI view is alive at this moment, as nothing tries again
// later.
void PlayDrawOfFateManager::Initialize() {
    _disposables.Add(_blast.BlastEvent().Subscribe([this](const Root::Gameplay::Services::PlayBlastService::BlastValue& trigger) {
        // The event carries triggers of other blasts too and may carry an empty pointer, so both
        // are filtered out here.
        if (trigger && trigger->Name == SpecialAttack::SA_DRAW_OF_FATE) OnBlast(trigger);
    }));
    _disposables.Add(_swapTurn.SwapTurn().Subscribe([this](const Root::Gameplay::Services::PlaySwapTurnService::Turn& turn) {
        if (turn) OnSwapTurn();
    }));
    if (auto* ui = _ui.Get()) {
        // A press is stored even when no flow is waiting for it, which is why the level-3 flow
        // clears the answer before it shows the buttons.
        _disposables.Add(ui->BurnAndRetryEvent().Subscribe([this](Platform::Unit) { _isBurn = true; }));
        _disposables.Add(ui->ValidateEvent().Subscribe([this](Platform::Unit) { _isValidated = true; }));
        _disposables.Add(ui->FreePlayEvent().Subscribe([this](Platform::Unit) { _isBurn = false; }));
    }
}

// Subscriptions end before the token is cancelled, so no new trigger can start a flow and create a
// fresh source behind the cancellation.
void PlayDrawOfFateManager::Dispose() {
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

// Creates the source on first use. Flows started between two cancellations share it, so one cancel
// ends them together, and the first blast after a swap gets a new source.
Platform::CancellationToken PlayDrawOfFateManager::FlowToken() {
    if (!_token) _token = std::make_unique<Platform::CancellationTokenSource>();
    return _token->Token();
}

void PlayDrawOfFateManager::OnBlast(const Trigger& trigger) {
    switch (trigger->Level) {
        case 1:
            _blast.SetInputOngoing(nullptr);
            _audio.PlaySound(AudioPlaySounds::sfx_play_blast_drawoffate_draw);
            return;
        case 2:
            Level2Async(trigger, FlowToken()).Forget();
            return;
        case 3:
            Level3Async(trigger, FlowToken()).Forget();
            return;
        default:
            return;
    }
}

// Cancelling comes first, so that a flow still animating does not go on moving the views put away
// below. The cancelled flows return without calling SetInputOngoing, so it is done here for them.
void PlayDrawOfFateManager::OnSwapTurn() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
    _blast.SetInputOngoing(nullptr);
    if (auto* heptagram = _heptagram.Get()) heptagram->Hide();
    if (auto* card = _card.Get()) card->Hide();
    if (auto* ui = _ui.Get()) ui->Hide();
    if (auto* reorder = _reorder.Get()) reorder->Clear();
}

Platform::Task<> PlayDrawOfFateManager::Level2Async(Trigger trigger, Platform::CancellationToken token) {
    // A reference into the trigger, valid across the waits because the coroutine holds the trigger
    // by value.
    const auto& payload = trigger->DrawOfFate;
    if (!payload || !payload->Cards || payload->Cards->empty()) {
        _blast.SetInputOngoing(nullptr);
        _log.Error("Payload is null or empty!");
        co_return;
    }
    auto* reorder = _reorder.Get();
    if (!reorder) co_return;
    std::string title = _localization.Get(REORDER_KEY);
    _audio.PlaySound(AudioPlaySounds::sfx_play_blast_drawoffate_show_cards);
    std::vector<View::PlayDrawOfFateReorderController::Card> cards;
    try {
        // Cancelling the token makes this wait throw. Returning from the catch means that no order
        // is sent for a reorder the player did not finish.
        auto reordering = reorder->ReorderAsync(*payload->Cards, std::move(title), token);
        cards = co_await reordering;
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    }
    // The facade gets a pointer to the local list, which lives in the coroutine frame and so
    // outlasts the awaited call.
    auto sending = _facade.BlastDrawOfFateReorderAsync(2, &cards, token);
    const bool ok = co_await sending;
    _blast.SetInputOngoing(nullptr);
    _log.Info("Blast lvl 2 result : " + BooleanExtensions::AsStatus(ok));
}

Platform::Task<> PlayDrawOfFateManager::Level3Async(Trigger trigger, Platform::CancellationToken token) {
    // A cancellation (turn swap, dispose) ends the flow at its current wait; the swap puts the views away.
    try {
        auto steps = Level3StepsAsync(std::move(trigger), token);
        co_await steps;
    } catch (const Platform::OperationCanceledException&) {
    }
}

// Phase 1 reveals whether the pick succeeded and offers burn or free play; later phases only ask
// for validation. After either, a battle card needs a cell and runes before the command goes out.
Platform::Task<> PlayDrawOfFateManager::Level3StepsAsync(Trigger trigger, Platform::CancellationToken token) {
    const auto& payload = trigger->DrawOfFate;
    const int32_t phase = trigger->CurrentPhase;
    if (!payload || !payload->Cards || payload->Cards->empty()) {
        _log.Error("Received a null or empty cards list for DrawOfFate blast level 3!");
        _blast.SetInputOngoing(nullptr);
        co_return;
    }
    const auto card = payload->Cards->front();
    // In phase 1 the card starts at its default place, since the heptagram still has to close; in
    // later phases it goes straight to the emphasised one.
    if (auto* view = _card.Get()) view->Show(card, phase > 1);
    co_await Platform::Delay(_params.HeptagramHideDelay, token);
    // A payload that carries no result counts as a failed pick.
    const bool success = payload->Success.value_or(false);
    if (phase == 1) {
        _audio.PlaySound(success ? AudioPlaySounds::sfx_play_blast_drawoffate_pick_success
                                 : AudioPlaySounds::sfx_play_blast_drawoffate_pick_failure);
        // Awaited, so the icon has joined the card or broken, and the wheel has folded, before the
        // flow goes on.
        if (auto* heptagram = _heptagram.Get()) {
            auto hiding = heptagram->HideAsync(success, token);
            co_await hiding;
        }
    }
    // A failed pick ends here without a command: the card stays for FAILURE_DELAY, then goes.
    if (!success) {
        co_await Platform::Delay(FAILURE_DELAY, token);
        if (auto* view = _card.Get()) view->Hide();
        _blast.SetInputOngoing(nullptr);
        co_return;
    }
    // The null card keeps the face already displayed and only moves it to the emphasised place.
    if (auto* view = _card.Get()) view->Show(nullptr, true);
    bool play = true;
    auto* ui = _ui.Get();
    if (phase == 1) {
        // Cleared before the buttons appear, so a press left from an earlier draw cannot answer
        // this one.
        _isBurn.reset();
        if (ui) {
            auto showing = ui->ShowBurnAndRetryAsync(true, token);
            co_await showing;
        }
        while (!_isBurn) co_await Platform::NextFrame(token);
        // The view is fetched again because it may have been destroyed while the flow waited.
        if ((ui = _ui.Get())) {
            auto hiding = ui->ShowBurnAndRetryAsync(false, token);
            co_await hiding;
        }
        play = !*_isBurn;
    } else {
        // Cleared for the same reason as _isBurn. Validation has no second option, so play stays
        // true.
        _isValidated = false;
        if (ui) {
            auto showing = ui->ShowValidateAsync(true, token);
            co_await showing;
        }
        while (!_isValidated) co_await Platform::NextFrame(token);
        if ((ui = _ui.Get())) {
            auto hiding = ui->ShowValidateAsync(false, token);
            co_await hiding;
        }
    }
    if (auto* view = _card.Get()) view->Hide();
    // These three describe the answer. A battle card played freely sends a position and a rune
    // model with isDiscard empty; any other played card sends only isDiscard false; a burned card
    // sends only isDiscard true.
    std::optional<Core::Services::Duel::DuelFacade::Coordinates> position;
    std::optional<bool> isDiscard;
    std::shared_ptr<const Helpers::RuneInput::PlayRuneInputModel> rune;
    if (play && card && card->Type() == DTO::TcgCommon::CardType::BATTLE) {
        // A selection may come back without a position, in which case the player is asked again.
        while (!position) {
            const int64_t asked = Platform::Time::FrameCount();
            // A cell qualifies only when both predicates hold: nothing in the cell and no totem
            // there.
            auto selecting = _slotSelection.SelectWithPredicatesAwaitable(
                SpecialAttack::SA_DRAW_OF_FATE, [](const auto& cell) { return cell == nullptr; },
                [](const auto& totem) { return totem == nullptr; }, Helpers::SlotSelection::PlaySlotSelectionPoolOperator::Intersection);
            position = co_await selecting;
            // The selection is not given the token, so a turn swap during it has to be noticed
            // here, before the runes are asked for.
            if (token.IsCancellationRequested()) co_return;
            // An answer without a frame between comes from an empty pool: asking again cannot succeed.
            if (!position && Platform::Time::FrameCount() == asked) {
                _log.Error("No free cell for the drawn card, the free play ends!");
                _blast.SetInputOngoing(nullptr);
                co_return;
            }
        }
        auto choosing = _runes.RuneInputAsync(card, token);
        rune = co_await choosing;
        // Stops a flow cancelled during the rune input from sending its command.
        if (token.IsCancellationRequested()) co_return;
    } else if (play) {
        isDiscard = false;
    } else {
        isDiscard = true;
    }
    // The command names the phase after the one just answered: an answer to phase 1 goes out as
    // level 3, phase 2. The facade receives a raw rune pointer, null unless a battle card was
    // placed, and the local shared_ptr keeps the model alive during the call.
    auto sending = _facade.BlastDrawOfFatePhaseNAsync(3, phase + 1, position, isDiscard, rune.get(), token);
    const bool ok = co_await sending;
    _log.Info("Blast lvl 3 result : " + BooleanExtensions::AsStatus(ok));
    _blast.SetInputOngoing(nullptr);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::Logic
