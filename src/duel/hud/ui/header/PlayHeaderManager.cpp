/*
 * Connects the duel's services to the opponent's bar. Initialize subscribes to them, and from then
 * on the bar is driven by events: the init step fills in the opponent's data and loads pictures
 * and skins, start and end fade the bar in and out, and later changes arrive as opponent state,
 * blast slots, blast input and hand size. Handlers resolve the view handle again when they run,
 * because the view may be destroyed while services still emit. Dispose ends the subscriptions and
 * cancels loads still in progress.
 */
#include "duel/hud/ui/header/PlayHeaderManager.h"

#include <array>

#include "assets/AddressablesService.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "cards/skins/PlaySkinsParameters.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/models/protocol/entities/DuelParticipant.h"
#include "duel/client/models/protocol/entities/DuelSpecialAttack.h"
#include "duel/client/models/protocol/steps/EndStep.h"
#include "duel/client/models/protocol/steps/InitializeStep.h"
#include "duel/client/models/protocol/steps/StartStep.h"
#include "duel/hud/ui/header/PlayHeaderController.h"
#include "duel/scene/models/PlayBlastsStateModel.h"
#include "duel/scene/models/PlayParticipantStateModel.h"
#include "duel/scene/services/PlayBlastInput.h"
#include "duel/scene/services/PlayBlastService.h"
#include "duel/scene/services/PlayHandService.h"
#include "duel/scene/services/PlayParticipantsService.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "duel/scene/ui/PlayUiService.h"
#include "platform/task/CancellationToken.h"
#include "shell/assets/AccountAssetsService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Header {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
using Root::Gameplay::Models::PlayParticipantStateUpdateType;
}  // namespace

PlayHeaderManager::PlayHeaderManager(Core::Services::Addressables::AccountAssetsService& accountAssets,
                                     Core::Services::Addressables::AddressablesService& addressables,
                                     Core::Services::Duel::DuelStatusService& status,
                                     Root::Gameplay::Services::PlayParticipantsService& participants,
                                     Root::Gameplay::Services::PlaySwapTurnService& swapTurn, Root::UI::PlayUiService& ui,
                                     Root::Gameplay::Services::PlayHandService& hand, Root::Gameplay::Services::PlayBlastService& blasts,
                                     const Blasts::View::PlayBlastsLibrary& blastsLibrary,
                                     const Root::Parameters::Skins::PlaySkinsParameters& skins, PlayHeaderController& view)
    : _accountAssets(accountAssets),
      _addressables(addressables),
      _status(status),
      _participants(participants),
      _swapTurn(swapTurn),
      _ui(ui),
      _hand(hand),
      _blasts(blasts),
      _blastsLibrary(blastsLibrary),
      _skins(skins),
      _view(&view) {}

// Defined here, where the token source is a complete type, because the unique_ptr members must be
// able to delete it.
PlayHeaderManager::~PlayHeaderManager() = default;

void PlayHeaderManager::Initialize() {
    _disposables.Add(_status.Init().Subscribe([this](const Init& init) {
        // An init step without an opponent leaves the bar as it is.
        if (!init || !init->Opponent) return;
        // The previous source is set aside rather than destroyed, since an earlier display may
        // still be suspended with a token from it. Dispose cancels these sources along with the
        // current one.
        if (_lifetimeToken) _oldTokens.push_back(std::move(_lifetimeToken));
        _lifetimeToken = std::make_unique<Platform::CancellationTokenSource>();
        // Runs on its own without being awaited; the token is what stops it after Dispose.
        InitialDisplayAsync(init, _lifetimeToken->Token()).Forget();
    }));
    _disposables.Add(_status.Start().Subscribe([this](const Core::Services::Duel::DuelStatusService::StartValue& start) {
        if (!start) return;
        // The turn is followed only once the duel has started. Until then the bar shows the
        // starting side taken from the init step.
        _disposables.Add(_swapTurn.IsPlayersTurn().Subscribe([this](const bool& isPlayersTurn) {
            auto* view = _view.Get();
            if (!view) return;
            // The view asks whether it is the opponent's turn, hence the negation, while the
            // shadow covers the bar during the player's turn.
            view->SetTurn(!isPlayersTurn);
            view->SetShadowVisible(isPlayersTurn);
        }));
        if (auto* view = _view.Get()) view->SetVisible(true, true);
    }));
    _disposables.Add(_status.End().Subscribe([this](const Core::Services::Duel::DuelStatusService::EndValue& end) {
        if (!end) return;
        // The bar fades out at the end of the duel; the other subscriptions stay in place until
        // Dispose.
        if (auto* view = _view.Get()) view->SetVisible(false, true);
    }));
    _disposables.Add(_participants.OpponentState().Subscribe(
        [this](const Root::Gameplay::Services::PlayParticipantsService::State&) { OnOpponentState(); }));
    _disposables.Add(_blasts.Opponent().Subscribe([this](const Root::Gameplay::Services::PlayBlastService::SlotsValue&) { OnBlastState(); }));
    _disposables.Add(_blasts.OngoingInput().Subscribe([this](const Root::Gameplay::Services::PlayBlastService::InputValue&) { OnBlastInput(); }));
    _disposables.Add(_hand.OpponentHandSize().Subscribe([this](const int32_t& size) {
        if (auto* view = _view.Get()) view->SetOpponentHandSize(size);
    }));
    if (auto* view = _view.Get()) {
        // Clicks are subscribed once, on the view that exists now. The callback looks the view up
        // again instead of capturing the pointer, and opens the panel even if the view has gone.
        _disposables.Add(view->HeptagramClickEvent().Subscribe([this](const Platform::Unit&) {
            if (auto* live = _view.Get()) live->BumpHeptagram();
            _ui.SetHeptagramVisible(true);
        }));
        _disposables.Add(view->LogsClickEvent().Subscribe([this](const Platform::Unit&) {
            if (auto* live = _view.Get()) live->BumpLogs();
            _ui.SetLogsVisibles(true);
        }));
        // Sets the first state without a fade: visible at once if the duel is already running,
        // otherwise hidden until the start event.
        view->SetVisible(_status.IsDuelStarted(), false);
    }
}

void PlayHeaderManager::Dispose() {
    // Subscriptions go first, so no init event can create a new token source after the existing
    // ones have been cancelled.
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_lifetimeToken);
    for (const auto& old : _oldTokens) CancellationTokenSourceExtensions::CancelAndDispose(old);
}

// Text and numbers are set before the first await, so the bar is filled while the pictures still
// load. The assets then load one after another: avatar, attack skin, blast bar skin. After each
// await the token is checked and the view looked up again, because either may have changed during
// the wait.
Platform::Task<> PlayHeaderManager::InitialDisplayAsync(Init init, Platform::CancellationToken token) {
    const auto opponent = init->Opponent;
    {
        auto* view = _view.Get();
        if (!view) co_return;
        view->SetTurn(!init->YouStart);
        // A difference of 0 marks these as starting values rather than a gain or a loss.
        view->SetHealth(opponent->HealthPoints, opponent->MaximumHealthPoints, 0);
        view->SetPlayablePower(opponent->PlayablePower, opponent->MaximumPlayablePower, 0);
        view->SetOpponentName(opponent->Username);
    }
    auto avatarTask = _accountAssets.GetAvatarAsync(opponent->AvatarId, token);
    auto avatar = co_await avatarTask;
    if (token.IsCancellationRequested()) co_return;
    // A missing avatar keeps the editor's picture; the blasts and the skins still follow.
    if (auto* view = _view.Get(); view && avatar) view->SetAvatar(avatar);
    {
        std::array<std::shared_ptr<Platform::Sprite>, 3> icons;
        // Bounded by both the three slots and the list's length: with two special attacks,
        // icons[2] stays null. With no list at all, three null sprites are passed.
        if (opponent->SpecialAttacks)
            for (size_t i = 0; i < icons.size() && i < opponent->SpecialAttacks->size(); ++i) {
                const auto& blast = (*opponent->SpecialAttacks)[i];
                icons[i] = _blastsLibrary.GetIcon(blast.Name, blast.Level);
            }
        auto* view = _view.Get();
        if (!view) co_return;
        view->SetBlastSprites(icons[0], icons[1], icons[2]);
    }
    const auto& attackSkin = _skins.GetAttack(opponent->AttackId);
    auto attackTask = Root::Parameters::Skins::PlaySkinsParameters::LoadAttackAsync(&attackSkin, &_addressables);
    auto attack = co_await attackTask;
    if (token.IsCancellationRequested()) co_return;
    // If the load gives nothing, this step is skipped and the blast bar skin is still loaded.
    if (auto* view = _view.Get(); view && attack) view->SetAttackSkin(attackSkin, *attack);
    const auto& blastBarSkin = _skins.GetBlastBar(opponent->BlastBarId);
    auto blastBarTask = Root::Parameters::Skins::PlaySkinsParameters::LoadBlastBarAsync(&blastBarSkin, &_addressables, false);
    auto blastBar = co_await blastBarTask;
    if (token.IsCancellationRequested()) co_return;
    if (auto* view = _view.Get(); view && blastBar) view->SetBlastBarSkin(blastBarSkin, *blastBar);
}

// Runs on each opponent update and reads the current values from the services. The init step is
// needed too, because the state brings current and old values while the maxima come from the
// opponent's init data.
void PlayHeaderManager::OnOpponentState() {
    const auto state = _participants.OpponentState().Value();
    const auto init = _status.Init().Value();
    auto* view = _view.Get();
    if (!state || !init || !init->Opponent || !view) return;
    switch (state->Type) {
        // A loss outside an attack, say 20 to 17, is shown at once with a difference of -3. The
        // same loss with IsAttack set is skipped here, while an attack that leaves health at 20 is
        // still shown, with 0.
        case PlayParticipantStateUpdateType::Health:
            // Only an attack's loss waits for the sword; an attack that takes nothing shows here.
            if (!state->IsAttack || state->Health >= state->OldHealth)
                view->SetHealth(state->Health, init->Opponent->MaximumHealthPoints, state->Health - state->OldHealth);
            break;
        case PlayParticipantStateUpdateType::PlayablePower:
            // The difference is new minus old, so going from 4 to 6 passes 2 and spending 3 passes
            // -3.
            view->SetPlayablePower(state->PlayablePower, init->Opponent->MaximumPlayablePower, state->PlayablePower - state->OldPlayablePower);
            break;
        case PlayParticipantStateUpdateType::DamagePreview:
            view->SetAttack(state->DamagePreview);
            break;
        default:
            break;
    }
}

void PlayHeaderManager::OnBlastState() {
    const auto state = _blasts.Opponent().Value();
    auto* view = _view.Get();
    if (!state || !view) return;
    // The three indices match the three sprites set by InitialDisplayAsync. An index without a
    // slot is skipped and keeps what it showed before.
    for (int i = 0; i < 3; ++i)
        if (const auto slot = state->GetIndex(i)) view->SetBlastAvailable(i, slot->IsAvailable);
}

void PlayHeaderManager::OnBlastInput() {
    auto* view = _view.Get();
    if (!view) return;
    const auto input = _blasts.OngoingInput().Value();
    // An input being present means the player is aiming a blast; an empty value means the aiming
    // is over. Only the gravitational wave hides the bar, and other blasts return without touching
    // it.
    if (input) {
        if (input->Name != DTO::TcgCommon::SpecialAttack::SA_GRAVITATIONAL_WAVE) return;
        view->SetVisible(false, true);
        _isHeaderHidden = true;
    } else if (_isHeaderHidden) {
        // Shown again only if this handler hid it. Without the flag, the end of any blast input
        // would fade the bar in, even before the duel has started.
        view->SetVisible(true, true);
        _isHeaderHidden = false;
    }
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Header
