#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cards/rewards/NewRewardModel.h"

namespace VMR::Core::Scenes::Transition::NewInbox::Logic {

// The mail on screen in the single mail view. Reward lists are in the strip's order.
struct NewInboxSingleMailModel {
    using Rewards = std::vector<Services::Cards::NewRewardModelPtr>;

    std::string Uuid;
    std::string CreatedAtText;
    std::string ExpirationText;
    std::string Title;
    std::string Content;
    std::string From;
    std::string RewardTitle;
    bool Read = false;
    bool RewardClaimed = false;
    bool Acknowledged = false;
    std::vector<int> ListTokenId;
    Rewards PotentialRewards;
    Rewards GrantedRewards;
    Rewards Acknowledgements;
};

// One reward of the strip as a plain record; the strip itself works from reward models.
struct NewInboxRewardPreviewModel {
    std::shared_ptr<Platform::Sprite> Sprite;
    int Count = 0;
    std::string TooltipText;
    bool Claimed = false;
};

}  // namespace VMR::Core::Scenes::Transition::NewInbox::Logic
