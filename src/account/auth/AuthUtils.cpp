/*
 * Looks up error texts in two steps that keep no state: a network status gives a text key, and a
 * key gives a built-in English sentence. VersionOutdated, for instance, gives
 * "auth/error/outdated", whose text asks for an update.
 */
#include "account/auth/AuthUtils.h"

#include <utility>

#include "utils/JSON.h"

namespace VMR::Core::Scenes::Main::Auth::Logic {

namespace {

// Keys are matched exactly and from the top. Each key that GetLocalizationKeyFromNetStatus returns
// for a failure needs its row here, or the lookup falls back to the bare "Error".
constexpr std::pair<std::string_view, std::string_view> DEFAULT_ERRORS[] = {
    {"auth/error/outdated",
     "A new version of the application is now available. Apply the update, then relaunch the application."},
    {"auth/error/assets-preparation", "Assets preparation failed, please retry or restart the application."},
    {"auth/error/assets-download", "Assets download failed, please retry or restart the application."},
    {"auth/error/failed-to-delete-user", "Failed to delete selected user."},
    {"auth/error/connection", "Connection cannot be established.\nCheck your network status or try again later."},
    {"auth/error/limited-connection", "Your internet connection seem to be limited, please retry later."},
    {"auth/maintenance/description", "The game is currently in maintenance, please retry later..."},
    {"auth/error/registration", "Failed to register."},
    {"auth/error/login", "Failed to login."},
};

}  // namespace

std::string AuthUtils::GetDefaultErrorMessage(std::string_view key) {
    for (const auto& [known, text] : DEFAULT_ERRORS) {
        if (known == key) return std::string(text);
    }
    return "Error";
}

std::string AuthUtils::GetLocalizationKeyFromNetStatus(NetCheckStatus status) {
    switch (status) {
        case NetCheckStatus::Success: return {};
        case NetCheckStatus::NoInternet: return "auth/error/connection";
        case NetCheckStatus::LimitedConnection: return "auth/error/limited-connection";
        case NetCheckStatus::Maintenance: return "auth/maintenance/description";
        case NetCheckStatus::VersionOutdated: return "auth/error/outdated";
    }
    // A status with no case above ends here and reads as no error, just like Success.
    return {};
}

// Null is tested first because the blank test needs the text itself. After that the first
// character other than '0' decides: "000" gives true, "0 0" gives false at the space.
bool AuthUtils::ContainsOnlyZero(const std::string* text) {
    if (!text || Utils::JSON::IsBlank(*text)) return true;
    for (const char c : *text) {
        if (c != '0') return false;
    }
    return true;
}

}  // namespace VMR::Core::Scenes::Main::Auth::Logic
