/*
 * Loads the chain configuration from the source tree's data directory and from a secrets file in a
 * temporary directory, then checks which endpoint the loaded object picks. The live test writes,
 * breaks and finally removes the secrets file, loading again after each step. Those steps share
 * one log capture, so the captured lines are cleared before a reload to make the counts belong to
 * that load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "contracts/LogCapture.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"
#include "systems/env/EnvironmentUrls.h"
#include "wallet/solana/ChainConfig.h"

using VMR::Core::Services::Solana::ChainConfig;
using VMR::Core::Systems::Network::EnvironmentUrls;

namespace ChainConfigTest {

class ChainConfigTest : public ::testing::Test {
protected:
    std::string Data() const { return VMR::Tests::SourceDir() + "/data"; }
    // The directory comes first because an ofstream does not create missing parents. The unnamed
    // stream closes at the end of its statement, so the text is on disk before Load reads it.
    void WriteSecrets(const std::string& text) {
        std::filesystem::create_directories(_persistent.Path() / "live");
        std::ofstream(_persistent.Path() / "live" / ChainConfig::SECRETS_FILE) << text;
    }
    // Counts lines, not occurrences: a line holding the text twice adds one.
    size_t LinesWith(const std::string& text) const {
        size_t count = 0;
        for (const auto& line : _log.Lines) count += line.second.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    VMR::Tests::LogCapture _log;
    TempDirectory _persistent;
};

TEST_F(ChainConfigTest, DevelopmentRunsUseTheOverrideElseTheDevelopmentNetwork) {
    const auto config = ChainConfig::Load(Data(), _persistent.Path().string(), "dev1", false);
    ASSERT_TRUE(config);
    EnvironmentUrls urls;
    EXPECT_EQ(config->Endpoint(false, urls), config->RpcDevNet);
    urls.ChainRpc = "http://127.0.0.1:9/chain";
    EXPECT_EQ(config->Endpoint(false, urls), "http://127.0.0.1:9/chain");
    EXPECT_EQ(config->CallTimeLimitSeconds, 10.0);
    EXPECT_EQ(config->Mint().Key(), config->MintKey);
}

TEST_F(ChainConfigTest, TheLiveEndpointComesFromTheRunTimeSettingAndIsNeverLogged) {
    const std::string keyed = "https://mainnet.rpc-provider.example/v1/secret-provider-key";
    WriteSecrets(R"({"RpcMainNet": ")" + keyed + R"("})");
    auto config = ChainConfig::Load(Data(), _persistent.Path().string(), "live", true);
    ASSERT_TRUE(config);
    EnvironmentUrls urls;
    urls.ChainRpc = "http://127.0.0.1:9/chain";
    EXPECT_EQ(config->Endpoint(true, urls), keyed) << "no override in live";
    EXPECT_EQ(LinesWith("secret-provider-key"), 0u);
    // The mask drops the owner's bits, so the owner's own access plays no part. WriteSecrets sets
    // no permissions itself.
    EXPECT_EQ(std::filesystem::status(_persistent.Path() / "live" / ChainConfig::SECRETS_FILE).permissions() &
                  (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none)
        << "narrowed to its owner";

    // An empty text and an object cut off before its closing brace: both must leave the endpoint
    // empty and log one line naming the file.
    for (const char* text : {"", "{\"RpcMainNet\": 7"}) {
        SCOPED_TRACE(text);
        _log.Lines.clear();
        WriteSecrets(text);
        config = ChainConfig::Load(Data(), _persistent.Path().string(), "live", true);
        ASSERT_TRUE(config) << "the start goes on without balances";
        EXPECT_EQ(config->RpcMainNet, "");
        EXPECT_EQ(LinesWith("chain-secrets.json"), 1u);
    }
    std::filesystem::remove(_persistent.Path() / "live" / ChainConfig::SECRETS_FILE);
    _log.Lines.clear();
    config = ChainConfig::Load(Data(), _persistent.Path().string(), "live", true);
    ASSERT_TRUE(config);
    EXPECT_EQ(LinesWith("No chain endpoint"), 1u);
}

}  // namespace ChainConfigTest
