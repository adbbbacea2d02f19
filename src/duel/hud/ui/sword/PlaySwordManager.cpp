/*
 * Turns an attack that lowers one side's health into a sword swing from the other side. Initialize
 * subscribes to the init step, which leads to LoadSkin for both sides, and to both sides' state
 * streams, which lead to OnState with a flag for whose state it is. OnState starts the swing and
 * its start sound at once, and leaves the health bar and the impact sound to a callback that it
 * hands to the view.
 */
#include "duel/hud/ui/sword/PlaySwordManager.h"

#include "assets/AddressablesService.h"
#include "cards/skins/PlaySkinsParameters.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/models/protocol/entities/DuelParticipant.h"
#include "duel/client/models/protocol/steps/InitializeStep.h"
#include "duel/hud/ui/footer/PlayFooterController.h"
#include "duel/hud/ui/header/PlayHeaderController.h"
#include "duel/hud/ui/sword/PlaySwordController.h"
#include "duel/scene/models/PlayParticipantStateModel.h"
#include "duel/scene/services/PlayParticipantsService.h"
#include "overlays/audio/AudioService.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Sword {

PlaySwordManager::PlaySwordManager(Core::Services::Audio::AudioService& audio, Core::Services::Addressables::AddressablesService& addressables,
                                   Core::Services::Duel::DuelStatusService& status,
                                   Root::Gameplay::Services::PlayParticipantsService& participants,
                                   const Root::Parameters::Skins::PlaySkinsParameters& skins, PlaySwordController& view,
                                   Header::PlayHeaderController& header, Footer::PlayFooterController& footer)
    : _audio(audio),
      _addressables(addressables),
      _status(status),
      _participants(participants),
      _skins(skins),
      _view(&view),
      _header(&header),
      _footer(&footer) {}

PlaySwordManager::~PlaySwordManager() = default;

void PlaySwordManager::Initialize() {
    _disposables.Add(_status.Init().Subscribe([this](const Core::Services::Duel::DuelStatusService::InitValue& init) {
        if (!init) return;
        LoadSkin(true);
        LoadSkin(false);
    }));
    _disposables.Add(_participants.PlayerState().Subscribe([this](const State& state) { OnState(state, true); }));
    _disposables.Add(_participants.OpponentState().Subscribe([this](const State& state) { OnState(state, false); }));
}

// The subscriptions go first so that no new state can start an attack; ending the lifetime then
// covers the strikes already handed to the view.
void PlaySwordManager::Dispose() {
    _disposables.Dispose();
    EndLifetime();
}

void PlaySwordManager::LoadSkin(bool isPlayer) {
    const auto init = _status.Init().Value();
    if (!init) return;
    // Here the flag names the sword's owner, so the skin comes from that side's own AttackId.
    const auto participant = isPlayer ? init->Player : init->Opponent;
    auto* view = _view.Get();
    if (!participant || !view) return;
    const auto& skin = _skins.GetAttack(participant->AttackId);
    view->SetSkinAsync(skin, isPlayer, _addressables).Forget();
}

void PlaySwordManager::OnState(const State& state, bool isPlayer) {
    using Type = Root::Gameplay::Models::PlayParticipantStateUpdateType;
    // Heals, unchanged health and losses not marked as attacks stop here, so this class never
    // moves the bar for them.
    if (!state || state->Type != Type::Health || state->Health >= state->OldHealth || !state->IsAttack) return;
    auto* view = _view.Get();
    if (!view) return;
    const int level = _skins.GetLevelFromDamages(state->OldHealth - state->Health);
    // The state belongs to the side that was hit, so the sword comes from the opposite one.
    const bool fromPlayer = !isPlayer;
    const auto init = _status.Init().Value();
    const auto attacker = init ? (fromPlayer ? init->Player : init->Opponent) : nullptr;
    const auto* skin = attacker ? &_skins.GetAttack(attacker->AttackId) : nullptr;
    const int health = state->Health;
    // Negative by design of the check above: going from 20 to 14 gives a diff of -6 for the bar,
    // while the level is looked up with a positive 6.
    const int diff = state->Health - state->OldHealth;
    const auto defender = init ? (isPlayer ? init->Player : init->Opponent) : nullptr;
    const int maxHealth = defender ? defender->MaximumHealthPoints : 0;
    // The numbers are captured by value, so a later state cannot change what this strike shows.
    // The skin is captured as a bare pointer into what GetAttack returned, so that object must
    // outlast the strike.
    auto impact = Platform::WhileAlive(*this, [this, isPlayer, health, maxHealth, diff, skin, level] {
        if (isPlayer) {
            if (auto* footer = _footer.Get()) footer->SetHealth(health, maxHealth, diff);
        } else if (auto* header = _header.Get()) {
            header->SetHealth(health, maxHealth, diff);
        }
        _audio.PlaySound(skin ? skin->GetAudioImpactKey(level) : std::string());
    });
    view->Attack(fromPlayer, level, std::move(impact));
    _audio.PlaySound(skin ? skin->GetAudioStartKey(level) : std::string());
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Sword
