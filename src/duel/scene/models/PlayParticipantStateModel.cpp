/*
 * Builds the successive records of one duel side. The first comes from a server participant; each
 * With method then derives the next from the record it is called on, replacing its own fields,
 * setting Type to the matching update kind and copying the rest. IsAttack is not carried over:
 * WithHealth takes it from the caller and the other With methods reset it to false. They all end
 * in the one long constructor, which tells its arguments apart by position.
 */
#include "duel/scene/models/PlayParticipantStateModel.h"

#include "duel/client/models/protocol/entities/DuelParticipant.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {

// Health and playable power are each passed twice, so a participant with 30 health starts with
// Health 30 and OldHealth 30 and shows no difference to animate. The first literal 0 is
// DamagePreview, the false is IsAttack and the last 0 is DestroyedTotemCount.
PlayParticipantStateModel::PlayParticipantStateModel(
    const Core::Services::Duel::Models::Protocol::Entities::DuelParticipant& participant)
    : PlayParticipantStateModel(PlayParticipantStateUpdateType::Initialization, participant.HealthPoints,
                                participant.HealthPoints, participant.PlayablePower,
                                participant.PlayablePower, participant.MaximumPlayablePower, 0, false,
                                participant.CanDiscard, participant.DiscardCost, participant.DiscardCostUnit,
                                participant.DiscardGain, participant.DiscardGainUnit, 0) {}

// Stores the values as given, without clamping or comparing them with MaximumPlayablePower. Many
// neighbours are int32_t, so two swapped arguments still compile; a new field has to be added at
// the same position here and in each brace list below.
PlayParticipantStateModel::PlayParticipantStateModel(PlayParticipantStateUpdateType type, int32_t health,
                                                     int32_t oldHealth, int32_t playablePower,
                                                     int32_t oldPlayablePower, int32_t maximumPlayablePower,
                                                     int32_t damagePreview, bool isAttack, bool canDiscard,
                                                     int32_t discardCost, DiscardUnit discardCostUnit,
                                                     int32_t discardGain, DiscardUnit discardGainUnit,
                                                     int32_t destroyedTotemCount)
    : Type(type),
      Health(health),
      OldHealth(oldHealth),
      PlayablePower(playablePower),
      OldPlayablePower(oldPlayablePower),
      MaximumPlayablePower(maximumPlayablePower),
      DamagePreview(damagePreview),
      IsAttack(isAttack),
      CanDiscard(canDiscard),
      DiscardCost(discardCost),
      DiscardCostUnit(discardCostUnit),
      DiscardGain(discardGain),
      DiscardGainUnit(discardGainUnit),
      DestroyedTotemCount(destroyedTotemCount) {}

// The old value comes from the caller, not from this record's Health, so the caller decides where
// the step starts: WithHealth(15, 20, true) describes a drop from 20 to 15 by an attack. A damage
// preview already in the record stays until WithDamagePreview replaces it.
PlayParticipantStateModel PlayParticipantStateModel::WithHealth(int32_t health, int32_t oldHealth,
                                                                bool isAttack) const {
    return {PlayParticipantStateUpdateType::Health,
            health,
            oldHealth,
            PlayablePower,
            OldPlayablePower,
            MaximumPlayablePower,
            DamagePreview,
            isAttack,
            CanDiscard,
            DiscardCost,
            DiscardCostUnit,
            DiscardGain,
            DiscardGainUnit,
            DestroyedTotemCount};
}

// OldHealth is copied too, so after WithHealth(15, 20, true) this record still holds Health 15 and
// OldHealth 20. Type is what tells an observer that this step is about power.
PlayParticipantStateModel PlayParticipantStateModel::WithPlayablePower(int32_t playablePower,
                                                                       int32_t oldPlayablePower) const {
    return {PlayParticipantStateUpdateType::PlayablePower,
            Health,
            OldHealth,
            playablePower,
            oldPlayablePower,
            MaximumPlayablePower,
            DamagePreview,
            false,
            CanDiscard,
            DiscardCost,
            DiscardCostUnit,
            DiscardGain,
            DiscardGainUnit,
            DestroyedTotemCount};
}

// The record is marked Draw, the type to look for when the discard terms change. The five values
// are replaced together, so a caller that changes one has to pass the current four again.
PlayParticipantStateModel PlayParticipantStateModel::WithDiscard(bool canDiscard, int32_t discardCost,
                                                                 DiscardUnit discardCostUnit,
                                                                 int32_t discardGain,
                                                                 DiscardUnit discardGainUnit) const {
    return {PlayParticipantStateUpdateType::Draw,
            Health,
            OldHealth,
            PlayablePower,
            OldPlayablePower,
            MaximumPlayablePower,
            DamagePreview,
            false,
            canDiscard,
            discardCost,
            discardCostUnit,
            discardGain,
            discardGainUnit,
            DestroyedTotemCount};
}

// Only the preview is stored: with Health 20 and a preview of 6, Health stays 20.
PlayParticipantStateModel PlayParticipantStateModel::WithDamagePreview(int32_t damagePreview) const {
    return {PlayParticipantStateUpdateType::DamagePreview,
            Health,
            OldHealth,
            PlayablePower,
            OldPlayablePower,
            MaximumPlayablePower,
            damagePreview,
            false,
            CanDiscard,
            DiscardCost,
            DiscardCostUnit,
            DiscardGain,
            DiscardGainUnit,
            DestroyedTotemCount};
}

// Takes the new total, not an increment: going from 1 destroyed totem to 2 means passing 2.
PlayParticipantStateModel PlayParticipantStateModel::WithDestroyedTotemCount(
    int32_t destroyedTotemCount) const {
    return {PlayParticipantStateUpdateType::TotemCount,
            Health,
            OldHealth,
            PlayablePower,
            OldPlayablePower,
            MaximumPlayablePower,
            DamagePreview,
            false,
            CanDiscard,
            DiscardCost,
            DiscardCostUnit,
            DiscardGain,
            DiscardGainUnit,
            destroyedTotemCount};
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models
