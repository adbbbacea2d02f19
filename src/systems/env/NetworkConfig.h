#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "systems/env/EnvironmentUrls.h"
#include "utils/json/Json.h"

namespace boost::json {
class value;
}

namespace VMR::Core::Systems::Network {

// The endpoint formats of a deployment ("data/NetworkConfig.json"), one per address, "{0}" standing for
// the environment name. Outside the live environment a tester's "urls.json" in the environment's data
// folder replaces any of the addresses; the result is resolved once and kept for the run.
class NetworkConfig {
public:
    static constexpr std::string_view FILENAME = "urls.json";
    static constexpr std::string_view LOG = "NetworkConfig";
    static constexpr std::string_view RECORD_FILE = "NetworkConfig.json";

    std::string BugReportUploadFormat;
    std::string ApiGraphQLFormat;
    std::string GameGraphQLFormat;
    std::string ApiWSFormat;
    std::string GameWSFormat;
    std::string ReachablesFormat;
    // Optional: a deployment without remote content leaves it out.
    std::string ContentCatalogFormat;
    // Optional: the sign-in host (the device-code paths are below it) and the connectivity probe.
    std::string SignInFormat;
    std::string ConnectivityProbeFormat;
    // Optional: the public patch-note file.
    std::string PatchNotesFormat;

    // The record in <folder>/NetworkConfig.json; absent, with one error line naming the file, when it is
    // missing, not JSON, or lacks one of the six formats.
    static std::optional<NetworkConfig> Load(const std::string& readOnlyDataFolder);
    // The same from the file's top-level object, already read from `path`.
    static std::optional<NetworkConfig> FromRecord(const boost::json::value& record, const std::string& path);

    // Resolved on the first call for the build's environment and the application's persistent data
    // folder; the same instance afterwards.
    const EnvironmentUrls& GetCurrent() const;
    const EnvironmentUrls& Current() const { return GetCurrent(); }

    // The resolution itself, with the environment given (what GetCurrent does on its first call).
    EnvironmentUrls Resolve(std::string_view environment, bool isLive, const std::string& persistentDataFolder) const;

    // Fills every "{0}" of a format with the environment name; other text is kept.
    static std::string Fill(std::string_view format, std::string_view environment);
    // Applies the text of a "urls.json" onto the addresses: members that are present and not blank
    // replace theirs, each with its log line. Unparsable text changes nothing.
    static void ApplyOverrides(EnvironmentUrls& urls, std::string_view text);
    // An override that is neither https/wss nor loopback deserves a warning: it would carry sign-in data
    // in clear.
    static bool IsSecureOrLoopback(std::string_view url);

    static const Utils::Json::RecordTable<NetworkConfig>& JsonTable();

private:
    mutable std::optional<EnvironmentUrls> _current;
};

}  // namespace VMR::Core::Systems::Network
