/*
 * Sends each emote id to the player's or the opponent's stream unless the mute flag is set. The
 * flag mirrors an account setting: Initialize reads it once and setting events refresh it, so
 * TriggerEmote does not query persistence.
 */
#include "duel/scene/supplement/services/PlayEmoteService.h"

#include "shell/persistance/PersistanceService.h"
#include "systems/persistance/AccountSettings.h"

namespace VMR::Core::Scenes::Main::Play::Root::Supplement::Services {

using Core::Systems::Persistance::AccountSettings;

PlayEmoteService::PlayEmoteService(Core::Services::Persistance::PersistanceService& persistance)
    : _persistance(persistance),
      _isMuted(std::make_unique<Platform::ReactiveProperty<bool>>(false)),
      _playerEmoteEvent(std::make_unique<Platform::Subject<std::string>>()),
      _opponentEmoteEvent(std::make_unique<Platform::Subject<std::string>>()) {}

PlayEmoteService::~PlayEmoteService() { _muteSubscription.Dispose(); }

void PlayEmoteService::Initialize() {
    // Read up front, so the flag matches the stored setting without waiting for a first event.
    _isMuted->SetValue(_persistance.GetBool(AccountSettings::MuteOpponents, false));
    _muteSubscription = _persistance.AccountSettingEvent().Subscribe(
        [this](const AccountSettings& settings) { OnEmoteMuteChanged(settings); });
}

void PlayEmoteService::Dispose() {
    // The subscription goes first, so that no setting event writes to the flag after it is
    // disposed.
    _muteSubscription.Dispose();
    _isMuted->Dispose();
    _playerEmoteEvent->Dispose();
    _opponentEmoteEvent->Dispose();
}

void PlayEmoteService::OnEmoteMuteChanged(AccountSettings settings) {
    // The event names the setting but carries no value, which is why the value is read again
    // below.
    if (settings != AccountSettings::MuteOpponents) return;
    _isMuted->SetValue(_persistance.GetBool(AccountSettings::MuteOpponents, false));
}

// Emotes that arrive while muted are dropped, not queued; unmuting does not bring them back.
void PlayEmoteService::TriggerEmote(bool isPlayer, const std::string& emoteId) {
    // Muting silences the player's own emotes too: the panel then shows neither side.
    if (_isMuted->Value()) return;
    (isPlayer ? _playerEmoteEvent : _opponentEmoteEvent)->OnNext(emoteId);
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Supplement::Services
