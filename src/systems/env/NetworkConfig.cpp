/*
 * Turns a deployment's address formats into the set of addresses the client uses. Load reads the
 * record, FromRecord checks it, and Resolve fills in the environment name and, outside live, lays
 * the tester's file over the result. GetCurrent runs Resolve once and caches what it returns.
 * Problems in the record make loading fail, whereas problems in the override file leave the
 * configured addresses standing.
 */
#include "systems/env/NetworkConfig.h"

#include <filesystem>
#include <system_error>

#include "platform/app/Application.h"
#include "platform/io/FileBytes.h"
#include "platform/net/NetUrl.h"
#include "utils/FileUtils.h"
#include "utils/JSON.h"
#include "utils/RecordFile.h"
#include "utils/env/EnvUtils.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Network {

using Utils::Logging::Log;

namespace {

// Pairs an address with its log label. The pointer to member lets one loop read a field from the
// overrides and write the same field of the target.
struct Override {
    // An address without a row in OVERRIDES is never replaced, even if the file holds it, so a new
    // EnvironmentUrls member needs a row there.
    std::string EnvironmentUrls::*Member;
    std::string_view Label;
};

// The order of the overwrite lines.
constexpr Override OVERRIDES[] = {
    {&EnvironmentUrls::BugReport, "BugReport url will be overwritten with : "},
    {&EnvironmentUrls::ApiGraphQL, "API GraphQL url will be overwritten with : "},
    {&EnvironmentUrls::GameGraphQL, "Game GraphQL url will be overwritten with : "},
    {&EnvironmentUrls::ApiWebSocket, "API WS url will be overwritten with : "},
    {&EnvironmentUrls::GameWebSocket, "Game WS url will be overwritten with : "},
    {&EnvironmentUrls::Reachables, "Reachables url will be overwritten with : "},
    {&EnvironmentUrls::Content, "Content url will be overwritten with : "},
    {&EnvironmentUrls::SignIn, "Sign-in url will be overwritten with : "},
    {&EnvironmentUrls::Probe, "Connectivity probe url will be overwritten with : "},
    {&EnvironmentUrls::ChainRpc, "Chain RPC url will be overwritten with : "},
    {&EnvironmentUrls::PatchNotes, "Patch notes url will be overwritten with : "},
};

}  // namespace

const Utils::Json::RecordTable<NetworkConfig>& NetworkConfig::JsonTable() {
    static const Utils::Json::RecordTable<NetworkConfig> table{Utils::Json::Rules::Helper, {
        Utils::Json::Field<&NetworkConfig::BugReportUploadFormat>("BugReportUploadFormat"),
        Utils::Json::Field<&NetworkConfig::ApiGraphQLFormat>("ApiGraphQLFormat"),
        Utils::Json::Field<&NetworkConfig::GameGraphQLFormat>("GameGraphQLFormat"),
        Utils::Json::Field<&NetworkConfig::ApiWSFormat>("ApiWSFormat"),
        Utils::Json::Field<&NetworkConfig::GameWSFormat>("GameWSFormat"),
        Utils::Json::Field<&NetworkConfig::ReachablesFormat>("ReachablesFormat"),
        Utils::Json::Field<&NetworkConfig::ContentCatalogFormat>("ContentCatalogFormat"),
        Utils::Json::Field<&NetworkConfig::SignInFormat>("SignInFormat"),
        Utils::Json::Field<&NetworkConfig::ConnectivityProbeFormat>("ConnectivityProbeFormat"),
        Utils::Json::Field<&NetworkConfig::PatchNotesFormat>("PatchNotesFormat"),
    }};
    return table;
}

std::optional<NetworkConfig> NetworkConfig::Load(const std::string& readOnlyDataFolder) {
    const std::string path = (std::filesystem::path(readOnlyDataFolder) / RECORD_FILE).string();
    const auto record = Utils::RecordFile::ReadObject(path, LOG);
    if (!record) return std::nullopt;
    return FromRecord(*record, path);
}

std::optional<NetworkConfig> NetworkConfig::FromRecord(const boost::json::value& record, const std::string& path) {
    auto loaded = Utils::RecordFile::Convert<NetworkConfig>(record, path, LOG);
    if (!loaded) return std::nullopt;
    NetworkConfig& config = *loaded;
    // Pairs each required name with a pointer into the loaded record, so nothing is copied. The
    // four optional formats are left out and may be blank.
    const std::pair<std::string_view, const std::string*> formats[] = {
        {"BugReportUploadFormat", &config.BugReportUploadFormat}, {"ApiGraphQLFormat", &config.ApiGraphQLFormat},
        {"GameGraphQLFormat", &config.GameGraphQLFormat},         {"ApiWSFormat", &config.ApiWSFormat},
        {"GameWSFormat", &config.GameWSFormat},                   {"ReachablesFormat", &config.ReachablesFormat},
    };
    // Stops at the first blank format, so one load reports one missing name even if several are
    // absent.
    for (const auto& [name, value] : formats) {
        if (Utils::JSON::IsBlank(*value)) {
            Utils::RecordFile::ReportInvalid(path, LOG, std::string(name) + " is missing");
            return std::nullopt;
        }
    }
    return loaded;
}

std::string NetworkConfig::Fill(std::string_view format, std::string_view environment) {
    static constexpr std::string_view PLACEHOLDER = "{0}";
    std::string filled;
    // Enough room for one placeholder; a format with more may make the string grow.
    filled.reserve(format.size() + environment.size());
    size_t start = 0;
    // For "a-{0}-b" and "dev", the placeholder is found at 2, "a-" and "dev" are appended, and
    // start moves to 5, leaving "-b" for the tail. The search runs over the format and not the
    // filled text, so an environment name containing "{0}" is not expanded again.
    for (size_t found = format.find(PLACEHOLDER); found != std::string_view::npos;
         found = format.find(PLACEHOLDER, start)) {
        filled.append(format.substr(start, found - start));
        filled.append(environment);
        start = found + PLACEHOLDER.size();
    }
    // Without a placeholder this copies the whole format. An empty format gives an empty address,
    // which is how an omitted optional one comes out.
    filled.append(format.substr(start));
    return filled;
}

bool NetworkConfig::IsSecureOrLoopback(std::string_view url) {
    std::string error;
    const auto parsed = Platform::NetUrl::Parse(url, error);
    // An address that does not parse counts as neither, so it draws the warning in ApplyOverrides
    // as well. The parser's error text is dropped.
    return parsed && (parsed->Secure || parsed->Loopback);
}

void NetworkConfig::ApplyOverrides(EnvironmentUrls& urls, std::string_view text) {
    EnvironmentUrls overrides;
    // Parsed into a separate object, so text that fails to parse cannot leave urls half changed.
    if (!Utils::JSON::TryDeserialize(text, overrides)) return;
    for (const auto& item : OVERRIDES) {
        const std::string& value = overrides.*item.Member;
        // A member absent from the file keeps its default empty text and is skipped here like a
        // blank one, so an override cannot clear an address.
        if (Utils::JSON::IsBlank(value)) continue;
        urls.*item.Member = value;
        Log::Info(std::string(item.Label) + value, LOG);
        // The warning only reports; the override is already in place.
        if (!IsSecureOrLoopback(value)) Log::Warning("Override is neither https/wss nor loopback: " + value, LOG);
    }
}

EnvironmentUrls NetworkConfig::Resolve(std::string_view environment, bool isLive,
                                       const std::string& persistentDataFolder) const {
    Log::Info("Using config for " + std::string(environment) + ", app version is " + Platform::Application::Version(),
              LOG);
    EnvironmentUrls urls(Fill(BugReportUploadFormat, environment), Fill(ApiGraphQLFormat, environment),
                         Fill(GameGraphQLFormat, environment), Fill(ApiWSFormat, environment),
                         Fill(GameWSFormat, environment), Fill(ReachablesFormat, environment));
    // These are assigned by name because the constructor takes only the first six. ChainRpc has no
    // format and stays empty unless the override sets it.
    urls.Content = Fill(ContentCatalogFormat, environment);
    urls.SignIn = Fill(SignInFormat, environment);
    urls.Probe = Fill(ConnectivityProbeFormat, environment);
    urls.PatchNotes = Fill(PatchNotesFormat, environment);
    // Live returns before the disk is looked at, so a "urls.json" has no effect there.
    if (isLive) return urls;

    const auto path = std::filesystem::path(persistentDataFolder) / std::string(environment) / std::string(FILENAME);
    std::error_code ec;
    // An empty folder would make the path relative to the working directory, so it is refused. A
    // missing file is the ordinary case and is not logged; the error_code overload keeps a failed
    // file query from throwing.
    if (persistentDataFolder.empty() || !std::filesystem::is_regular_file(path, ec)) return urls;
    std::string text;
    if (!Platform::ReadFileInto(path, text)) {
        // The configured addresses still make a usable set.
        Log::Error("Failed to read " + path.string() + ", the configured addresses are kept", LOG);
        return urls;
    }
    ApplyOverrides(urls, text);
    return urls;
}

const EnvironmentUrls& NetworkConfig::GetCurrent() const {
    // The cache is mutable so that this const method can fill it. Edits to the override file after
    // the first call are not seen by this instance.
    if (!_current) {
        _current = Resolve(Utils::Env::EnvUtils::GetEnvName(), Utils::Env::EnvUtils::IsLive(),
                           Platform::Application::PersistentDataPath());
    }
    // The reference points into this object and must not outlive it.
    return *_current;
}

}  // namespace VMR::Core::Systems::Network
