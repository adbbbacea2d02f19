/*
 * Numbers the sign-in screens and gives the text name of each, so step 2 reads "TOS".
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace VMR::Core::Scenes::Main::Auth::Logic {

// The five screens of the sign-in scene.
enum class AuthStep : int32_t {
    Download = 0,
    Language = 1,
    TOS = 2,
    LogIn = 3,
    LoggedIn = 4,
};

constexpr std::string_view AuthStepName(AuthStep step) {
    switch (step) {
        case AuthStep::Download: return "Download";
        case AuthStep::Language: return "Language";
        case AuthStep::TOS: return "TOS";
        case AuthStep::LogIn: return "LogIn";
        case AuthStep::LoggedIn: return "LoggedIn";
    }
    // Reached only by a number cast to the enum from outside 0 to 4, since each named step returns
    // above.
    return "Unknown";
}

}  // namespace VMR::Core::Scenes::Main::Auth::Logic
