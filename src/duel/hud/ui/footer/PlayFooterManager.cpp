/*
 * Translates duel state into calls on the bottom bar's view, and the bar's clicks into requests to
 * the duel and UI services. Initialize subscribes to the streams; handlers such as OnBlastState
 * and OnSlotHover then reread the current values through Value(), because one result depends on
 * several streams, and return without a change when something they need is absent. The Init step
 * launches InitialDisplayAsync, which fills the numbers first and loads the art after. Dispose
 * ends the subscriptions and then cancels the token sources.
 */
#include "duel/hud/ui/footer/PlayFooterManager.h"

#include <array>
#include <optional>

#include "assets/AddressablesService.h"
#include "assets/GlobalCardExtrasService.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "cards/skins/PlaySkinsParameters.h"
#include "duel/client/DuelFacade.h"
#include "duel/client/DuelRole.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/models/protocol/entities/DuelCustomOptions.h"
#include "duel/client/models/protocol/entities/DuelParticipant.h"
#include "duel/client/models/protocol/entities/DuelSpecialAttack.h"
#include "duel/client/models/protocol/steps/EndStep.h"
#include "duel/client/models/protocol/steps/InitializeStep.h"
#include "duel/client/models/protocol/steps/StartStep.h"
#include "duel/hud/ui/footer/PlayFooterController.h"
#include "duel/scene/helpers/PlayInputModel.h"
#include "duel/scene/helpers/PlayInputService.h"
#include "duel/scene/models/PlayBlastsStateModel.h"
#include "duel/scene/models/PlayCardModel.h"
#include "duel/scene/models/PlayParticipantStateModel.h"
#include "duel/scene/models/PlaySwapTurnModel.h"
#include "duel/scene/services/PlayBlastInput.h"
#include "duel/scene/services/PlayBlastService.h"
#include "duel/scene/services/PlayBoardService.h"
#include "duel/scene/services/PlayHandService.h"
#include "duel/scene/services/PlayParticipantsService.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "duel/scene/ui/PlayUiService.h"
#include "duel/scene/utils/PlayElementsUtils.h"
#include "platform/app/Application.h"
#include "platform/task/CancellationToken.h"
#include "shell/assets/AccountAssetsService.h"
#include "systems/device/PlatformSystem.h"
#include "utils/extensions/BooleanExtensions.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Footer {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
using Root::Gameplay::Models::PlayParticipantStateUpdateType;
using DiscardUnit = DTO::TcgCommon::DuelDiscardRessource;
}  // namespace

// Only stores its arguments; no stream is heard before Initialize. The services are kept as plain
// references and so must outlive the manager, while the view is kept as a handle that can come
// back empty.
PlayFooterManager::PlayFooterManager(Core::Services::Addressables::AccountAssetsService& accountAssets,
                                     Core::Services::Addressables::AddressablesService& addressables,
                                     Core::Services::Addressables::GlobalCardExtrasService& cardExtras,
                                     Core::Systems::Device::PlatformSystem& platform, Core::Services::Duel::DuelFacade& facade,
                                     Core::Services::Duel::DuelStatusService& status, Root::Helpers::PlayInputService& input,
                                     Root::Gameplay::Services::PlayParticipantsService& participants,
                                     Root::Gameplay::Services::PlayHandService& hand, Root::Gameplay::Services::PlayBoardService& board,
                                     Root::Gameplay::Services::PlaySwapTurnService& swapTurn,
                                     Root::Gameplay::Services::PlayBlastService& blasts, Root::UI::PlayUiService& ui,
                                     const Root::Parameters::Skins::PlaySkinsParameters& skins,
                                     const Blasts::View::PlayBlastsLibrary& blastsLibrary, PlayFooterController& view)
    : _accountAssets(accountAssets),
      _addressables(addressables),
      _cardExtras(cardExtras),
      _platform(platform),
      _facade(facade),
      _status(status),
      _input(input),
      _participants(participants),
      _hand(hand),
      _board(board),
      _swapTurn(swapTurn),
      _blasts(blasts),
      _ui(ui),
      _skins(skins),
      _blastsLibrary(blastsLibrary),
      _view(&view) {}

// Defaulted here rather than in the header because the token sources are only forward-declared
// there, and the unique_ptr members need the complete type to delete them.
PlayFooterManager::~PlayFooterManager() = default;

// Subscribes to the state streams for everyone, then to the clicks for a player only, and sets the
// starting visibility last.
void PlayFooterManager::Initialize() {
    _disposables.Add(_status.Init().Subscribe([this](const Init& init) {
        if (!init || !init->Player) return;
        // The old source is set aside, not destroyed, because an earlier display or an end-turn
        // request may still use its token. Dispose can then still cancel it.
        if (_token) _oldTokens.push_back(std::move(_token));
        _token = std::make_unique<Platform::CancellationTokenSource>();
        // Nobody waits for this task. It receives the step as a shared pointer by value, so the
        // data stays alive while the art loads.
        InitialDisplayAsync(init, _token->Token()).Forget();
    }));
    _disposables.Add(_status.Start().Subscribe([this](const Core::Services::Duel::DuelStatusService::StartValue& start) {
        if (!start) return;
        // Subscribed only once the duel starts, so OnTurn does not act earlier. Until then the
        // turn shown is the one InitialDisplayAsync took from YouStart.
        _disposables.Add(_swapTurn.IsPlayersTurn().Subscribe([this](const bool& isPlayersTurn) { OnTurn(isPlayersTurn); }));
        if (auto* view = _view.Get()) view->SetVisible(true, true);
    }));
    _disposables.Add(_status.End().Subscribe([this](const Core::Services::Duel::DuelStatusService::EndValue& end) {
        if (!end) return;
        if (auto* view = _view.Get()) view->SetVisible(false, true);
    }));
    _disposables.Add(_input.HoveredSlot().Subscribe([this](const Root::Helpers::PlayInputService::Slot&) { OnSlotHover(); }));
    _disposables.Add(_participants.PlayerState().Subscribe(
        [this](const Root::Gameplay::Services::PlayParticipantsService::State&) { OnPlayerState(); }));
    // The pair holds the current charges first and the maximum second.
    _disposables.Add(_participants.LootChargesUpdate().Subscribe([this](const std::pair<int32_t, int32_t>& charges) {
        if (auto* view = _view.Get()) view->SetLootCharges(charges.first, charges.second);
    }));
    _disposables.Add(_hand.Selection().Subscribe([this](const Root::Gameplay::Services::PlayHandService::CardValue&) { OnCardSelection(); }));
    // Replaces the gain that InitialDisplayAsync took from the custom options, since the gain per
    // turn can differ after a swap.
    _disposables.Add(_swapTurn.SwapTurn().Subscribe([this](const Root::Gameplay::Services::PlaySwapTurnService::Turn& turn) {
        if (!turn) return;
        if (auto* view = _view.Get()) view->SetPlayablePowerGain(turn->PlayerPlayablePowerEachTurn);
    }));
    // Availability depends on both the slots and the animation flag, so a change of either one
    // must recompute it.
    _disposables.Add(_blasts.Player().Subscribe([this](const Root::Gameplay::Services::PlayBlastService::SlotsValue&) { OnBlastState(); }));
    _disposables.Add(_blasts.IsAnimating().Subscribe([this](const bool&) { OnBlastState(); }));
    _disposables.Add(_blasts.OngoingInput().Subscribe([this](const Root::Gameplay::Services::PlayBlastService::InputValue&) { OnBlastInput(); }));

    // The role is read once, here: it has to be known before Initialize runs, and a later change
    // would not add or remove the click handlers.
    if (_status.Role() == Core::Services::Duel::DuelRole::Player) {
        if (auto* view = _view.Get()) {
            _disposables.Add(view->DiscardHoverEvent().Subscribe([this](const bool& isHovered) { OnDiscardHover(isHovered); }));
            _disposables.Add(view->DiscardClickEvent().Subscribe([this](const Platform::Unit&) { _ui.Discard(); }));
            _disposables.Add(view->AvatarClickEvent().Subscribe([this](const Core::UI::ClickEvent&) {
                // The view is fetched again at click time instead of capturing the pointer from
                // above, which could be stale by then.
                if (auto* live = _view.Get()) live->BumpAvatar();
                // While a blast is waiting for its input the avatar still bumps, but the emotes
                // panel does not toggle. The blast button below follows the same rule for its own
                // panel.
                if (!_blasts.IsInputOngoing()) _ui.SetEmotesVisible(!_ui.AreEmotesVisible().Value());
            }));
            _disposables.Add(view->AttackClickEvent().Subscribe([this](const Platform::Unit&) { EndTurnAsync().Forget(); }));
            _disposables.Add(view->BlastLeftClickEvent().Subscribe([this](const Core::UI::ClickEvent&) {
                if (auto* live = _view.Get()) live->BumpBlast();
                if (!_blasts.IsInputOngoing()) _ui.SetBlastsVisible(!_ui.AreBlastsVisible().Value());
            }));
        }
    }

    // A resize can move the bar, so the vortex point copied to the UI service has to be taken
    // again.
    _disposables.Add(_platform.ObservableResizeEvent().Subscribe([this](const Platform::Unit&) { UpdateVortexPosition(); }));
    // The editor gets an additional, throttled update on top of the immediate one.
    if (Platform::Application::IsEditor())
        _disposables.Add(_platform.ObservableResizeEvent().Throttle(EDITOR_RESIZE_QUIET_SECONDS).Subscribe([this](const Platform::Unit&) {
            UpdateVortexPosition();
        }));
    // Covers a duel that is already running when the manager is set up: the bar appears at once,
    // without the animation of the start handler.
    if (auto* view = _view.Get()) view->SetVisible(_status.IsDuelStarted(), false);
}

// Subscriptions go first, so that no Init step can start another display or create a new source
// while the existing ones are being cancelled.
void PlayFooterManager::Dispose() {
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    for (const auto& old : _oldTokens) CancellationTokenSourceExtensions::CancelAndDispose(old);
}

// Sets the numbers before the first await, so the bar is readable while the art loads, then goes
// through avatar, blast icons, attack skin and blast bar skin one after another. The view is
// looked up again after each await because it may have been destroyed in the meantime.
Platform::Task<> PlayFooterManager::InitialDisplayAsync(Init init, Platform::CancellationToken token) {
    const auto player = init->Player;
    {
        auto* view = _view.Get();
        if (!view) co_return;
        view->SetTurn(init->YouStart);
        // The differences are 0 because these are starting values, not changes.
        view->SetHealth(player->HealthPoints, player->MaximumHealthPoints, 0);
        view->SetPlayablePower(player->PlayablePower, player->MaximumPlayablePower, 0);
        view->SetDiscard(player->CanDiscard, player->DiscardGain, player->DiscardGainUnit);
    }
    auto avatarTask = _accountAssets.GetAvatarAsync(player->AvatarId, token);
    auto avatar = co_await avatarTask;
    // A missing avatar keeps the editor's picture; the blasts and the skins still follow.
    if (auto* view = _view.Get(); view && avatar) view->SetAvatar(avatar);
    {
        // Always three entries, null where there is no blast. With two special attacks icons[2]
        // stays null; with four, the last one is not read.
        std::array<std::shared_ptr<Platform::Sprite>, 3> icons;
        if (player->SpecialAttacks)
            for (size_t i = 0; i < icons.size() && i < player->SpecialAttacks->size(); ++i) {
                const auto& blast = (*player->SpecialAttacks)[i];
                icons[i] = _blastsLibrary.GetIcon(blast.Name, blast.Level);
            }
        auto* view = _view.Get();
        if (!view) co_return;
        view->SetBlastSprites(icons[0], icons[1], icons[2]);
        // Without custom options the gain shown is 0, until the next swap of turn brings its own.
        view->SetPlayablePowerGain(init->CustomOptions ? init->CustomOptions->PlayablePowerEarnedEachTurn : 0);
    }
    // The load receives the address of this entry and the entry is used again after the await, so
    // it must stay valid across the suspension.
    const auto& attackSkin = _skins.GetAttack(player->AttackId);
    auto attackTask = Root::Parameters::Skins::PlaySkinsParameters::LoadAttackAsync(&attackSkin, &_addressables);
    auto attack = co_await attackTask;
    // A load without a result skips only this skin; the blast bar's is still loaded.
    if (auto* view = _view.Get(); view && attack) view->SetAttackSkin(attackSkin, *attack);
    const auto& blastBarSkin = _skins.GetBlastBar(player->BlastBarId);
    auto blastBarTask = Root::Parameters::Skins::PlaySkinsParameters::LoadBlastBarAsync(&blastBarSkin, &_addressables, true);
    auto blastBar = co_await blastBarTask;
    if (auto* view = _view.Get(); view && blastBar) view->SetBlastBarSkin(blastBarSkin, *blastBar);
    // Applies the slots as they are now, after the sprites and skins have been set, including
    // changes that came during the loads.
    OnBlastState();
}

// Sends the end of the turn. After success the button stays off, and OnTurn turns it on again when
// the player's next turn begins; only a refusal gives it back here.
Platform::Task<> PlayFooterManager::EndTurnAsync() {
    auto* view = _view.Get();
    if (!view) co_return;
    view->BumpAttack();
    // No second request while this one is out.
    view->SetAttackInteractable(false);
    // The source exists already if an Init step was handled; otherwise the request creates its
    // own, which Dispose will cancel.
    if (!_token) _token = std::make_unique<Platform::CancellationTokenSource>();
    auto request = _facade.EndTurnAsync(_token->Token());
    const bool ended = co_await request;
    if (ended) co_return;
    // The view found before the await may be gone by now, hence the second lookup.
    if (auto* live = _view.Get()) live->SetAttackInteractable(true);
}

// The button and the shadow are opposites: on the opponent's turn the button is off and the shadow
// is shown.
void PlayFooterManager::OnTurn(bool isPlayersTurn) {
    auto* view = _view.Get();
    if (!view) return;
    view->SetTurn(isPlayersTurn);
    view->SetAttackInteractable(isPlayersTurn);
    view->SetShadowVisible(!isPlayersTurn);
}

// Runs on either blast stream and at the end of InitialDisplayAsync.
void PlayFooterManager::OnBlastState() {
    const auto state = _blasts.Player().Value();
    auto* view = _view.Get();
    if (!state || !view) return;
    // While an animation runs, even an available slot is shown as unavailable: And(true, false)
    // gives false. The change of the flag back calls this method again and restores it.
    const bool isAnimating = _blasts.IsAnimating().Value();
    // The bar has three blast slots. An index without a slot is passed over and its button keeps
    // its last state.
    for (int i = 0; i < 3; ++i)
        if (const auto slot = state->GetIndex(i)) view->SetBlastAvailable(i, Core::Utils::Extensions::BooleanExtensions::And(slot->IsAvailable, !isAnimating));
}

// Previews the power left after the blast being aimed. With 5 power and a cost of 3 it shows 2;
// once the input ends there is no blast, the cost is 0 and the same call shows 5 again.
void PlayFooterManager::OnBlastInput() {
    const auto init = _status.Init().Value();
    const auto state = _participants.PlayerState().Value();
    auto* view = _view.Get();
    if (!init || !state || !view) return;
    const auto input = _blasts.OngoingInput().Value();
    int cost = 0;
    // Name and level must both match, because the cost is stored per entry. Without a match the
    // cost stays 0 and the preview equals the real power.
    if (input && init->Player && init->Player->SpecialAttacks)
        for (const auto& blast : *init->Player->SpecialAttacks)
            if (blast.Name == input->Name && blast.Level == input->Level) {
                cost = blast.Cost;
                break;
            }
    view->PreviewPlayablePower(state->PlayablePower - cost, state->MaximumPlayablePower, true);
}

// Previews the power left if the selected card were played on the hovered slot. Without a selected
// card nothing is previewed.
void PlayFooterManager::OnSlotHover() {
    if (!_status.IsDuelInitialized()) return;
    const auto card = _hand.Selection().Value();
    const auto state = _participants.PlayerState().Value();
    auto* view = _view.Get();
    if (!card || !state || !view) return;
    const auto slot = _input.HoveredSlot().Value();
    // Leaving the board or hovering an occupied slot counts as not free, which puts the real power
    // back. With 6 power and a card costing 4, a free slot shows 2 and a taken one 6.
    const bool isFree = slot && _board.Cards().Item(slot->Coordinates) == nullptr;
    view->PreviewPlayablePower(isFree ? state->PlayablePower - card->PowerCost() : state->PlayablePower, state->MaximumPlayablePower, true);
}

// Emphasis and the UI service follow every hover once the duel is initialized. The power preview
// comes after them, and only for a discard that is allowed and has its cost counted in playable
// power.
void PlayFooterManager::OnDiscardHover(bool isHovered) {
    if (!_status.IsDuelInitialized()) return;
    auto* view = _view.Get();
    if (!view) return;
    view->SetDiscardEmphasized(isHovered);
    _ui.SetDiscardHovered(isHovered);
    const auto state = _participants.PlayerState().Value();
    if (!state || !state->CanDiscard || state->DiscardCostUnit != DiscardUnit::PLAYABLE_POWER) return;
    // The flag depends on the cost alone, not on the hover, so leaving resets the same fill that
    // entering changed.
    const bool useMainFill = state->DiscardCost > 0;
    if (!isHovered) {
        view->PreviewPlayablePower(state->PlayablePower, state->MaximumPlayablePower, useMainFill);
    } else if (state->DiscardCost >= 1) {
        view->PreviewPlayablePower(state->PlayablePower - state->DiscardCost, state->MaximumPlayablePower, useMainFill);
    } else if (state->DiscardGain >= 1) {
        view->PreviewPlayablePower(state->PlayablePower + state->DiscardGain, state->MaximumPlayablePower, useMainFill);
    }
}

// Opens or closes the card-selected look. Closing also restores the power, since a hover may have
// left a preview of the card that is no longer selected.
void PlayFooterManager::OnCardSelection() {
    auto* view = _view.Get();
    if (!view) return;
    const auto card = _hand.Selection().Value();
    if (!card) {
        view->SetCardSelected(false);
        PreviewUnchanged();
        return;
    }
    // Refreshed before the look changes, so the UI service has a current point for the selected
    // card.
    UpdateVortexPosition();
    // A card without element shows the panel empty.
    std::array<std::shared_ptr<Platform::Sprite>, 4> icons;
    // The icons are ordered advantage, disadvantage, then two affinities. An element that a table
    // lacks leaves its entry null.
    if (const auto element = card->Element()) {
        using Utils = Play::Utils::PlayElementsUtils;
        const auto advantage = Utils::Advantages().find(*element);
        const auto disadvantage = Utils::Disadvantages().find(*element);
        const auto affinities = Utils::Affinities().find(*element);
        if (advantage != Utils::Advantages().end()) icons[0] = _cardExtras.GetElementIconSprite(advantage->second);
        if (disadvantage != Utils::Disadvantages().end()) icons[1] = _cardExtras.GetElementIconSprite(disadvantage->second);
        if (affinities != Utils::Affinities().end()) {
            icons[2] = _cardExtras.GetElementIconSprite(affinities->second[0]);
            icons[3] = _cardExtras.GetElementIconSprite(affinities->second[1]);
        }
    }
    // The icons are set before the selection, so the panel does not open with those of the
    // previous card.
    view->SetAdvantages(icons[0], icons[1], icons[2], icons[3]);
    view->SetCardSelected(true);
}

// Ends a preview by showing the real power as if it were one.
void PlayFooterManager::PreviewUnchanged() {
    const auto state = _participants.PlayerState().Value();
    auto* view = _view.Get();
    if (state && view) view->PreviewPlayablePower(state->PlayablePower, state->MaximumPlayablePower, true);
}

// Updates only the part of the bar named by the state's Type. The maximums come from the Init
// step, so nothing is shown before that step has arrived.
void PlayFooterManager::OnPlayerState() {
    const auto state = _participants.PlayerState().Value();
    const auto init = _status.Init().Value();
    auto* view = _view.Get();
    if (!state || !init || !init->Player || !view) return;
    switch (state->Type) {
        // An attack that takes health from 1000 to 800 is skipped here; one that leaves it at 1000
        // is shown with a difference of 0. Losses without an attack are shown at once.
        case PlayParticipantStateUpdateType::Health:
            // Only an attack's loss waits for the sword; an attack that takes nothing shows here.
            if (!state->IsAttack || state->Health >= state->OldHealth)
                view->SetHealth(state->Health, init->Player->MaximumHealthPoints, state->Health - state->OldHealth);
            break;
        // The difference is signed: 4 to 7 power passes 3, and 7 to 4 passes -3.
        case PlayParticipantStateUpdateType::PlayablePower:
            view->SetPlayablePower(state->PlayablePower, init->Player->MaximumPlayablePower, state->PlayablePower - state->OldPlayablePower);
            break;
        case PlayParticipantStateUpdateType::Draw:
            view->SetDiscard(state->CanDiscard, state->DiscardGain, state->DiscardGainUnit);
            break;
        case PlayParticipantStateUpdateType::DamagePreview:
            view->SetAttack(state->DamagePreview);
            break;
        // Listed without a default, so that a compiler can warn when a new update type is not
        // handled. The starting values are set by InitialDisplayAsync.
        case PlayParticipantStateUpdateType::Initialization:
        case PlayParticipantStateUpdateType::TotemCount:
            break;
    }
}

// Without a view the UI service keeps the last point it was given.
void PlayFooterManager::UpdateVortexPosition() {
    if (auto* view = _view.Get()) _ui.VortexPosition = view->UpdateVortexPosition();
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Footer
