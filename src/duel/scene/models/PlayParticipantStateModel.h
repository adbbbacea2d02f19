#pragma once

#include <cstdint>

#include "contracts/common/CommonEnums.h"
#include "duel/scene/models/PlayParticipantStateUpdateType.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Entities {
class DuelParticipant;
}

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {

// One side of the duel as it stands after one change. Never changed in place: each change is a new
// record whose Type names it, and MaximumPlayablePower stays what the initialise step gave.
class PlayParticipantStateModel {
public:
    using DiscardUnit = DTO::TcgCommon::DuelDiscardRessource;

    // The Initialization record: old values equal the current ones, no damage preview, no totem destroyed.
    explicit PlayParticipantStateModel(
        const Core::Services::Duel::Models::Protocol::Entities::DuelParticipant& participant);
    PlayParticipantStateModel(PlayParticipantStateUpdateType type, int32_t health, int32_t oldHealth,
                              int32_t playablePower, int32_t oldPlayablePower, int32_t maximumPlayablePower,
                              int32_t damagePreview, bool isAttack, bool canDiscard, int32_t discardCost,
                              DiscardUnit discardCostUnit, int32_t discardGain, DiscardUnit discardGainUnit,
                              int32_t destroyedTotemCount);

    PlayParticipantStateModel WithHealth(int32_t health, int32_t oldHealth, bool isAttack) const;
    PlayParticipantStateModel WithPlayablePower(int32_t playablePower, int32_t oldPlayablePower) const;
    PlayParticipantStateModel WithDiscard(bool canDiscard, int32_t discardCost, DiscardUnit discardCostUnit,
                                          int32_t discardGain, DiscardUnit discardGainUnit) const;
    PlayParticipantStateModel WithDamagePreview(int32_t damagePreview) const;
    PlayParticipantStateModel WithDestroyedTotemCount(int32_t destroyedTotemCount) const;

    const PlayParticipantStateUpdateType Type;
    const int32_t Health;
    const int32_t OldHealth;
    const int32_t PlayablePower;
    const int32_t OldPlayablePower;
    const int32_t MaximumPlayablePower;
    const int32_t DamagePreview;
    const bool IsAttack;
    const bool CanDiscard;
    const int32_t DiscardCost;
    const DiscardUnit DiscardCostUnit;
    const int32_t DiscardGain;
    const DiscardUnit DiscardGainUnit;
    const int32_t DestroyedTotemCount;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models
