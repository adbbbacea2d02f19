#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/auth/AuthSceneWorld.h"
#include "account/init/InitScene.h"
#include "missions/inforeward/InfoRewardScene.h"
#include "missions/rewards/NewRewardScene.h"
#include "platform/ui/EventSystem.h"
#include "scripted/ScriptedPlayer.h"

namespace VMR::Tests::AuthTesting {
namespace {

using Core::Services::Scripted::ScriptedPlayer;

// The client from its very first scene, the real splash, with the scripted player answering the screens;
// the dashboard is an empty scene of that name.
class WholeRunTest : public AuthSceneWorld {
protected:
    ~WholeRunTest() override { Player.reset(); }

    void BootFromSplash(std::string route = {}) {
        std::string error;
        ASSERT_TRUE(Server.WriteUrlsJson(EnvFolder() / "urls.json", error)) << error;
        ASSERT_TRUE(Server.WriteSecretsJson(EnvFolder() / "websocket-secrets.json", error)) << error;
        ASSERT_TRUE(Platform::Application::ParseCommandLine(
            {"--read-only-dir", (std::filesystem::path(SourceDir()) / "data").string(), "--data-dir", Persistent().string()}));
        Installer = Core::Injection::GlobalInstaller::Load(Platform::Application::ReadOnlyDataPath(),
                                                           Platform::Application::PersistentDataPath());
        ASSERT_NE(Installer, nullptr);
        World = std::make_unique<Platform::Engine>(Loop.Loop());
        Container = std::make_unique<Platform::DiContainer>();
        World->Scenes().SetApplicationContainer(Container.get());
        // Bound before the splash loads, as the executable does: the splash reads its record's sprites
        // and the game's name from them.
        Installer->InstallBindings(*Container);
        Core::Scenes::Main::Init::InitScene::Register(World->Scenes());
        Core::Scenes::OverlayScenes::Register(World->Scenes());
        Core::Scenes::Main::Auth::AuthScene::Register(World->Scenes());
        Core::Scenes::Transition::NewReward::NewRewardScene::Register(World->Scenes());
        Core::Scenes::Transition::InfoReward::InfoRewardScene::Register(World->Scenes());
        World->Scenes().Register("Scenes/DashboardV2Scene.scene",
                                 [](Platform::SceneBuildContext& context) {
                                     context.CreateRoot("Dashboard");
                                     // As the client's placeholder: the sign-in took its event system with it.
                                     context.CreateRoot("EventSystem").AddComponent<Platform::EventSystem>();
                                 });
        _loaded = World->Scenes().SceneLoadedRx().Subscribe([this](Platform::Scene* scene) { Loaded.push_back(scene->Name()); });
        Player = std::make_unique<ScriptedPlayer>(*World);
        if (!route.empty()) {
            ASSERT_TRUE(Player->WalkRouteOnDashboard(route));
        }
        auto splash = World->Scenes().LoadSceneAsync("InitScene");
        ASSERT_TRUE(Loop.RunUntil([&] { return splash.IsCompleted(); }, 10));
        Container->Start();
        Container->AttachToLoop(Loop.Loop());
    }

    // What each request of an operation carried in the named input list.
    std::vector<std::vector<std::string>> Sent(const std::string& operation, const char* field) {
        std::vector<std::vector<std::string>> sent;
        for (const auto& request : Server.Api().Requests()) {
            if (request.OperationName != operation) continue;
            auto& values = sent.emplace_back();
            for (const auto& value : request.Variables.as_object().at("input").as_object().at(field).as_array())
                values.emplace_back(value.as_string());
        }
        return sent;
    }
    size_t TapsOn(std::string_view scene) const {
        return static_cast<size_t>(std::count_if(Player->Taps().begin(), Player->Taps().end(),
                                                 [&](const std::string& tap) { return tap.rfind(scene, 0) == 0; }));
    }

    std::vector<std::string> Loaded;
    std::unique_ptr<ScriptedPlayer> Player;

private:
    Platform::Disposable _loaded;
};

TEST_F(WholeRunTest, FirstStartOnAnEmptyFolder_SplashThenTheSignInAnsweredByTheScriptedPlayer) {
    BootFromSplash();
    ASSERT_TRUE(Until([&] { return Scene() != nullptr && Scene()->Container() != nullptr; }, 600))
        << "the splash opens the sign-in scene";
    ASSERT_TRUE(UntilStep(AuthStep::LogIn, 30000));
    const std::string auth = "AuthScene/AuthCanvas/";
    EXPECT_EQ(Player->Taps(), (std::vector<std::string>{auth + "LanguageScreen/Language_EN_EN", auth + "LanguageScreen/ConfirmButton",
                                                        auth + "TosScreen/CheckBox", auth + "TosScreen/ConfirmButton"}));
    ASSERT_GE(Loaded.size(), 2u);
    EXPECT_EQ(Loaded.front(), "InitScene");
    EXPECT_NE(std::find(Loaded.begin(), Loaded.end(), "AuthScene"), Loaded.end());

    // Then the developer provider, whose device code the stand-in approves, and enter.
    ASSERT_TRUE(Until([&] { return std::find(Loaded.begin(), Loaded.end(), "DashboardV2Scene") != Loaded.end(); }, 30000))
        << "the signed-in player enters the app";
    EXPECT_EQ(std::vector<std::string>(Player->Taps().begin() + 4, Player->Taps().end()),
              (std::vector<std::string>{auth + "LogInScreen/Options/DevButton", auth + "LoggedInScreen/EnterButton"}));
    // Entering asks the server for a running duel and a pending lobby before the dashboard shows.
    std::vector<std::string> checks;
    for (const auto& [level, line] : Logs.Lines) {
        for (const char* text : {"No pending game!", "No pending lobby!", "No duel bootstrap"})
            if (line.find(text) != std::string::npos) checks.push_back(text);
    }
    EXPECT_EQ(checks, (std::vector<std::string>{"No pending game!", "No pending lobby!"}));
}

// The rewards route on the placeholder dashboard: the scripted player taps the real overlay through the
// experience, the rank-up and each page of the granted list, then its recap; only that last tap sends the
// acknowledgements, one per kind, and only then does the route's await end.
TEST_F(WholeRunTest, TheRewardsRouteIsTappedThroughAndTheLastTapAcknowledgesTheGrantedCardsChestAndCosmetic) {
    BootFromSplash("rewards");
    const auto walked = [&] { return !Player->WalkedRoutes().empty(); };
    const auto seen = [&] {
        std::string text;
        for (const auto& tap : Player->Taps()) text += "\n  " + tap;
        for (const auto& [level, line] : Logs.Lines)
            if (line.find("Reward") != std::string::npos || line.find("route") != std::string::npos) text += "\n  " + line;
        return text;
    };
    ASSERT_TRUE(Until(walked, 60000)) << "the route's overlay is gone through; taps and lines:" << seen();
    // Experience, rank, five pages (the chest, the two cards, the cosmetic, the currency), then the recap.
    EXPECT_EQ(TapsOn("NewRewardScene/"), 8u) << seen();
    const auto& taps = Player->Taps();
    ASSERT_FALSE(taps.empty());
    EXPECT_NE(taps.back().find("(recap)"), std::string::npos) << taps.back();
    using Lists = std::vector<std::vector<std::string>>;
    const auto acknowledged = [&] {
        return Server.Api().Count("CardAcknowledgeCards") + Server.Api().Count("CardChestAcknowledgeCardChests") +
                   Server.Api().Count("CosmeticAcknowledgeCosmetics") >= 3;
    };
    ASSERT_TRUE(Until(acknowledged, 3000));
    EXPECT_EQ(Sent("CardAcknowledgeCards", "cardsUuids"), (Lists{{"route-card-1", "route-card-2"}}));
    EXPECT_EQ(Sent("CardChestAcknowledgeCardChests", "chestUuids"), (Lists{{"route-chest-1"}}));
    EXPECT_EQ(Sent("CosmeticAcknowledgeCosmetics", "cosmeticIds"), (Lists{{"emote-wave"}}));
    EXPECT_TRUE(Until([&] { return !World->Scenes().GetSceneByName("NewRewardScene"); }, 300)) << "the overlay closes";
}

TEST_F(WholeRunTest, AQuittingPopupIsPressed_TheRunEndsWithItsReasonInTheLog) {
    Server.Api().Answer("IsClientVersionCompatible", R"({"data":{"isClientVersionCompatible":{"compatible":false}}})");
    BootFromSplash();
    ASSERT_TRUE(Until([] { return Platform::Application::IsQuitting(); }, 40000)) << "the popup's only button quits";
    ASSERT_FALSE(Player->Taps().empty());
    EXPECT_EQ(Player->Taps().back().rfind("PopupScene/PopupCanvas/Popup/Panel/Container/Buttons/", 0), 0u) << Player->Taps().back();
    bool reason = false;
    for (const auto& [level, line] : Logs.Lines) reason = reason || (line.find("popup") != std::string::npos &&
                                                                      line.find("A new version of the application") != std::string::npos);
    EXPECT_TRUE(reason) << "the popup's text is logged before its button is pressed";
}

}  // namespace
}  // namespace VMR::Tests::AuthTesting
