/*
 * Covers the environment flags, the web links, zip archives and the clipboard. URLUtils keeps one
 * set of links behind static functions: Load fills it from a folder and Configure from a struct,
 * and the address builders then read it. Tests that need links therefore set them first. Where
 * files or log lines matter, a LoggedFolder gives a folder to work in and the console to compare.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "utils/ClipboardUtils.h"
#include "utils/URLUtils.h"
#include "utils/UtilsTestSupport.h"
#include "utils/ZipUtils.h"
#include "utils/env/EnvUtils.h"
#include "support/TestPaths.h"

using VMR::Core::Utils::ClipboardUtils;
using VMR::Core::Utils::URLUtils;
using VMR::Core::Utils::WebLinks;
using VMR::Core::Utils::ZipUtils;
using VMR::Core::Utils::Env::EnvUtils;
using VMR::Tests::LoggedFolder;


TEST(EnvUtils, TheBuildsEnvironmentAndItsFlags) {
    EXPECT_EQ(EnvUtils::GetEnvName(), VMR_ENVIRONMENT_NAME);
    // Each flag counts as 0 or 1 in the sum, so a total of 1 means exactly one environment is
    // active. A new environment needs its flag added here, or the sum is 0 in its builds.
    const int flags = EnvUtils::IsDev1() + EnvUtils::IsDev2() + EnvUtils::IsDev3() + EnvUtils::IsDev4() +
                      EnvUtils::IsTesting() + EnvUtils::IsCommunity() + EnvUtils::IsLive();
    EXPECT_EQ(flags, 1);
    EXPECT_EQ(EnvUtils::IsLive(), EnvUtils::GetEnvName() == EnvUtils::LIVE);
}

TEST(URLUtils, ShippedLinksLoadAndBuildTheAddresses) {
    LoggedFolder folder;
    // Must come first, as the builders below have no links of their own. It reads the data folder
    // of the source tree, so a bad edit of the shipped links fails here.
    ASSERT_TRUE(URLUtils::Load(::VMR::Tests::SourceDir() + "/data"));
    const auto root = URLUtils::Links().PortalRoot;
    // An empty or blank path adds nothing to the root, not even a slash.
    EXPECT_EQ(URLUtils::GetPortalRoot(""), root);
    EXPECT_EQ(URLUtils::GetPortalRoot("  "), root);
    EXPECT_EQ(URLUtils::PORTAL(), root);
    EXPECT_EQ(URLUtils::KYC(), root);
    // Paths are appended to the root as they are, with the slash coming from the path. This is why
    // a root may not end in one.
    EXPECT_EQ(URLUtils::INIT_WALLET(), root + "/init-wallet");
    EXPECT_EQ(URLUtils::PENDING_TRANSFERS(), root + "/pending-uses");
    EXPECT_EQ(URLUtils::DASHBOARD(), root + "/#user-dashboard/overview");
    EXPECT_EQ(URLUtils::VIP(), root + "/#user-dashboard/vip-program");
    EXPECT_EQ(URLUtils::MIGRATION(), URLUtils::Links().LoginRoot + "/migration/auth");
    EXPECT_EQ(URLUtils::PERKS(), URLUtils::Links().WebsiteRoot + "/portal/vip-program/information");
    EXPECT_EQ(URLUtils::SUPPORT(), URLUtils::Links().SupportRoot + "/hc/en-gb/requests/new");
    EXPECT_TRUE(folder.Console.empty());
}

TEST(URLUtils, PortalRelatedOnlyForThePortalsOrigins) {
    LoggedFolder folder;
    // Made-up hosts, so that the cases do not depend on the shipped links. Configure replaces the
    // links that an earlier test may have loaded.
    WebLinks links{"https://portal.test", "https://login.test", "https://help.test", "https://scan.test",
                   "https://market.test/c/pack", "com.test", "1", "https://www.test"};
    std::string problem;
    ASSERT_TRUE(URLUtils::Configure(links, problem)) << problem;
    struct Case {
        const char* Url;
        bool Related;
    };
    // A match needs the same scheme, host and port, not just the portal's name somewhere in the
    // text. Host letters may differ in case, and 443 is the port https uses anyway, so both still
    // match; http and port 8443 do not. On the website host the path decides: /portal/ counts and
    // /blog/ does not. Text that is no URL gives false.
    for (const auto& c : std::vector<Case>{{"https://portal.test", true},
                                           {"https://PORTAL.test/market/asset?id=1", true},
                                           {"https://portal.test:443/x", true},
                                           {"https://www.test/portal/vip-program/information", true},
                                           {"https://www.test/blog/portal-news", false},
                                           {"http://portal.test/x", false},
                                           {"https://portal.test.evil.example/", false},
                                           {"https://evil.example/portal/x", false},
                                           {"https://evil.example/?next=https://portal.test", false},
                                           {"https://portal.test:8443/", false},
                                           {"not a url", false},
                                           {"", false}}) {
        EXPECT_EQ(URLUtils::IsPortalRelated(c.Url), c.Related) << c.Url;
    }
    // A subdomain counts as related too, and again the case of the host does not matter.
    EXPECT_TRUE(URLUtils::IsStripeRelated("https://checkout.STRIPE.com/pay"));
    EXPECT_FALSE(URLUtils::IsStripeRelated("https://portal.test"));
}

TEST(URLUtils, InvalidLinksFileIsRefusedWithOneLineNamingIt) {
    LoggedFolder folder;
    struct Case {
        std::string Content;
        std::string Line;
    };
    const auto path = folder.Root + "/web_links.json";
    // The file holds one entry per environment name, so valid JSON without this build's name is
    // refused as well. A value of the wrong type and broken syntax share one message. The last
    // case is well formed but its root ends in a slash, which would double the slash in the built
    // addresses.
    for (const auto& c : std::vector<Case>{
             {"", "Missing web links file " + path + "."},
             {"{\"other\":{}}", "Web links file " + path + " has no entry for " + std::string(EnvUtils::GetEnvName()) + "."},
             {"{\"" + std::string(EnvUtils::GetEnvName()) + "\":{\"PortalRoot\":[7]}}", "Invalid web links file " + path + "."},
             {"[1", "Invalid web links file " + path + "."},
             {"{\"" + std::string(EnvUtils::GetEnvName()) + "\":{\"PortalRoot\":\"https://portal.test/\"}}",
              "Invalid web links file " + path + ": PortalRoot is not an https origin without a trailing \"/\"."}}) {
        folder.Console.clear();
        // Removes the previous case's file. Empty content writes none in its place, which is how
        // the missing file is produced.
        std::filesystem::remove(path);
        if (!c.Content.empty()) LoggedFolder::WriteFile(path, c.Content);
        EXPECT_FALSE(URLUtils::Load(folder.Root));
        EXPECT_EQ(folder.Console, std::vector<std::string>{"[e] " + VMR::Tests::LoggedDate + " | URLUtils | " + c.Line});
    }
}

TEST(ZipUtils, DecompressHonoursOverwriteAndDeletesTheArchive) {
    LoggedFolder folder;
    const auto source = folder.Root + "/report";
    LoggedFolder::WriteFile(source + "/details.json", "{}");
    const auto archive = folder.Root + "/report.zip";
    ASSERT_TRUE(ZipUtils::TryCompress(source, archive));

    const auto destination = folder.Root + "/unpacked";
    // Puts a file in the way of the archive's entry. The entry lands directly in the destination,
    // without the source folder's name in front.
    LoggedFolder::WriteFile(destination + "/details.json", "old");
    // The first flag allows overwriting and the second asks for the archive to be deleted.
    // Deletion depends on success, so the archive must still be there after this failure.
    EXPECT_FALSE(ZipUtils::TryDecompress(archive, destination, false, true));
    ASSERT_EQ(folder.Console.size(), 1u);
    // rfind with position 0 tests for a prefix; the rest of the line, the reason for the failure,
    // is left open.
    EXPECT_EQ(folder.Console[0].rfind("[i] [CompressionService] Decompression failed with message : ", 0), 0u);
    EXPECT_TRUE(std::filesystem::exists(archive));

    EXPECT_TRUE(ZipUtils::TryDecompress(archive, destination, true, true));
    EXPECT_EQ(LoggedFolder::ReadFile(destination + "/details.json"), "{}");
    EXPECT_FALSE(std::filesystem::exists(archive));
    EXPECT_FALSE(ZipUtils::TryDecompress(archive, destination, true, false));  // no archive: silent
    // Still the one line from the first failure: neither the success nor the absent archive logged
    // anything.
    EXPECT_EQ(folder.Console.size(), 1u);
}

TEST(ClipboardUtils, KeepsTheLastText) {
    // Set and Get share static state, so no object carries the text between them.
    ClipboardUtils::Set("LOBBY-1234");
    EXPECT_EQ(ClipboardUtils::Get(), "LOBBY-1234");
}
