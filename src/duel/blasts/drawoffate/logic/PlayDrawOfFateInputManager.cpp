/*
 * Turns a click on the draw of fate into its phase-one command. Initialize waits for a duel in
 * which the player owns this blast and only then follows the clicks and the turn swaps. A click
 * renews the token source and starts a coroutine, which marks the input as ongoing, asks for an
 * element at level 3 and sends the command. A turn swap or Dispose cancels the token that the
 * coroutine holds. EndInput undoes the ongoing state when the command isn't sent or is refused.
 */
#include "duel/blasts/drawoffate/logic/PlayDrawOfFateInputManager.h"

#include <optional>

#include "duel/blasts/drawoffate/view/PlayDrawOfFateHeptagramController.h"
#include "duel/client/DuelFacade.h"
#include "duel/client/DuelRole.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/models/protocol/entities/DuelParticipant.h"
#include "duel/client/models/protocol/steps/InitializeStep.h"
#include "duel/scene/models/PlaySwapTurnModel.h"
#include "duel/scene/services/PlayBlastInput.h"
#include "duel/scene/services/PlayBlastService.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "duel/scene/ui/PlayUiService.h"
#include "overlays/audio/AudioService.h"
#include "platform/task/CancellationToken.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::Logic {

namespace {
using Core::Services::Audio::AudioPlaySounds;
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
using DTO::TcgCommon::SpecialAttack;
}  // namespace

PlayDrawOfFateInputManager::PlayDrawOfFateInputManager(Core::Services::Audio::AudioService& audio, Core::Services::Duel::DuelFacade& facade,
                                                       Core::Services::Duel::DuelStatusService& status,
                                                       Root::Gameplay::Services::PlayBlastService& blast, Root::UI::PlayUiService& ui,
                                                       Root::Gameplay::Services::PlaySwapTurnService& swapTurn,
                                                       View::PlayDrawOfFateHeptagramController& heptagram)
    : _audio(audio), _facade(facade), _status(status), _blast(blast), _ui(ui), _swapTurn(swapTurn), _heptagram(heptagram) {}

PlayDrawOfFateInputManager::~PlayDrawOfFateInputManager() = default;

// Values without a case of their own fall back to the general draw sound, so a new element still
// plays something until it gets an entry here.
AudioPlaySounds PlayDrawOfFateInputManager::GetSound(CardElement element) {
    switch (element) {
        case CardElement::AIR:
            return AudioPlaySounds::sfx_play_blast_drawoffate_element_air;
        case CardElement::DARK:
            return AudioPlaySounds::sfx_play_blast_drawoffate_element_dark;
        case CardElement::EARTH:
            return AudioPlaySounds::sfx_play_blast_drawoffate_element_earth;
        case CardElement::FIRE:
            return AudioPlaySounds::sfx_play_blast_drawoffate_element_fire;
        case CardElement::LIFE:
            return AudioPlaySounds::sfx_play_blast_drawoffate_element_life;
        case CardElement::LIGHT:
            return AudioPlaySounds::sfx_play_blast_drawoffate_element_light;
        case CardElement::WATER:
            return AudioPlaySounds::sfx_play_blast_drawoffate_element_water;
        default:
            return AudioPlaySounds::sfx_play_blast_drawoffate_draw;
    }
}

void PlayDrawOfFateInputManager::Initialize() {
    // The role is read once, at this moment: a spectator gets no subscription at all, so clicks
    // never reach this manager.
    if (_status.Role() == Core::Services::Duel::DuelRole::Spectator) return;
    _disposables.Add(_status.Init().Subscribe([this](const Core::Services::Duel::DuelStatusService::InitValue& init) {
        // The stream can deliver an empty value, and the player or the attack list may be absent,
        // so each level is tested before it is used.
        if (!init || !init->Player || !init->Player->SpecialAttacks) return;
        for (const auto& entry : *init->Player->SpecialAttacks) {
            if (entry.Name != SpecialAttack::SA_DRAW_OF_FATE) continue;
            Subscribe();
            return;
        }
    }));
}

void PlayDrawOfFateInputManager::Subscribe() {
    // A later initialise step (a resumed duel) finds the streams already followed.
    if (_isSubscribed) return;
    _isSubscribed = true;
    // The event carries clicks for other blasts too, and may carry null, hence the test on both.
    _disposables.Add(_blast.ClickEvent().Subscribe([this](const Input& input) {
        if (input && input->Name == SpecialAttack::SA_DRAW_OF_FATE) OnClick(input);
    }));
    // An empty turn is ignored. A real one cancels the flow in progress, so an element picked for
    // the former turn isn't sent in the next.
    _disposables.Add(_swapTurn.SwapTurn().Subscribe([this](const Root::Gameplay::Services::PlaySwapTurnService::Turn& turn) {
        if (!turn) return;
        CancellationTokenSourceExtensions::CancelAndDispose(_token);
        _token.reset();
    }));
}

// Subscriptions end first, so no click can start a new flow after the token source has gone.
void PlayDrawOfFateInputManager::Dispose() {
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

// The token source is null on the first click and after a turn swap, so Renew has to accept an
// empty one. The task is not awaited: the coroutine must deal with its own outcome.
void PlayDrawOfFateInputManager::OnClick(const Input& input) {
    _token = CancellationTokenSourceExtensions::Renew(_token);
    DrawOfFatePhase1Async(input, _token->Token()).Forget();
}

// Clears the ongoing input, hides the wheel if it still exists and shows the blasts again. It also
// serves levels that never opened the wheel.
void PlayDrawOfFateInputManager::EndInput() {
    _blast.SetInputOngoing(nullptr);
    if (auto* heptagram = _heptagram.Get()) heptagram->Hide();
    _ui.SetBlastsVisible(true);
}

// The input is taken by value because the coroutine outlives the click callback: its frame then
// keeps the shared pointer alive across each wait. At level 2 the command goes out at once with no
// element; at level 3 with FIRE picked, the fire sound plays first and the command carries FIRE.
Platform::Task<> PlayDrawOfFateInputManager::DrawOfFatePhase1Async(Input input, Platform::CancellationToken token) {
    _blast.SetInputOngoing(input);
    std::optional<CardElement> element;
    if (input->Level == 3) {
        _audio.PlaySound(AudioPlaySounds::sfx_play_blast_drawoffate_show_elements);
        auto* heptagram = _heptagram.Get();
        if (!heptagram) co_return;
        // A cancellation while the wheel waits ends the flow here; the turn swap puts the views away.
        auto selecting = heptagram->SelectElementAsync(token);
        try {
            element = co_await selecting;
        } catch (const Platform::OperationCanceledException&) {
            co_return;
        }
        // The element is certain to be set here, since a cancelled selection has already returned.
        _audio.PlaySound(GetSound(*element));
    }
    // Catches a cancellation that did not surface as an exception, for example one that came after
    // the element was picked. Nothing has been sent yet, so the input is simply closed.
    if (token.IsCancellationRequested()) {
        EndInput();
        co_return;
    }
    auto sending = _facade.BlastDrawOfFatePhase1Async(input->Level, element, token);
    // On success the input stays marked as ongoing; only a refusal closes it here.
    const bool ok = co_await sending;
    if (!ok) EndInput();
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::Logic
