/*
 * Passes reading, writing and JSON conversion of settings on to the file and JSON helpers, and
 * moves an unusable file out of the way. Failures to parse or serialise come back as an absent or
 * empty value, so the caller decides what applies instead.
 */
#include "systems/persistance/SettingsFile.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "systems/persistance/SettingText.h"
#include "utils/FileUtils.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Persistance {

Platform::Task<std::optional<std::string>> SettingsFile::ReadAsync(std::string path, Platform::CancellationToken token) {
    co_return co_await Utils::FileUtils::TryReadAsync(std::move(path), std::move(token));
}

Platform::Task<> SettingsFile::WriteTextAsync(std::string path, TextObject object, Platform::CancellationToken token) {
    // A cancelled token throws here, before the write is started.
    token.ThrowIfCancellationRequested();
    co_await Utils::FileUtils::SerializeAndWriteAsync(std::move(path), std::move(object), std::move(token));
}

std::optional<SettingsFile::TextObject> SettingsFile::ParseTextObject(std::string_view json) {
    TextObject object;
    if (!Utils::JSON::TryDeserialize(json, object)) return std::nullopt;
    return object;
}

std::string SettingsFile::SerializeTextObject(const TextObject& object) {
    std::string json;
    // Empty text means failure; an empty map still gives a JSON object with its braces.
    if (!Utils::JSON::TrySerialize(object, json, true)) return {};
    return json;
}

// Only the lower-case word counts, with white space around it allowed.
bool SettingsFile::IsNullLiteral(std::string_view json) { return SettingText::Trim(json) == "null"; }

void SettingsFile::KeepAside(const std::string& path) {
    std::error_code error;
    const std::string aside = path + ".corrupt";
    // With the error code, a failed rename does not throw: it is logged and the file stays under
    // its old name.
    std::filesystem::rename(path, aside, error);
    if (error) {
        Utils::Logging::Log::Error("Failed to keep aside the unreadable settings file " + path + ": " + error.message(),
                                   "PersistanceContainer");
        return;
    }
    Utils::Logging::Log::Error("The settings file " + path + " holds no valid settings; kept aside as " +
                                   std::filesystem::path(aside).filename().string() + ", defaults apply",
                               "PersistanceContainer");
}

}  // namespace VMR::Core::Systems::Persistance
