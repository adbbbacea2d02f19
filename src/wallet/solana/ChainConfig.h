#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "utils/json/Json.h"
#include "wallet/solana/PublicKey.h"

namespace VMR::Core::Systems::Network {
struct EnvironmentUrls;
}

namespace VMR::Core::Services::Solana {

// The chain's side of the configuration ("data/ChainConfig.json"): the public development and test
// network endpoints, the game token's mint, the game's delegate and the time limit of one call. The live
// endpoint may carry a provider's key, so it is a run-time setting ("chain-secrets.json" beside the socket
// keys in the environment's data folder), never shipped and never logged.
struct ChainConfig {
    static constexpr std::string_view LOG = "ChainConfig";
    static constexpr std::string_view RECORD = "ChainConfig";
    static constexpr std::string_view SECRETS_FILE = "chain-secrets.json";

    std::string RpcDevNet;
    // Declared; no environment uses it.
    std::string RpcTestNet;
    std::string MintKey;
    std::string DelegateAddress;
    // A stalled node must not hold the reads (and the user changes behind them) for ever.
    double CallTimeLimitSeconds = 10.0;
    // Live only, from the run-time setting.
    std::string RpcMainNet;

    // The record of <folder>/ChainConfig.json, and in live the endpoint of the setting; absent, with one
    // error line naming the file, when it is missing, invalid, or a key does not decode to 32 bytes.
    static std::optional<ChainConfig> Load(const std::string& readOnlyDataFolder, const std::string& persistentDataFolder,
                                           std::string_view environment, bool isLive);
    // The problem of a parsed record, empty when it is sound.
    std::string Problem() const;

    // Live: the setting's endpoint. Elsewhere the "ChainRpc" address of urls.json when there is one, else
    // the development network.
    std::string Endpoint(bool isLive, const Systems::Network::EnvironmentUrls& urls) const;

    Stolen::PublicKey Mint() const { return Stolen::PublicKey::FromKnownText(MintKey); }

    static const Utils::Json::RecordTable<ChainConfig>& JsonTable();
};

}  // namespace VMR::Core::Services::Solana
