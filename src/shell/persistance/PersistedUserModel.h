#pragma once

#include <string>

#include "utils/DateTime.h"

namespace VMR::Core::Services::Persistance {

// One account stored on the device, as an account picker lists it.
struct PersistedUserModel {
    static constexpr std::string_view DEFAULT_AVATAR = "avatar-character-1020110026001";

    std::string Email;
    std::string Username;
    std::string Uuid;
    std::string Cookie;
    Utils::DateTime CookieExpirationDate{};
    bool IsCookieExpired = false;
    bool IsAnonymous = false;
    std::string AvatarId;
    std::string AvatarFrameId;
};

}  // namespace VMR::Core::Services::Persistance
