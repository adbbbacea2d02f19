#pragma once

#include <memory>
#include <string>

#include "ui/pooling/PoolModel.h"

namespace VMR::Core::Scenes::Transition::NewInbox::Logic {

// One line of the inbox list, as mapped from the server's preview.
struct NewInboxMailPreviewModel : Core::UI::PoolModel {
    std::string Uuid;
    std::string TitleMail;
    std::string From;
    std::string CreateAtText;
    std::string ExpireTimeTxt;
    bool IsRead = false;
    bool RewardClaimed = false;
    bool Acknowledged = false;
    bool HasRewardsToClaim = false;
    bool HasAcknowledgements = false;
    std::string Content;

    // Read with nothing waiting: the line is faded and covered.
    bool HasReadLook() const { return IsRead && !HasRewardsToClaim && !HasAcknowledgements; }
    bool HasGift() const { return HasRewardsToClaim || HasAcknowledgements; }
};

using NewInboxMailPreviewModelPtr = std::shared_ptr<NewInboxMailPreviewModel>;

}  // namespace VMR::Core::Scenes::Transition::NewInbox::Logic
