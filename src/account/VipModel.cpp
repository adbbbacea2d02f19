/*
 * Flattens the server's nested loyalty state into plain fields. The constructor copies level and
 * points unconditionally, then reads each optional perk group only if it is present.
 */
#include "account/VipModel.h"

#include <algorithm>

namespace VMR::Core::Services::Vip {

VipModel::VipModel(const DTO::TcgApi::FUserLoyaltyState& state)
    : CurrentLevel(state.LoyaltyLevel),
      IsMaxLevel(state.LoyaltyLevel == state.MaxLoyaltyLevel),
      EndTime(state.LoyaltyPointsNextDecreaseAt),
      CurrentVp(state.LoyaltyPoints),
      CurrentTreshold(state.NextLoyaltyLevelThreshold),
      MaxTreshold(state.MaxLoyaltyLevelThrehold) {
    // Level, points and end date are set by now, so a state without perks still yields a usable
    // model.
    if (!state.Perks) return;
    if (const auto& global = state.Perks->Global) {
        ShopDiscount = global->ShopDiscount;
        MintDiscount = global->MintDiscount;
        // The fee stays as numerator and denominator. Both are 0 without global perks, so a reader
        // must check the maximum before dividing by it.
        MarketFeesCurrent = global->MarketFeesNominator;
        MarketFeesMax = global->MarketFeesDenominator;
    }
    if (const auto& tcg = state.Perks->Tcg) {
        UnlockerAmount = tcg->Unlocker;
        ShardAmount = tcg->ExclusiveMythicShards;
        ExclusiveCardPercent = tcg->ExclusiveCardPercentWeekly;
        if (tcg->Features) {
            // Searches the feature list from its start for each perk; duplicates change nothing.
            const auto has = [&](DTO::TcgCommon::LoyaltyPerks perk) {
                return std::find(tcg->Features->begin(), tcg->Features->end(), perk) != tcg->Features->end();
            };
            AutoUnlockedEnabled = has(DTO::TcgCommon::LoyaltyPerks::UNLOCKER_AUTO_CLAIM);
            SpeedUpEnabled = has(DTO::TcgCommon::LoyaltyPerks::ANIMATION_SPEEDUP);
            AutoRaid = has(DTO::TcgCommon::LoyaltyPerks::AUTO_IN_RAID);
            QueueuRaid = has(DTO::TcgCommon::LoyaltyPerks::RAID_QUEUE);
        }
    }
}

}  // namespace VMR::Core::Services::Vip
