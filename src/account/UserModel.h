#pragma once

#include <optional>
#include <string>

#include "utils/DateTime.h"

namespace VMR::Core::Models {

// The signed-in player as the account services publish it.
struct UserModel {
    std::string Uuid;
    // The public profile id: duel records name their sides by it.
    std::string ProfileId;
    std::string Username;
    // Absent or blank for an anonymous account.
    std::optional<std::string> Email;
    std::optional<std::string> AvatarId;
    std::optional<std::string> AvatarFrameId;
    // Until then the player may not redeem gift codes.
    std::optional<Utils::DateTime> RedeemCodeBannedUnlockAt;
};

}  // namespace VMR::Core::Models
