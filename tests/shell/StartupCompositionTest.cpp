/*
 * Boots the application's services from the shipped data folder against a local server, then
 * checks what the container holds. A test may first write address overrides; Boot then parses the
 * command line, loads the installer's records, shows a splash scene, installs the bindings and
 * starts the container. From there each case resolves services and compares them with the shipped
 * JSON or with the requests the server received. Asynchronous calls progress while the test runs
 * the loop, and TearDown undoes the static state so that cases stay independent.
 */
#include <gtest/gtest.h>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "account/AuthNetServiceV2.h"
#include "account/ClaimableService.h"
#include "account/NetworkStatusService.h"
#include "account/UserNetService.h"
#include "account/UserService.h"
#include "app/GlobalInstaller.h"
#include "assets/AddressablesLibrary.h"
#include "assets/AddressablesService.h"
#include "collection/shell/NewCollectionDeckBundleService.h"
#include "contracts/LogCapture.h"
#include "missions/daily/NewMissionService.h"
#include "missions/event/HappeningEventService.h"
#include "missions/rewards/NewRewardService.h"
#include "missions/success/SuccessService.h"
#include "net/NetworkSystem.h"
#include "overlays/OverlayScenes.h"
#include "overlays/settings/SettingsService.h"
#include "overlays/settings/accessibility/PlayGlowParameters.h"
#include "overlays/settings/system/SettingsLanguageFlagsScriptable.h"
#include "platform/app/Application.h"
#include "platform/content/ContentSystem.h"
#include "platform/di/Di.h"
#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "profile/NewProfileNetService.h"
#include "profile/NewProfileService.h"
#include "profile/rank/RankService.h"
#include "shell/assets/RemoteAssetsService.h"
#include "shop/NewShopService.h"
#include "shop/purchase/TokenRateNetService.h"
#include "shop/redeem/RedeemCodeService.h"
#include "standin/Standin.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"
#include "systems/env/EnvVariables.h"
#include "systems/env/NetworkConfig.h"
#include "utils/GameInfo.h"
#include "utils/URLUtils.h"
#include "utils/env/EnvUtils.h"

using namespace VMR;
using namespace VMR::Platform;
using Core::Injection::GlobalInstaller;
using Core::Utils::URLUtils;

namespace {

// The composition root as the client executable builds it: flags, the shipped data folder, the
// installer's records, the bindings, the container's start. Later services add their start-up checks
// as further cases on this fixture.
class StartupCompositionTest : public ::testing::Test {
protected:
    // Declared first because the server is built on its io context; everything below is destroyed
    // before it.
    TestLoop Loop;
    // Serves the start-up requests on the test's loop; outlives the container.
    Standin::Standin Server{Loop.Io(), Standin::Standin::Options{}};
    Tests::LogCapture Logs;
    TempDirectory Folder;
    // The world is declared before the container, so the container is destroyed first even if
    // TearDown does not get to reset them.
    std::unique_ptr<Engine> World;
    std::unique_ptr<GlobalInstaller> Installer;
    std::unique_ptr<DiContainer> Container;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Server.Start(error)) << error;
        // Whatever an earlier case configured must not pass for what the start-up read.
        Core::Utils::WebLinks stale;
        // URLUtils keeps its links statically, across tests. With every root set to this address,
        // a boot that failed to configure the links would show it in the comparisons instead of
        // passing on old values.
        for (auto* root : {&stale.PortalRoot, &stale.LoginRoot, &stale.SupportRoot, &stale.ExplorerRoot,
                           &stale.WebsiteRoot, &stale.MarketplaceCollectionPage})
            *root = "https://stale.invalid";
        std::string problem;
        ASSERT_TRUE(URLUtils::Configure(stale, problem)) << problem;
    }

    void TearDown() override {
        // Boot may have stopped halfway, so each pointer is checked, and a container that never
        // started is not disposed here.
        if (Container && Container->IsStarted()) Container->Dispose();
        // The engine holds a plain pointer to the container and must let go of it before the
        // container is destroyed on the next line.
        if (World) World->Scenes().SetApplicationContainer(nullptr);
        Container.reset();
        World.reset();
        // The parsed command line and the failure handler are static and would otherwise carry
        // over into the next test.
        Application::Reset();
        UnobservedTaskFailures::SetHandler(nullptr);
    }

    std::filesystem::path ShippedData() const { return std::filesystem::path(::VMR::Tests::SourceDir()) / "data"; }
    // Lies in the test's own temporary folder, so files written by one case are not found by
    // another.
    std::filesystem::path Persistent() const { return Folder.Path() / "persistent"; }

    // A tester's address override in the environment's data folder, as the stand-in writes it; the given
    // members replace the stand-in's own, so that the start-up requests stay on loopback.
    void WriteUrlsOverride(const std::string& text) {
        auto urls = boost::json::parse(Server.UrlsJson()).as_object();
        const auto members = boost::json::parse(text);
        // Merges key by key: passing just "ApiGraphQL" changes that address and leaves the
        // server's others in place. A blank value is copied too, so it removes the server's own
        // address for that key.
        for (const auto& [key, value] : members.as_object()) urls[key] = value;
        // The file goes into a subfolder named after the build's environment, which does not exist
        // yet in a fresh temporary folder.
        const auto folder = Persistent() / std::string(Core::Utils::Env::EnvUtils::GetEnvName());
        std::filesystem::create_directories(folder);
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before Boot goes on to read it.
        std::ofstream(folder / "urls.json", std::ios::binary | std::ios::trunc) << boost::json::serialize(urls);
        _urlsWritten = true;
    }

    // What app/main.cpp does, up to the container's start.
    void Boot() {
        // Without an override of its own, a test still gets the server's addresses. A test that
        // wants one must write it before calling Boot, as the records are loaded there.
        if (!_urlsWritten) WriteUrlsOverride("{}");
        ASSERT_TRUE(Application::ParseCommandLine(
            {"--read-only-dir", ShippedData().string(), "--data-dir", Persistent().string()}));
        // Both paths come from the command line parsed just above, so this cannot move before it.
        Installer = GlobalInstaller::Load(Application::ReadOnlyDataPath(), Application::PersistentDataPath());
        ASSERT_NE(Installer, nullptr);
        World = std::make_unique<Engine>(Loop.Loop());
        World->Scenes().Register("Scenes/InitScene.scene", [](SceneBuildContext& context) { context.CreateRoot("Splash"); });
        Core::Scenes::OverlayScenes::Register(World->Scenes());
        Container = std::make_unique<DiContainer>();
        // The scene manager is given the container while it is still empty; the bindings follow
        // once the splash scene has loaded.
        World->Scenes().SetApplicationContainer(Container.get());
        auto splash = World->Scenes().LoadSceneAsync("InitScene");
        ASSERT_TRUE(Loop.RunUntil([&] { return splash.IsCompleted(); }, 10));
        // All bindings are in place before Start, because services that begin work at the start
        // may resolve one another.
        Installer->InstallBindings(*Container);
        Container->Start();
        Container->AttachToLoop(Loop.Loop());
    }

    // Reads the shipped file directly, past the application's own loaders, so that expected values
    // do not depend on the code under test. A missing or malformed file makes the parser throw,
    // which fails the case.
    boost::json::object ShippedRecord(const std::string& file) const {
        std::ifstream in(ShippedData() / file, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return boost::json::parse(text).as_object();
    }

private:
    bool _urlsWritten = false;
};

// Whether the container gives, for the interface, the very service that is bound as itself.
template <class Interface, class Service>
bool ReachedAs(DiContainer& container) {
    // The cast moves the service's address to its Interface part, so the comparison also holds for
    // a service with several base classes. A null from TryResolve equals no service and gives
    // false.
    return container.TryResolve<Interface>() == static_cast<Interface*>(&container.Resolve<Service>());
}

TEST_F(StartupCompositionTest, WebLinksAreThoseOfTheBuildsEnvironment) {
    Boot();
    const auto links = ShippedRecord("web_links.json").at(Core::Utils::Env::EnvUtils::GetEnvName()).as_object();
    const std::string portal(links.at("PortalRoot").as_string());
    EXPECT_EQ(URLUtils::KYC(), portal);
    EXPECT_EQ(URLUtils::INIT_WALLET(), portal + "/init-wallet");
    EXPECT_EQ(URLUtils::MIGRATION(), std::string(links.at("LoginRoot").as_string()) + "/migration/auth");
    EXPECT_EQ(URLUtils::WEBSITE(), std::string(links.at("WebsiteRoot").as_string()));
    EXPECT_TRUE(URLUtils::IsPortalRelated(portal + "/market"));
}

TEST_F(StartupCompositionTest, NetworkAddressesFollowTheShippedFormatsAndTheTestersOverride) {
    // A blank member keeps the shipped format.
    WriteUrlsOverride(R"({"ApiGraphQL": "http://127.0.0.1:9/graphql", "GameGraphQL": ""})");
    Boot();
    const auto env = std::string(Core::Utils::Env::EnvUtils::GetEnvName());
    const auto formats = ShippedRecord("NetworkConfig.json");
    auto& network = Container->Resolve<Core::Systems::Network::NetworkSystem>();
    ASSERT_NE(network.ApiGraphQL(), nullptr);
    EXPECT_EQ(network.ApiGraphQL()->Endpoint(), "http://127.0.0.1:9/graphql");
    ASSERT_NE(network.GameGraphQL(), nullptr);
    // The expected address goes through the same Fill as the real one, so this checks which format
    // and environment were used, not how Fill works.
    EXPECT_EQ(network.GameGraphQL()->Endpoint(),
              Core::Systems::Network::NetworkConfig::Fill(std::string(formats.at("GameGraphQLFormat").as_string()), env));
    // Compares addresses, not contents: the container must hand out the installer's own
    // configuration and not a second one.
    EXPECT_EQ(&Container->Resolve<Core::Systems::Network::NetworkConfig>().GetCurrent(),
              &Installer->NetConfig().GetCurrent());
}

TEST_F(StartupCompositionTest, BoundRecordsHoldTheShippedValues) {
    Boot();
    const auto& env = Container->Resolve<Core::Systems::Env::EnvVariables>();
    const auto shipped = ShippedRecord("EnvVariables.json");
    // Goes through every variable in the shipped file, so one added there later is checked without
    // a change here.
    for (const auto& entry : shipped.at("Variables").as_array()) {
        const auto& variable = entry.as_object();
        EXPECT_EQ(env.Get(variable.at("Key").as_string()), std::string(variable.at("Value").as_string()));
    }
    EXPECT_EQ(Container->Resolve<Core::Utils::GameInfo>().GameName, "Vellmoor");
    // Outside a duel too: the settings preview the glow colours, and every language has its flag.
    const auto& glow = Container->Resolve<Core::Scenes::Main::Play::Root::Parameters::PlayGlowParameters>();
    // One channel of one colour stands for the whole record: index 1 of the JSON array is g. The
    // JSON number is a double and is narrowed to float before the comparison.
    const auto glowRecord = ShippedRecord("PlayGlowParameters.json");
    EXPECT_FLOAT_EQ(glow.Tritanope.OpponentBaseColor.g,
                    static_cast<float>(glowRecord.at("Tritanope").as_object().at("OpponentBaseColor").as_array().at(1).to_number<double>()));
    const auto& flags = Container->Resolve<Core::Scenes::Transition::Settings::SettingsLanguageFlagsScriptable>();
    // Walks the enum's own name table, so a language added to it fails here until it has a flag
    // sprite; the entry's name is printed on failure.
    for (const auto& entry : Core::Utils::Json::Detail::EnumTableOf<DTO::TcgCommon::LanguageCode>.Names)
        EXPECT_NE(flags.GetSprite(entry.Value), nullptr) << entry.Name;
    EXPECT_FALSE(Container->Resolve<Core::Services::Settings::SettingsService>().IsOpened());
}

TEST_F(StartupCompositionTest, TheContentServiceReadsItsCatalogueAddressAndItsLabels) {
    WriteUrlsOverride(R"({"Content": "http://127.0.0.1:9/content/catalog.json"})");
    Boot();
    auto& content = Container->Resolve<ContentSystem>();
    EXPECT_EQ(content.CatalogUrl(), "http://127.0.0.1:9/content/catalog.json");
    // The cache folder must sit directly inside the persistent folder, not deeper and not beside
    // it.
    EXPECT_EQ(std::filesystem::path(content.CacheFolder()).parent_path(), Persistent());
    const auto& labels = Container->Resolve<Core::Services::Addressables::AddressablesLibrary>().Labels;
    ASSERT_FALSE(labels.empty());
    // First and last together show that the list was read in its order and to its end.
    EXPECT_EQ(labels.front(), "sprite-card-body");
    EXPECT_EQ(labels.back(), "all");
    auto& addressables = Container->Resolve<Core::Services::Addressables::AddressablesService>();
    EXPECT_FALSE(addressables.IsPrepared());
    // Resolving is the whole check: the service and what it depends on must be constructible from
    // the root's bindings.
    Container->Resolve<Core::Services::RemoteAssets::RemoteAssetsService>();
}

TEST_F(StartupCompositionTest, TheRewardOverlayServiceIsBoundAndStartsClosed) {
    Boot();
    auto& rewards = Container->Resolve<Core::Scenes::Transition::NewReward::Service::NewRewardService>();
    EXPECT_FALSE(rewards.IsOpen());
}

TEST_F(StartupCompositionTest, TheMissionAndEventServicesAreBuiltFromTheRoot) {
    Boot();
    Container->Resolve<Core::Scenes::Main::Mission::Service::NewMissionService>();
    auto& success = Container->Resolve<Core::Scenes::Transition::Success::Logic::SuccessService>();
    // Both mission and event values start as null and stay so here, as the test neither signs in
    // nor runs the loop after Boot.
    EXPECT_EQ(success.MissionsRx().Value(), nullptr);
    EXPECT_EQ(Container->Resolve<Core::Services::Event::HappeningEventService>().EventRx().Value(), nullptr);
}

TEST_F(StartupCompositionTest, AGiftCodeReachesTheServerThroughTheProfileGatewayOfTheRoot) {
    Boot();
    Container->Resolve<Core::Scenes::Transition::Profile::Service::NewProfileNetService>();
    auto redeem = Container->Resolve<Core::Services::Redeem::RedeemCodeService>().RedeemCodeAsync("  spring-gift ", {});
    ASSERT_TRUE(Loop.RunUntil([&] { return redeem.IsCompleted(); }, 2000));
    // Last gives null when no such operation arrived, hence the check before it is read.
    const auto* request = Server.Api().Last("RedeemCodesClaimReward");
    ASSERT_NE(request, nullptr);
    // The code was entered as "  spring-gift " and must arrive trimmed and in capitals.
    EXPECT_EQ(request->Variables.at("input").at("code").as_string(), "SPRING-GIFT");
}

TEST_F(StartupCompositionTest, TheProfileEntryIsOneForTheRunAndOpensNothingSignedOut) {
    Boot();
    using Core::Scenes::Transition::Profile::Service::NewProfileService;
    auto& profile = Container->Resolve<NewProfileService>();
    EXPECT_EQ(&profile, &Container->Resolve<NewProfileService>());
    profile.OpenOwnProfile(std::nullopt);
    // Gives an opening that was wrongly begun a few frames to show itself before its absence is
    // checked.
    Loop.StepFrames(5);
    EXPECT_FALSE(profile.IsOwnProfile);
    EXPECT_EQ(World->Scenes().GetSceneByName(NewProfileService::SCENE), nullptr);
}

TEST_F(StartupCompositionTest, RankTiersDrawTheShippedIconsAndFollowTheSignedInPlayer) {
    Boot();
    auto& ranks = Container->Resolve<Core::Services::Rank::RankService>();
    // A missing icon reads as "none", so a failure prints a comparison instead of dereferencing
    // null.
    const auto name = [](const std::shared_ptr<Sprite>& sprite) { return sprite ? sprite->Name : "none"; };
    EXPECT_EQ(name(ranks.GetRankIcon(DTO::TcgCommon::ERating::CHAMPION)), "rank-champion");
    EXPECT_EQ(name(ranks.GetRankIcon(DTO::TcgCommon::ERating::UNRANKED)), "rank-unranked");
    // An icon can also be asked for by number: 2600 falls in the gladiator tier.
    EXPECT_EQ(name(ranks.GetRankIcon(2600)), "rank-gladiator");
    // Started with the container: it waits for a player, then reads their statistics.
    Loop.StepFrames(5);
    // Nobody is signed in yet, so the service must not have sent its request.
    EXPECT_EQ(Server.Api().Count("UserGetPublicProfileStats"), 0u);
    auto refresh = Container->Resolve<Core::Services::User::UserService>().RefreshAsync({});
    // The refresh only brings the player; the rank service asks for statistics after that, so the
    // wait covers both.
    ASSERT_TRUE(Loop.RunUntil([&] { return refresh.IsCompleted() && ranks.IsRanked(); }, 2000));
    const auto* asked = Server.Api().Last("UserGetPublicProfileStats");
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->Variables.at("input").at("userUuid").as_string(),
              Container->Resolve<Core::Services::User::UserService>().CurrentUserRx().Value()->Uuid);
    // The server's statistics carry 1620, which must come out as the gold tier.
    EXPECT_EQ(ranks.Mmr(), 1620);
    EXPECT_EQ(ranks.Rank(), DTO::TcgCommon::ERating::GOLD);
}

TEST_F(StartupCompositionTest, TheCollectionHandOverIsOneForTheRunAndStartsWithNothingAsked) {
    Boot();
    using Core::Scenes::Main::NewCollection::NewCollectionDeckBundleService;
    auto& bundle = Container->Resolve<NewCollectionDeckBundleService>();
    EXPECT_FALSE(bundle.CreateDeck);
    EXPECT_FALSE(bundle.EditDeck);
    bundle.SetEditDeckBundle("deck-1");
    // Written through the first reference and read through a new Resolve, which works only if both
    // give the same object.
    EXPECT_EQ(Container->Resolve<NewCollectionDeckBundleService>().UuidDeckEdit, "deck-1");
}

TEST_F(StartupCompositionTest, TheShopEntryStartsWithoutASectionAndTheTokenRatesComeFromTheServer) {
    Boot();
    EXPECT_FALSE(Container->Resolve<Core::Services::Shop::NewShopService>().Anchor().has_value());
    auto read = Container->Resolve<Core::Scenes::Main::NewShop::Services::Network::TokenRateNetService>().GetVmrTokenRatesAsync({});
    ASSERT_TRUE(Loop.RunUntil([&] { return read.IsCompleted(); }, 600));
    // A completed task may still have failed, and a finished request may still carry an error;
    // both are ruled out before Data is dereferenced.
    ASSERT_TRUE(read.IsSucceeded() && read.Result().IsSuccess());
    EXPECT_FLOAT_EQ(read.Result().Data()->Usd, 0.0425f);
    EXPECT_EQ(read.Result().Data()->Timestamp, "1798761600");
}

// The overlays know these services of the account by interfaces of their own; a missing binding would leave
// the header, the connection banner, the settings, the bug report or the portal links quietly without them.
TEST_F(StartupCompositionTest, TheOverlaysReachTheAccountsServicesByTheirInterfaces) {
    Boot();
    namespace S = Core::Services;
    auto& c = *Container;
    // The extra parentheses are needed: the comma between the template arguments would otherwise
    // split the macro's argument in two.
    EXPECT_TRUE((ReachedAs<S::User::ICurrentUser, S::User::UserService>(c)));
    EXPECT_TRUE((ReachedAs<S::User::IAccountLanguage, S::User::UserNetService>(c)));
    EXPECT_TRUE((ReachedAs<S::Layout::IFreeClaims, S::Claimable::ClaimableService>(c)));
    EXPECT_TRUE((ReachedAs<S::Network::IConnectionStatus, S::Network::NetworkStatusService>(c)));
    EXPECT_TRUE((ReachedAs<S::Network::Auth::ISignOut, S::Network::Auth::AuthNetServiceV2>(c)));
    EXPECT_TRUE((ReachedAs<S::Network::Auth::ILoginCodeSource, S::Network::Auth::AuthNetServiceV2>(c)));
}

TEST_F(StartupCompositionTest, StartsWithoutErrorLines) {
    Boot();
    // Steps past the start, so errors from work that the services began there count as well. The
    // capture belongs to the fixture and already covers Boot itself.
    Loop.StepSeconds(1.0);
    for (const auto& [level, line] : Logs.Lines) EXPECT_NE(level, LogLevel::Error) << line;
}

}  // namespace
