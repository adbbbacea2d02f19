/*
 * Holds one immutable state record per side and replaces it whole on a change. The subscription
 * made in Initialize supplies the first records; after that the setters go through the private
 * Update, which picks the side, builds a changed copy and publishes it. A setter called before its
 * side has been seeded therefore has no effect beyond a logged error. Loot charges bypass the
 * records and are only sent as an event.
 */
#include "duel/scene/services/PlayParticipantsService.h"

#include <string>

#include "duel/client/DuelStatusService.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {

using Models::PlayParticipantStateModel;

PlayParticipantsService::PlayParticipantsService(Core::Services::Duel::DuelStatusService& status)
    : _status(status),
      // Made here as well, so that readers before the container's start see none rather than nothing.
      _playerState(std::make_unique<Platform::ReactiveProperty<State>>()),
      _opponentState(std::make_unique<Platform::ReactiveProperty<State>>()),
      _lootChargesUpdate(std::make_unique<Platform::Subject<std::pair<int32_t, int32_t>>>()) {}

PlayParticipantsService::~PlayParticipantsService() = default;

void PlayParticipantsService::Initialize() {
    _subscriptions.Add(
        _status.Init().Subscribe([this](const Core::Services::Duel::DuelStatusService::InitValue& step) {
            if (!step)
                return;
            // A side the step leaves out keeps what it had.
            if (step->Player)
                _playerState->SetValue(std::make_shared<const PlayParticipantStateModel>(*step->Player));
            // The player's record is published first, so an observer reacting to it still reads
            // the opponent's previous one.
            if (step->Opponent)
                _opponentState->SetValue(std::make_shared<const PlayParticipantStateModel>(*step->Opponent));
        }));
}

void PlayParticipantsService::Dispose() {
    // Subscriptions end first, so that no initialise step can write to a property already
    // disposed; the callback also holds this service's pointer.
    _subscriptions.Dispose();
    _playerState->Dispose();
    _opponentState->Dispose();
    _lootChargesUpdate->Dispose();
}

// Defined here rather than in the header because its callers are all in this file. The change
// receives the current record as const and returns the new one by value; the text in what serves
// the error message only.
template <class Change>
void PlayParticipantsService::Update(bool isPlayer, std::string_view what, Change&& change) {
    auto& property = isPlayer ? *_playerState : *_opponentState;
    const State& current = property.Value();
    if (!current) {
        _log.Error("Property for " + std::string(isPlayer ? "player" : "opponent") +
                   " has a null value, can't update " + std::string(what) + "!");
        return;
    }
    // The new record is complete before SetValue replaces the one it was built from.
    property.SetValue(std::make_shared<const PlayParticipantStateModel>(change(*current)));
}

void PlayParticipantsService::SetHealth(bool isPlayer, int32_t health, bool isAttack, int32_t oldHealth) {
    // The lambda may capture by reference because Update runs it before returning.
    Update(isPlayer, "health", [&](const PlayParticipantStateModel& state) {
        // The argument order differs from this method's own: the old health comes before the
        // attack flag here. As bool and int32_t convert to each other implicitly, a mix-up would
        // still compile.
        return state.WithHealth(health, oldHealth, isAttack);
    });
}

// The old value comes from the caller and is not read from the current record.
void PlayParticipantsService::SetPlayablePower(bool isPlayer, int32_t power, int32_t oldPlayablePower) {
    Update(isPlayer, "playable power", [&](const PlayParticipantStateModel& state) {
        return state.WithPlayablePower(power, oldPlayablePower);
    });
}

void PlayParticipantsService::SetDiscard(bool isPlayer, bool canDiscard, int32_t discardCost,
                                         DiscardUnit discardCostUnit, int32_t discardGain,
                                         DiscardUnit discardGainUnit) {
    Update(isPlayer, "discard", [&](const PlayParticipantStateModel& state) {
        return state.WithDiscard(canDiscard, discardCost, discardCostUnit, discardGain, discardGainUnit);
    });
}

void PlayParticipantsService::SetDamagePreview(bool isPlayer, int32_t damagePreview) {
    Update(isPlayer, "damage preview",
           [&](const PlayParticipantStateModel& state) { return state.WithDamagePreview(damagePreview); });
}

void PlayParticipantsService::SetDestroyedTotemCount(bool isPlayer, int32_t destroyedTotemCount) {
    Update(isPlayer, "destroyed totem count", [&](const PlayParticipantStateModel& state) {
        return state.WithDestroyedTotemCount(destroyedTotemCount);
    });
}

// Nothing is stored, so a later subscriber does not get the last charges. It also works before the
// sides have a record, as none is needed.
void PlayParticipantsService::UpdateLootCharges(int32_t current, int32_t max) {
    _lootChargesUpdate->OnNext({current, max});
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services
