#pragma once

#include <string>
#include <vector>

#include "cards/rewards/NewRewardModel.h"

namespace VMR::Core::Services::Cards {

class RewardUtils {
public:
    // Models of one key become the first of them, with the amounts summed in place (so the input's
    // models read the sums too) and, for cards and chests, the uuids of the dropped first entries
    // appended to the kept first entry: they must still be acknowledged. Keys keep their first-seen order.
    static std::vector<NewRewardModelPtr> MergeRewards(const std::vector<NewRewardModelPtr>* rewards);
    static std::vector<NewRewardModelPtr> MergeRewards(const std::vector<NewRewardModelPtr>& rewards) { return MergeRewards(&rewards); }

    // The reward's Type is not part of the key; a missing first entry gives empty parts. Random cards
    // (and any other kind) have the empty key, so they all merge.
    static std::string GetKeyFromReward(const NewRewardModel& model);
};

}  // namespace VMR::Core::Services::Cards
