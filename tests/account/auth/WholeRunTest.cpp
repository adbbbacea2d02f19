#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/auth/AuthSceneWorld.h"
#include "account/init/InitScene.h"
#include "shell/scripted/ScriptedPlayer.h"

namespace VMR::Tests::AuthTesting {
namespace {

using Core::Services::Scripted::ScriptedPlayer;

// The client from its very first scene, the real splash, with the scripted player answering the screens;
// the dashboard is an empty scene of that name.
class WholeRunTest : public AuthSceneWorld {
protected:
    ~WholeRunTest() override { Player.reset(); }

    void BootFromSplash() {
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
        World->Scenes().Register("Scenes/DashboardV2Scene.scene",
                                 [](Platform::SceneBuildContext& context) { context.CreateRoot("Dashboard"); });
        _loaded = World->Scenes().SceneLoadedRx().Subscribe([this](Platform::Scene* scene) { Loaded.push_back(scene->Name()); });
        Player = std::make_unique<ScriptedPlayer>(*World);
        auto splash = World->Scenes().LoadSceneAsync("InitScene");
        ASSERT_TRUE(Loop.RunUntil([&] { return splash.IsCompleted(); }, 10));
        Container->Start();
        Container->AttachToLoop(Loop.Loop());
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
