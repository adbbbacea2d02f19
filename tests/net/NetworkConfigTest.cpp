#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>

#include <filesystem>
#include <fstream>

#include "contracts/LogCapture.h"
#include "net/websocket/WebSocketSecrets.h"
#include "platform/app/Application.h"
#include "standin/Standin.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"
#include "systems/env/NetworkConfig.h"
#include "utils/env/EnvUtils.h"

namespace VMR::Tests {
namespace {

using Core::Systems::Network::EnvironmentUrls;
using Core::Systems::Network::NetworkConfig;
using Core::Systems::Network::WebSocket::WebSocketSecrets;
namespace fs = std::filesystem;

// Creates the missing folders and truncates, so a test can rewrite the same file. The stream is a
// temporary that closes at the end of the statement, so the text is written out before the next
// read.
void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The game socket has no placeholder and the reachables address has two, so filling is checked for
// none, one and several. The content format stays unset, which a later test relies on.
NetworkConfig Formats() {
    NetworkConfig config;
    config.BugReportUploadFormat = "https://bugs.{0}.example/upload";
    config.ApiGraphQLFormat = "https://api.{0}.example/graphql";
    config.GameGraphQLFormat = "https://game.{0}.example/graphql";
    config.ApiWSFormat = "wss://api.{0}.example/socket";
    config.GameWSFormat = "wss://game.example/socket";
    config.ReachablesFormat = "https://media.{0}.example/{0}";
    return config;
}

// Counts lines rather than occurrences, at whatever level. The log keeps growing through a test,
// so a caller that wants a fresh count clears it first.
size_t CountContaining(const LogCapture& log, std::string_view text) {
    size_t count = 0;
    for (const auto& [level, line] : log.Lines)
        if (line.find(text) != std::string::npos) ++count;
    return count;
}

class NetworkConfigTest : public ::testing::Test {
protected:
    fs::path UrlsFile(std::string_view environment) const { return _data.Path() / std::string(environment) / "urls.json"; }
    std::string Data() const { return _data.Path().string(); }

    TempDirectory _data;
    LogCapture _log;
};

TEST_F(NetworkConfigTest, Resolve_FillsEveryFormatWithTheEnvironment) {
    const auto urls = Formats().Resolve("dev2", false, Data());
    // The constructor takes six addresses in the order bug report, API, game, API socket, game
    // socket, reachables. The remaining members keep their defaults.
    EXPECT_EQ(urls, EnvironmentUrls("https://bugs.dev2.example/upload", "https://api.dev2.example/graphql",
                                    "https://game.dev2.example/graphql", "wss://api.dev2.example/socket",
                                    "wss://game.example/socket", "https://media.dev2.example/dev2"));
    EXPECT_EQ(CountContaining(_log, "NetworkConfig | Using config for dev2, app version is "), 1u);
}

TEST_F(NetworkConfigTest, Overrides_ReplaceOnlyTheNonBlankMembersLiterally) {
    struct Case {
        const char* Name;
        const char* Text;
        EnvironmentUrls Expected;
        std::vector<std::string> Lines;
    };
    // An empty data folder means that no override file applies, so this is the configured set on
    // its own.
    const auto base = Formats().Resolve("dev1", false, "");
    // Takes a pointer to a member and changes that one address in a copy of the base. Comparing
    // whole sets then also shows that an override leaves its neighbours alone.
    auto with = [&](auto member, std::string value) {
        auto urls = base;
        urls.*member = std::move(value);
        return urls;
    };
    // Spaces, null and an empty string count as not given. A value is taken literally, so "{0}" in
    // an override stays as it is and is not filled with dev1. Unknown members, broken JSON and a
    // document that is not an object change nothing and log no overwriting line.
    const Case cases[] = {
        {"game only", R"({"GameGraphQL":"http://127.0.0.1:9/game"})",
         with(&EnvironmentUrls::GameGraphQL, "http://127.0.0.1:9/game"),
         {"Game GraphQL url will be overwritten with : http://127.0.0.1:9/game"}},
        {"blank and null members", R"({"ApiGraphQL":"   ","BugReport":null,"Reachables":""})", base, {}},
        {"placeholder kept", R"({"Reachables":"https://cdn.example/{0}"})",
         with(&EnvironmentUrls::Reachables, "https://cdn.example/{0}"),
         {"Reachables url will be overwritten with : https://cdn.example/{0}"}},
        {"unknown member", R"({"Elsewhere":"https://x.example"})", base, {}},
        {"sign-in host", R"({"SignIn":"http://127.0.0.1:9"})", with(&EnvironmentUrls::SignIn, "http://127.0.0.1:9"),
         {"Sign-in url will be overwritten with : http://127.0.0.1:9"}},
        {"probe", R"({"Probe":"http://127.0.0.1:9/probe"})", with(&EnvironmentUrls::Probe, "http://127.0.0.1:9/probe"),
         {"Connectivity probe url will be overwritten with : http://127.0.0.1:9/probe"}},
        {"chain", R"({"ChainRpc":"http://127.0.0.1:9/chain"})", with(&EnvironmentUrls::ChainRpc, "http://127.0.0.1:9/chain"),
         {"Chain RPC url will be overwritten with : http://127.0.0.1:9/chain"}},
        {"not JSON", "{\"ApiGraphQL\":", base, {}},
        {"not an object", "[1,2]", base, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        _log.Lines.clear();
        auto urls = base;
        NetworkConfig::ApplyOverrides(urls, c.Text);
        EXPECT_EQ(urls, c.Expected);
        // The total has to equal the expected lines, and each of those appears once below, so an
        // unexpected extra override would show.
        EXPECT_EQ(CountContaining(_log, "will be overwritten"), c.Lines.size());
        for (const auto& line : c.Lines) EXPECT_EQ(CountContaining(_log, line), 1u) << line;
    }
}

TEST_F(NetworkConfigTest, Overrides_AllSixInOrder_AndInsecureOnesWarned) {
    auto urls = Formats().Resolve("dev1", false, "");
    _log.Lines.clear();
    // The members are written in reverse, while the log below lists them from BugReport to
    // Reachables. The order therefore comes from the code and not from the file.
    NetworkConfig::ApplyOverrides(urls, R"({"Reachables":"http://media.example/r","GameWebSocket":"ws://[::1]:7/g",
        "ApiWebSocket":"wss://a.example/s","GameGraphQL":"https://g.example","ApiGraphQL":"https://a.example",
        "BugReport":"https://b.example"})");
    EXPECT_EQ(urls, EnvironmentUrls("https://b.example", "https://a.example", "https://g.example", "wss://a.example/s",
                                    "ws://[::1]:7/g", "http://media.example/r"));
    std::vector<std::string> labels;
    for (const auto& [level, line] : _log.Lines)
        if (line.find("will be overwritten") != std::string::npos) labels.push_back(line.substr(0, line.find(" url")));
    EXPECT_EQ(labels, (std::vector<std::string>{"NetworkConfig | BugReport", "NetworkConfig | API GraphQL",
                                                "NetworkConfig | Game GraphQL", "NetworkConfig | API WS",
                                                "NetworkConfig | Game WS", "NetworkConfig | Reachables"}));
    size_t warnings = 0;
    for (const auto& [level, line] : _log.Lines) {
        // Plain http to media.example is the one address here that is neither encrypted nor local.
        // The game socket uses plain ws, but [::1] is the IPv6 loopback address, so it brings no
        // warning.
        if (level != Platform::LogLevel::Warning) continue;
        ++warnings;
        EXPECT_NE(line.find("http://media.example/r"), std::string::npos) << line;
    }
    EXPECT_EQ(warnings, 1u) << "loopback ws and the secure schemes pass quietly";
}

TEST_F(NetworkConfigTest, ContentCatalogue_FollowsTheOverrideOutsideLive) {
    NetworkConfig config = Formats();
    config.ContentCatalogFormat = "https://content.{0}.example/content/catalog.json";
    // Both dev3 and live get the same override file, yet live still resolves to its configured
    // address, because the flag passed to Resolve() shuts the file out.
    WriteText(UrlsFile("dev3"), R"({"Content":"http://127.0.0.1:9/content/catalog.json"})");
    WriteText(UrlsFile("live"), R"({"Content":"http://127.0.0.1:9/content/catalog.json"})");
    struct Case {
        const char* Environment;
        bool Live;
        const char* Expected;
    };
    for (const Case& item : {Case{"dev3", false, "http://127.0.0.1:9/content/catalog.json"},
                             Case{"dev4", false, "https://content.dev4.example/content/catalog.json"},
                             Case{"live", true, "https://content.live.example/content/catalog.json"}}) {
        EXPECT_EQ(config.Resolve(item.Environment, item.Live, Data()).Content, item.Expected) << item.Environment;
    }
    // Formats() sets no content format, and an unset format gives an empty address instead of an
    // error.
    EXPECT_EQ(Formats().Resolve("dev4", false, Data()).Content, "") << "a deployment without content";
}

TEST_F(NetworkConfigTest, Resolve_ReadsTheEnvironmentsOwnFile_ButNeverInLive) {
    WriteText(UrlsFile("dev3"), R"({"ApiGraphQL":"http://127.0.0.1:1/api"})");
    WriteText(UrlsFile("live"), R"({"ApiGraphQL":"http://127.0.0.1:1/api"})");
    EXPECT_EQ(Formats().Resolve("dev3", false, Data()).ApiGraphQL, "http://127.0.0.1:1/api");
    EXPECT_EQ(Formats().Resolve("dev4", false, Data()).ApiGraphQL, "https://api.dev4.example/graphql")
        << "another environment's file is not read";
    _log.Lines.clear();
    // The live folder holds a valid override here, so the configured address shows that the file
    // is skipped, and the single log line that nothing is said about it.
    EXPECT_EQ(Formats().Resolve("live", true, Data()).ApiGraphQL, "https://api.live.example/graphql");
    EXPECT_EQ(_log.Lines.size(), 1u) << "only the Using config line in live";
}

TEST_F(NetworkConfigTest, Resolve_AnUnreadableFileKeepsTheConfiguredAddresses) {
    fs::create_directories(UrlsFile("dev1"));  // a folder where the file should be
    // The read fails on the folder, and the result has to equal the one resolved without a data
    // folder at all.
    EXPECT_EQ(Formats().Resolve("dev1", false, Data()), Formats().Resolve("dev1", false, ""));
}

TEST_F(NetworkConfigTest, GetCurrent_ResolvesOnceForTheRun) {
    // The path is set for the whole process, not just for this config, so the reset at the end
    // keeps it from reaching later tests.
    Platform::Application::SetPersistentDataPath(Data());
    WriteText(UrlsFile(Core::Utils::Env::EnvUtils::GetEnvName()), R"({"GameGraphQL":"http://127.0.0.1:2/g"})");
    const auto config = Formats();
    const auto& first = config.Current();
    // The file changes from port 2 to port 3 after the first call. Both calls still return the
    // same object with port 2, so a changed file takes effect only in a new run.
    WriteText(UrlsFile(Core::Utils::Env::EnvUtils::GetEnvName()), R"({"GameGraphQL":"http://127.0.0.1:3/g"})");
    const auto& second = config.GetCurrent();
    EXPECT_EQ(&first, &second);
    // The environment is whatever the tests run in, so both outcomes are covered: live ignores the
    // file just written.
    EXPECT_EQ(second.GameGraphQL, Core::Utils::Env::EnvUtils::IsLive() ? "https://game.live.example/graphql"
                                                                       : "http://127.0.0.1:2/g");
    EXPECT_EQ(CountContaining(_log, "Using config for"), 1u);
    Platform::Application::Reset();
}

TEST_F(NetworkConfigTest, Load_TheShippedRecordAndRefusals) {
    const auto shipped = NetworkConfig::Load(::VMR::Tests::SourceDir() + "/data");
    ASSERT_TRUE(shipped);
    for (const auto* format : {&shipped->BugReportUploadFormat, &shipped->ApiGraphQLFormat, &shipped->GameGraphQLFormat,
                               &shipped->ApiWSFormat, &shipped->GameWSFormat, &shipped->ReachablesFormat}) {
        EXPECT_TRUE(NetworkConfig::IsSecureOrLoopback(NetworkConfig::Fill(*format, "dev1"))) << *format;
    }

    EXPECT_FALSE(NetworkConfig::Load(Data()));
    EXPECT_EQ(CountContaining(_log, "Missing record " + (_data.Path() / "NetworkConfig.json").string()), 1u);
    // One valid format is not enough: the record is refused as a whole, and the log names the
    // absent member.
    WriteText(_data.Path() / "NetworkConfig.json", R"({"ApiGraphQLFormat":"https://a/{0}"})");
    EXPECT_FALSE(NetworkConfig::Load(Data()));
    EXPECT_EQ(CountContaining(_log, "BugReportUploadFormat is missing"), 1u);
    WriteText(_data.Path() / "NetworkConfig.json", "{");
    EXPECT_FALSE(NetworkConfig::Load(Data()));
    // The log was not cleared, so the two are the incomplete record above and this unparsable one.
    // The absent file was reported as missing instead.
    EXPECT_EQ(CountContaining(_log, "Invalid record"), 2u);
}

// A keys file that an older writer left readable by others is narrowed to its owner when it is read.
TEST_F(NetworkConfigTest, Secrets_AFileReadableByOthersIsNarrowedToItsOwner) {
    const auto file = _data.Path() / "dev1" / "websocket-secrets.json";
    WriteText(file, R"({"dev1":"SECRET1","ivOffset":7,"ivCountedLetter":"e"})");
    // The mode is set explicitly because that of a newly created file depends on the process's
    // umask. Reading then has to turn 0644 into 0600.
    fs::permissions(file, fs::perms(0644));
    EXPECT_EQ(WebSocketSecrets::Load(Data(), "dev1").KeyFor("dev1"), "SECRET1");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms(0600));
    EXPECT_EQ(CountContaining(_log, "was readable by others; narrowed to the owner"), 1u);
    EXPECT_EQ(CountContaining(_log, "SECRET1"), 0u);
}

TEST_F(NetworkConfigTest, Secrets_PerEnvironmentKeysFromTheDataFolder) {
    WriteText(_data.Path() / "dev1" / "websocket-secrets.json",
              R"({"dev1":"SECRET1","dev2":"SECRET2","dev3":"SECRET3","dev4":"SECRET4","testing":"SECRETt","community":"SECRETc","live":"SECRETl","ivOffset":7,"ivCountedLetter":"e"})");
    const auto secrets = WebSocketSecrets::Load(Data(), "dev1");
    const std::pair<const char*, const char*> expected[] = {
        {"dev1", "SECRET1"}, {"dev2", "SECRET2"},       {"dev3", "SECRET3"}, {"dev4", "SECRET4"},
        {"testing", "SECRETt"}, {"community", "SECRETc"}, {"live", "SECRETl"}, {"staging", ""}};
    for (const auto& [environment, key] : expected) EXPECT_EQ(secrets.KeyFor(environment), key) << environment;
    // Key() is the shortcut for the environment the run is in, whichever folder the file was
    // loaded from.
    EXPECT_EQ(secrets.Key(), secrets.KeyFor(Core::Utils::Env::EnvUtils::GetEnvName()));
    ASSERT_TRUE(secrets.Iv());
    EXPECT_EQ(secrets.Iv()->Offset, 7);
    EXPECT_EQ(secrets.Iv()->CountedLetter, 'e');

    // Either IV value missing or unusable counts as a missing key.
    const std::string env(Core::Utils::Env::EnvUtils::GetEnvName());
    const auto file = _data.Path() / env / "websocket-secrets.json";
    // The five cases are no offset, no letter, a negative offset, two letters and a digit in place
    // of a letter. KeyFor() still returns the stored key in each, while Key() turns empty, so a
    // caller using Key() never gets a key without usable IV values.
    for (const char* iv : {R"("ivCountedLetter":"e")", R"("ivOffset":7)", R"("ivOffset":-1,"ivCountedLetter":"e")",
                           R"("ivOffset":7,"ivCountedLetter":"ee")", R"("ivOffset":7,"ivCountedLetter":"7")"}) {
        WriteText(file, R"({")" + env + R"(":"SECRETx",)" + iv + "}");
        const auto partial = WebSocketSecrets::Load(Data(), env);
        EXPECT_FALSE(partial.Iv()) << iv;
        EXPECT_EQ(partial.KeyFor(env), "SECRETx") << iv;
        EXPECT_EQ(partial.Key(), "") << iv;
    }
    EXPECT_EQ(CountContaining(_log, "No IV values in " + file.string()), 5u);

    EXPECT_EQ(WebSocketSecrets::Load(Data(), "dev2").Key(), "") << "no file: no keys";
    // The member exists but holds an array, and a value that is not a string counts as no key.
    WriteText(_data.Path() / "dev3" / "websocket-secrets.json", R"({"dev3": ["SECRET3"]})");
    EXPECT_EQ(WebSocketSecrets::Load(Data(), "dev3").KeyFor("dev3"), "");
    // Every key written in this test contains "SECRET", so one search over the whole log covers
    // them all, including the refused files.
    for (const auto& [level, line] : _log.Lines) {
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << "keys are never logged: " << line;
    }
}

}  // namespace
}  // namespace VMR::Tests

namespace VMR::Tests {
namespace {

TEST_F(NetworkConfigTest, Standin_WritesTheOverrideAndTheKeysTheClientReads) {
    boost::asio::io_context io;
    Standin::Standin standin(io, Standin::Standin::Options{});
    std::string error;
    ASSERT_TRUE(standin.Start(error)) << error;
    ASSERT_TRUE(standin.WriteUrlsJson(UrlsFile("dev1"), error)) << error;
    ASSERT_TRUE(standin.WriteSecretsJson(_data.Path() / "dev1" / "websocket-secrets.json", error)) << error;

    const auto urls = Formats().Resolve("dev1", false, Data());
    // The constructor covers six addresses only. The five set below have to be filled in as well,
    // or the comparison of whole sets would fail.
    EnvironmentUrls expected(standin.BugReportUrl(), standin.ApiGraphQLUrl(), standin.GameGraphQLUrl(),
                             standin.ApiSocketUrl(), standin.GameSocketUrl(), standin.ReachablesUrl());
    expected.Content = standin.ContentUrl();
    expected.SignIn = standin.SignInUrl();
    expected.Probe = standin.ProbeUrl();
    expected.ChainRpc = standin.ChainUrl();
    expected.PatchNotes = standin.PatchNotesUrl();
    EXPECT_EQ(urls, expected);
    EXPECT_EQ(CountContaining(_log, "Override is neither"), 0u) << "loopback addresses are not warned";
    const auto secrets = WebSocketSecrets::Load(Data(), "dev1");
    for (const char* environment : {"dev1", "dev2", "dev3", "dev4", "testing", "community"}) {
        EXPECT_EQ(secrets.KeyFor(environment), standin.SocketKey(environment)) << environment;
        EXPECT_EQ(secrets.KeyFor(environment).size(), 32u) << "an AES-256 key for " << environment;
    }
    EXPECT_EQ(secrets.KeyFor("live"), "") << "the stand-in never plays the live servers";
    ASSERT_TRUE(secrets.Iv());
    EXPECT_EQ(secrets.Iv()->Offset, standin.SocketIvOffset());
    EXPECT_EQ(secrets.Iv()->CountedLetter, standin.SocketIvCountedLetter());
    // Key() follows the running environment, so this comparison takes for granted that the tests
    // run as dev1.
    EXPECT_EQ(secrets.Key(), standin.SocketKey("dev1"));
    standin.Stop();
}

}  // namespace
}  // namespace VMR::Tests
