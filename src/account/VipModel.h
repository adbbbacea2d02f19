#pragma once

#include <optional>

#include "contracts/api/records/FUserLoyaltyState.h"
#include "utils/DateTime.h"

namespace VMR::Core::Services::Vip {

// The player's loyalty level and the perks it grants, built once from the server's loyalty state. A part
// of the perks that is missing leaves its fields at zero and false.
struct VipModel {
    int CurrentLevel = 0;
    bool IsMaxLevel = false;
    std::optional<Utils::DateTime> EndTime;
    int CurrentVp = 0;
    int CurrentTreshold = 0;
    int MaxTreshold = 0;
    float ShopDiscount = 0;
    float MintDiscount = 0;
    float MarketFeesCurrent = 0;
    float MarketFeesMax = 0;
    int UnlockerAmount = 0;
    int ShardAmount = 0;
    float ExclusiveCardPercent = 0;
    bool AutoUnlockedEnabled = false;
    bool SpeedUpEnabled = false;
    bool AutoRaid = false;
    bool QueueuRaid = false;

    VipModel() = default;
    explicit VipModel(const DTO::TcgApi::FUserLoyaltyState& state);
};

}  // namespace VMR::Core::Services::Vip
