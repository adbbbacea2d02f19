#pragma once

#include <string>
#include <string_view>

#include "account/auth/NetCheckStatus.h"

namespace VMR::Core::Scenes::Main::Auth::Logic {

// The sign-in scene's fixed English error texts, shown where no localised text may exist yet, and the
// text key of each failed network check.
class AuthUtils {
public:
    static std::string GetDefaultErrorMessage(std::string_view key);
    // The empty key means no error.
    static std::string GetLocalizationKeyFromNetStatus(NetCheckStatus status);
    // True for an absent, blank or all-zero text.
    static bool ContainsOnlyZero(const std::string* text);
};

}  // namespace VMR::Core::Scenes::Main::Auth::Logic
