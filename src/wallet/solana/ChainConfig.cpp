/*
 * Reads the chain record from the read-only data folder, checks it, and in live adds the endpoint
 * held in a second file under the environment's folder. A record that cannot be read or fails its
 * check yields nothing, while trouble with the second file still yields the record, its live
 * endpoint left empty. Choosing the endpoint depends on the live flag again, so loading and
 * choosing must be given the same value.
 */
#include "wallet/solana/ChainConfig.h"

#include <filesystem>

#include "platform/secrets/SecretFiles.h"
#include "systems/env/EnvironmentUrls.h"
#include "utils/JSON.h"
#include "utils/RecordFile.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Solana {

namespace ChainConfigDetail {

struct ChainSecrets {
    std::string RpcMainNet;
    static const Utils::Json::RecordTable<ChainSecrets>& JsonTable() {
        static const Utils::Json::RecordTable<ChainSecrets> table{{
            Utils::Json::Field<&ChainSecrets::RpcMainNet>("RpcMainNet"),
        }};
        return table;
    }
};

}  // namespace ChainConfigDetail

// RpcMainNet has no entry here, so the shipped record does not fill it; only the run-time file
// does.
const Utils::Json::RecordTable<ChainConfig>& ChainConfig::JsonTable() {
    static const Utils::Json::RecordTable<ChainConfig> table{{
        Utils::Json::Field<&ChainConfig::RpcDevNet>("RpcDevNet").Required(),
        Utils::Json::Field<&ChainConfig::RpcTestNet>("RpcTestNet"),
        Utils::Json::Field<&ChainConfig::MintKey>("MINT_KEY").Required(),
        Utils::Json::Field<&ChainConfig::DelegateAddress>("VMR_TOKEN_DELEGATE_ADRESS").Required(),
        Utils::Json::Field<&ChainConfig::CallTimeLimitSeconds>("CallTimeLimitSeconds").Required(),
    }};
    return table;
}

std::string ChainConfig::Problem() const {
    if (!Stolen::PublicKey::TryCreate(std::string_view(MintKey))) return "MINT_KEY is not a 32-byte base58 key";
    if (!Stolen::PublicKey::TryCreate(std::string_view(DelegateAddress))) return "VMR_TOKEN_DELEGATE_ADRESS is not a 32-byte base58 key";
    // Written as "not above 0" so that NaN, which fails every comparison, is refused along with 0
    // and negative limits.
    if (!(CallTimeLimitSeconds > 0.0)) return "CallTimeLimitSeconds is not above 0";
    return {};
}

std::optional<ChainConfig> ChainConfig::Load(const std::string& readOnlyDataFolder, const std::string& persistentDataFolder,
                                             std::string_view environment, bool isLive) {
    const std::string path = (std::filesystem::path(readOnlyDataFolder) / (std::string(RECORD) + ".json")).string();
    auto config = Utils::RecordFile::Read<ChainConfig>(path, LOG);
    if (!config) return std::nullopt;
    if (const std::string problem = config->Problem(); !problem.empty()) {
        Utils::RecordFile::ReportInvalid(path, LOG, problem);
        return std::nullopt;
    }
    if (!isLive) return config;
    const auto secrets = std::filesystem::path(persistentDataFolder) / std::string(environment) / std::string(SECRETS_FILE);
    std::error_code ec;
    // An empty folder would leave a relative path, looked up from the working directory. The
    // error_code overload reports a failed lookup as false instead of throwing.
    if (persistentDataFolder.empty() || !std::filesystem::is_regular_file(secrets, ec)) {
        Utils::Logging::Log::Warning("No chain endpoint at " + secrets.string() + ": token balances cannot be read", LOG);
        return config;
    }
    Platform::SecretFiles::RestrictToOwner(secrets);
    const auto text = Utils::RecordFile::ReadText(secrets.string(), LOG);
    ChainConfigDetail::ChainSecrets read;
    // Parsing fills a separate struct, so a half-read file cannot touch the config. The message
    // gives the path alone, as the text may hold a key.
    if (!text || !Utils::JSON::TryDeserialize(*text, read)) {
        Utils::Logging::Log::Error("Invalid chain endpoint file " + secrets.string(), LOG);
        return config;
    }
    config->RpcMainNet = std::move(read.RpcMainNet);
    return config;
}

std::string ChainConfig::Endpoint(bool isLive, const Systems::Network::EnvironmentUrls& urls) const {
    if (isLive) return RpcMainNet;
    return urls.ChainRpc.empty() ? RpcDevNet : urls.ChainRpc;
}

}  // namespace VMR::Core::Services::Solana
