/*
 * Declares the result that follows a duel, built from either a PvP or a PvE record. Fields that
 * only the PvP record supplies hold zero, false, null or absent after a PvE duel, so readers can
 * use one type for both.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/game/records/FGrantedReward.h"
#include "contracts/game/records/FResultPveStep.h"
#include "contracts/game/records/FResultPvpStep.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/entities/DuelRank.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Steps {

// The rewards and progress after a duel.
class ResultStep {
public:
    ResultStep(const DTO::TcgGame::FResultPvpStep& record, MessageSource source);
    ResultStep(const DTO::TcgGame::FResultPveStep& record, MessageSource source);

    // Whether the end-of-duel recap has anything to show.
    bool ShouldBeDisplayed() const;

    const MessageSource Source;
    const bool IsRanked;
    const int32_t Level;
    const int32_t LevelPercent;
    const int32_t LevelExpGain;
    const int32_t LevelExpTotal;
    const int32_t NextLevelExpRequired;
    const int32_t NextLevelExpThreshold;
    // Signed: below zero when the player lost rating.
    const int32_t MmrGain;
    const int32_t MmrGauge;
    const int32_t ProtectedForTheNextNRanked;
    const bool HasBeenProtectedFromRatingLoss;
    // Null in a PvE result and when a PvP record brings no rank.
    const std::shared_ptr<const Entities::DuelRank> Rank;
    // The chest won, if any.
    const std::optional<std::string> ChestTypeGain;
    const int32_t EventPointGain;
    const int32_t FreeGemsGain;
    // Absent in a PvE result; an absent list and an empty one both count as nothing to show.
    const std::optional<std::vector<DTO::TcgGame::FGrantedReward>> Rewarded;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Steps
