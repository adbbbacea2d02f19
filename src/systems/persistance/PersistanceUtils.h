#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace VMR::Core::Systems::Persistance {

class PersistanceUtils {
public:
    static constexpr std::string_view DEVICE_SETTINGS_FILENAME = "device-settings.json";
    static constexpr std::string_view ACCOUNT_SETTINGS_FILENAME = "account-settings.json";
    static constexpr std::string_view AUTH_DIRECTORY_NAME = "auth";
    static constexpr size_t MAX_ACCOUNT_ID_LENGTH = 64;

    // Paths start at the persistent data folder and the environment's name; every "\\" becomes "/".
    static std::string GetDeviceDirectoryPath(std::string_view dataFolder, std::string_view environment) {
        return Join({dataFolder, environment});
    }
    static std::string GetDeviceFilePath(std::string_view dataFolder, std::string_view environment) {
        return Join({dataFolder, environment, DEVICE_SETTINGS_FILENAME});
    }
    static std::string GetAccountsDirectoryPath(std::string_view dataFolder, std::string_view environment) {
        return Join({dataFolder, environment, AUTH_DIRECTORY_NAME});
    }
    // The empty text for an account id that is not a safe folder name.
    static std::string GetAccountDirectoryPath(std::string_view dataFolder, std::string_view environment,
                                               std::string_view account) {
        if (!IsSafeAccountId(account)) return {};
        return Join({dataFolder, environment, AUTH_DIRECTORY_NAME, account});
    }
    static std::string GetAccountFilePath(std::string_view dataFolder, std::string_view environment,
                                          std::string_view account) {
        if (!IsSafeAccountId(account)) return {};
        return Join({dataFolder, environment, AUTH_DIRECTORY_NAME, account, ACCOUNT_SETTINGS_FILENAME});
    }

    // An account id names a folder under "auth" only when it is one harmless path segment: 1 to 64
    // letters, digits and "-" (every uuid passes; "..", separators and control characters never do).
    static constexpr bool IsSafeAccountId(std::string_view account) {
        if (account.empty() || account.size() > MAX_ACCOUNT_ID_LENGTH) return false;
        for (const char c : account) {
            const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
            if (!allowed) return false;
        }
        return true;
    }

private:
    static std::string Join(std::initializer_list<std::string_view> parts) {
        std::string path;
        for (const auto part : parts) {
            if (part.empty()) continue;
            if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
            path.append(part);
        }
        for (auto& c : path)
            if (c == '\\') c = '/';
        return path;
    }
};

}  // namespace VMR::Core::Systems::Persistance
