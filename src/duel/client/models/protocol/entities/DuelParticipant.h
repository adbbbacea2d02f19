#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "contracts/game/records/FInitializeStepPlayer.h"
#include "duel/client/models/protocol/entities/DuelRank.h"
#include "duel/client/models/protocol/entities/DuelSpecialAttack.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Entities {

// One side of a duel at its start.
class DuelParticipant {
public:
    static constexpr std::string_view LOG = "DuelParticipant";

    explicit DuelParticipant(const DTO::TcgGame::FInitializeStepPlayer& record);

    const std::string ProfileId;
    const std::string Username;
    const int32_t Level;
    // Absent when the server sent none.
    const std::shared_ptr<const DuelRank> Rank;
    const std::string AvatarFrameId;
    const std::string AvatarId;
    const std::string CardBackId;
    // Absent (not empty) when the side has no emote.
    const std::optional<std::vector<std::string>> EmoteIds;
    const std::string AttackId;
    const std::string BlastBarId;
    // The record has no such flag: every side may discard.
    const bool CanDiscard = true;
    const int32_t DiscardCost;
    const DTO::TcgCommon::DuelDiscardRessource DiscardCostUnit;
    const int32_t DiscardGain;
    const DTO::TcgCommon::DuelDiscardRessource DiscardGainUnit;
    const int32_t DeckPowerSum;
    const int32_t InitialHandSize;
    const int32_t HealthPoints;
    const int32_t MaximumHealthPoints;
    const float MaxChain;
    const int32_t PlayablePower;
    const int32_t MaximumPlayablePower;
    // Absent when the server sent none (logged).
    const std::optional<std::vector<DuelSpecialAttack>> SpecialAttacks;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Entities
