/*
 * Connects the duel's state to the blast bar, and player input back to the blast service.
 * Initialize sets up subscriptions that last until Dispose: the duel's init fills the slots,
 * service changes refresh them, and the UI's visibility flag slides the bar. A click or drag goes
 * through GetInput, which checks the turn and the slot, and on success is handed to
 * PlayBlastService. The handlers don't close the bar directly: they set the UI flag, and
 * OnVisibility reacts to it.
 */
#include "duel/blasts/bar/PlayBlastsManager.h"

#include <algorithm>

#include "duel/blasts/bar/PlayBlastsController.h"
#include "duel/client/DuelStatusService.h"
#include "duel/hud/ui/footer/PlayFooterController.h"
#include "duel/client/models/protocol/entities/DuelParticipant.h"
#include "duel/client/models/protocol/steps/InitializeStep.h"
#include "duel/scene/models/PlayBlastStateModel.h"
#include "duel/scene/models/PlayBlastsStateModel.h"
#include "duel/scene/services/PlayBlastInput.h"
#include "duel/scene/services/PlayBlastService.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "duel/scene/ui/PlayUiService.h"
#include "overlays/audio/AudioPlaySounds.h"
#include "overlays/audio/AudioService.h"
#include "systems/device/PlatformSystem.h"
#include "utils/extensions/BooleanExtensions.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::Logic {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
}

PlayBlastsManager::PlayBlastsManager(Core::Services::Audio::AudioService& audio, Core::Systems::Device::PlatformSystem& platform,
                                     Core::Services::Duel::DuelStatusService& status,
                                     Root::Gameplay::Services::PlaySwapTurnService& swapTurn, Root::UI::PlayUiService& ui,
                                     Root::Gameplay::Services::PlayBlastService& blast, View::PlayBlastsController& view,
                                     Footer::PlayFooterController& footer)
    : _audio(audio), _platform(platform), _status(status), _swapTurn(swapTurn), _ui(ui), _blast(blast), _view(view), _footer(footer) {}

PlayBlastsManager::~PlayBlastsManager() = default;

void PlayBlastsManager::Initialize() {
    _disposables.Add(_ui.AreBlastsVisible().Subscribe([this](const bool& isVisible) { OnVisibility(isVisible); }));
    // The new value itself is ignored, since RefreshSlots reads both the animating flag and the
    // slots afresh.
    _disposables.Add(_blast.IsAnimating().Subscribe([this](const bool&) { RefreshSlots(); }));
    _disposables.Add(_blast.Player().Subscribe([this](const Root::Gameplay::Services::PlayBlastService::SlotsValue& slots) {
        if (slots) RefreshSlots();
    }));
    if (auto* view = _view.Get()) {
        _disposables.Add(view->ClickEvent().Subscribe([this](const int& index) { OnClick(index); }));
        _disposables.Add(view->DragEvent().Subscribe(
            [this](const View::PlayBlastsController::Drag& drag) { OnDrag(drag.first, drag.second); }));
    }
    _disposables.Add(_status.Init().Subscribe([this](const Core::Services::Duel::DuelStatusService::InitValue& init) {
        auto* view = _view.Get();
        if (!init || !view) return;
        const auto& player = init->Player;
        // Without blasts the bar keeps the look it was built with.
        if (!player || !player->SpecialAttacks || player->SpecialAttacks->empty()) return;
        const auto& blasts = *player->SpecialAttacks;
        for (int index = 0; index < 3; ++index) {
            // The bar has three fixed slots. With one blast, slot 0 gets its data and slots 1 and
            // 2 are shown locked with level and cost 0.
            if (static_cast<size_t>(index) < blasts.size()) {
                const auto& entry = blasts[static_cast<size_t>(index)];
                view->SetInitialState(index, entry.Name, entry.Level, entry.Cost, false);
            } else {
                view->SetInitialState(index, DTO::TcgCommon::SpecialAttack::SA_NONE, 0, 0, true);
            }
        }
    }));
    _disposables.Add(_platform.ObservableResizeEvent().Subscribe([this](const Platform::Unit&) { OnResize(); }));
    // Places the bar once now, without waiting for a first resize event.
    OnResize();
}

void PlayBlastsManager::Dispose() {
    _disposables.Dispose();
    // Cancels a slide, or a wait for the end of an aim, that may still be running in ShowAsync.
    CancellationTokenSourceExtensions::CancelAndDispose(_animationToken);
    _animationToken.reset();
}

void PlayBlastsManager::OnVisibility(bool isVisible) {
    // Each change gets a new token, so a slide in the opposite direction that is still running is
    // called off.
    _animationToken = CancellationTokenSourceExtensions::Renew(_animationToken);
    if (auto* view = _view.Get()) view->ShowAsync(isVisible, _animationToken->Token()).Forget();
    _audio.PlaySound(isVisible ? Core::Services::Audio::AudioPlaySounds::sfx_play_emotes_show
                               : Core::Services::Audio::AudioPlaySounds::sfx_play_emotes_hide);
    if (auto* footer = _footer.Get()) footer->SetBlastButtonState(isVisible);
    // At most one of the bar and the emote panel is open.
    if (isVisible && _ui.AreEmotesVisible().Value()) _ui.SetEmotesVisible(false);
}

// Runs when either source changes. Slots without a state are skipped and keep their current look.
void PlayBlastsManager::RefreshSlots() {
    auto* view = _view.Get();
    const auto slots = _blast.Player().Value();
    if (!view || !slots) return;
    const bool isAnimating = _blast.IsAnimating().Value();
    for (int index = 0; index < 3; ++index) {
        const auto slot = slots->GetIndex(index);
        if (!slot) continue;
        // While a blast is animating the second operand is false, so an available slot turns
        // unusable until the flag drops and triggers another refresh.
        view->SetState(index, Core::Utils::Extensions::BooleanExtensions::And(slot->IsAvailable, !isAnimating), slot->Count);
    }
}

void PlayBlastsManager::OnResize() {
    // The clamp keeps y between 220 and 260: a MiddleNormalized of 0.5 gives 220 + 40 * 0.5 = 240,
    // while 1.5 counts as 1 and gives 260.
    if (auto* view = _view.Get()) view->SetPositionY(220.0f + 40.0f * std::clamp(_platform.MiddleNormalized(), 0.0f, 1.0f));
}

PlayBlastsManager::Input PlayBlastsManager::GetInput(int index) {
    if (!_swapTurn.IsPlayersTurn().Value()) {
        _log.Info("Not your turn, can't input for blast!");
        return nullptr;
    }
    if (!_swapTurn.IsPlayerAllowedToPlay().Value()) {
        _log.Info("Not allowed to play, can't input for blast!");
        return nullptr;
    }
    const auto init = _status.Init().Value();
    // With two blasts, indexes 0 and 1 pass and 2 is refused, so the access below stays in range.
    if (!init || !init->Player || !init->Player->SpecialAttacks || index < 0 ||
        static_cast<size_t>(index) >= init->Player->SpecialAttacks->size())
        return nullptr;
    const auto& entry = (*init->Player->SpecialAttacks)[static_cast<size_t>(index)];
    return std::make_shared<Root::Gameplay::Services::PlayBlastInput>(entry.Name, entry.Level);
}

// A refused click leaves the bar open and unchanged, as the bump and the hiding come after the
// input check.
void PlayBlastsManager::OnClick(int index) {
    const auto input = GetInput(index);
    if (!input) return;
    _blast.Click(input);
    if (auto* view = _view.Get()) view->Bump(index);
    _ui.SetBlastsVisible(false);
}

void PlayBlastsManager::OnDrag(const Core::UI::DragEvent& evt, int index) {
    const auto input = GetInput(index);
    if (!input) return;
    _blast.Drag(evt, input);
    // Later phases are only forwarded; the bump and the hiding belong to the Start phase.
    if (evt.Phase != Core::UI::DragPhase::Start) return;
    if (auto* view = _view.Get()) view->Bump(index);
    _ui.SetBlastsVisible(false);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Blasts::Logic
