#pragma once

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "account/auth/AuthScene.h"
#include "account/auth/AuthService.h"
#include "account/auth/AuthTestSupport.h"
#include "contracts/LogCapture.h"
#include "net/NetworkSystem.h"
#include "overlays/OverlayScenes.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/popup/PopupScene.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/di/Di.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/loop/TestLoop.h"
#include "platform/task/TaskState.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"
#include "app/GlobalInstaller.h"
#include "shell/navigation/NavigationService.h"
#include "shell/persistance/PersistanceService.h"
#include "standin/Standin.h"
#include "support/CanvasQuery.h"
#include "support/TempDirectory.h"
#include "utils/env/EnvUtils.h"
#include "support/TestPaths.h"

namespace VMR::Tests::AuthTesting {

using Core::Scenes::Main::Auth::Logic::AuthService;
using Core::Scenes::Main::Auth::Logic::AuthStep;
using LanguageCode = DTO::TcgCommon::LanguageCode;

// The client as its executable composes it, from the shipped data folder, against a loopback stand-in,
// with the sign-in scene opened on top of the splash; everything is frame-stepped.
class AuthSceneWorld : public ::testing::Test {
protected:
    static constexpr const char* AUTH = "AuthScene";
    // Each step stands for a thirtieth of a second, so limits given in frames are simulated time:
    // 300 are 10 seconds, 3000 are 100.
    static constexpr double FRAME = 1.0 / 30.0;

    // Screen, input and event system are static state of the process, so whatever an earlier test
    // left is cleared before this one begins. A failed server start is reported with EXPECT, as
    // gtest's ASSERT macros return from the function and cannot be used in a constructor.
    AuthSceneWorld() {
        Loop.Loop().SetIoWait(std::chrono::microseconds(500));
        Platform::Screen::Reset();
        Platform::Input::Reset();
        Platform::EventSystem::ClearPendingInput();
        std::string error;
        EXPECT_TRUE(Server.Start(error)) << error;
    }
    ~AuthSceneWorld() override {
        // A scene change still fading ends first, as the player would see it end before quitting.
        if (Container && Container->IsStarted()) {
            Loop.RunUntil([&] { return !Nav().IsBusy(); }, 300, FRAME);
            Container->Dispose();
        }
        // The engine was given a raw pointer to the container in Boot. It is taken back before the
        // container is destroyed, so the engine's own teardown cannot reach a dead one.
        if (World) World->Scenes().SetApplicationContainer(nullptr);
        Container.reset();
        World.reset();
        Server.Stop();
        Platform::EventSystem::ClearPendingInput();
        Platform::Input::Reset();
        Platform::Application::Reset();
        Platform::UnobservedTaskFailures::SetHandler(nullptr);
    }

    std::filesystem::path Persistent() const { return Folder.Path() / "persistent"; }
    std::filesystem::path EnvFolder() const { return Persistent() / std::string(Core::Utils::Env::EnvUtils::GetEnvName()); }

    // A device settings file as an earlier installation left it.
    void WriteDeviceFile(const boost::json::object& settings) {
        std::filesystem::create_directories(EnvFolder());
        std::ofstream(EnvFolder() / "device-settings.json", std::ios::binary | std::ios::trunc) << boost::json::serialize(settings);
    }

    // The composition root up to its start, as app/main.cpp builds it; the sign-in scene brings its own
    // event system, as a real run has nothing else once the splash is gone.
    void Boot(Platform::PlatformKind platform = Platform::PlatformKind::Desktop) {
        // The order matters. The url and secret files and the command line come first, because the
        // installer loads from those paths; the scenes are registered before one is loaded; and
        // the engine knows the container before the splash opens. The function returns void
        // because ASSERT needs that, and a failed ASSERT leaves only this function.
        std::string error;
        ASSERT_TRUE(Server.WriteUrlsJson(EnvFolder() / "urls.json", error)) << error;
        ASSERT_TRUE(Server.WriteSecretsJson(EnvFolder() / "websocket-secrets.json", error)) << error;
        ASSERT_TRUE(Platform::Application::ParseCommandLine(
            {"--read-only-dir", (std::filesystem::path(::VMR::Tests::SourceDir()) / "data").string(), "--data-dir", Persistent().string()}));
        Platform::Application::SetPlatform(platform);
        Installer = Core::Injection::GlobalInstaller::Load(Platform::Application::ReadOnlyDataPath(),
                                                           Platform::Application::PersistentDataPath());
        ASSERT_NE(Installer, nullptr);
        World = std::make_unique<Platform::Engine>(Loop.Loop());
        World->Scenes().Register("Scenes/InitScene.scene",
                                 [](Platform::SceneBuildContext& context) { context.CreateRoot("Splash"); });
        Core::Scenes::OverlayScenes::Register(World->Scenes());
        Core::Scenes::Main::Auth::AuthScene::Register(World->Scenes());
        Container = std::make_unique<Platform::DiContainer>();
        World->Scenes().SetApplicationContainer(Container.get());
        auto splash = World->Scenes().LoadSceneAsync("InitScene");
        ASSERT_TRUE(Loop.RunUntil([&] { return splash.IsCompleted(); }, 10));
        // Copied just before the bindings are made, so a test that changes the flag has to do it
        // before it calls Boot.
        Installer->BindsDuelBootstrap = BindsDuelBootstrap;
        Installer->InstallBindings(*Container);
        Container->Start();
        Container->AttachToLoop(Loop.Loop());
        ASSERT_TRUE(Until([&] { return Nav().IsReady() && Settings().DeviceSettingsReady(); }, 600));
    }

    // Quits the client and starts it again on the same data folder, as the player's next run.
    void Restart(Platform::PlatformKind platform = Platform::PlatformKind::Desktop) {
        // Takes the client down much as the destructor does but leaves the server, the log and the
        // folder alone. Request counts and log lines therefore go on from the first run, and
        // references from Resolve are dead afterwards.
        if (Container && Container->IsStarted()) {
            Loop.RunUntil([&] { return !Nav().IsBusy(); }, 300, FRAME);
            Container->Dispose();
        }
        if (World) World->Scenes().SetApplicationContainer(nullptr);
        Container.reset();
        World.reset();
        Installer.reset();
        Platform::EventSystem::ClearPendingInput();
        Platform::Input::Reset();
        Platform::Screen::Reset();
        Platform::Application::Reset();
        Boot(platform);
    }

    // Pushes the sign-in scene, as the splash does, and waits until it stands.
    void OpenAuthScene() {
        Nav().Push(AUTH);
        ASSERT_TRUE(Until([&] { return Scene() != nullptr && Scene()->Container() != nullptr; }, 300));
    }

    template <class T>
    T& Resolve() {
        return Container->Resolve<T>();
    }
    Core::Services::Navigation::NavigationService& Nav() { return Resolve<Core::Services::Navigation::NavigationService>(); }
    PersistanceService& Settings() { return Resolve<PersistanceService>(); }
    Core::Systems::Network::NetworkSystem& Network() { return Resolve<Core::Systems::Network::NetworkSystem>(); }
    Platform::Scene* Scene() const { return World->Scenes().GetSceneByName(AUTH); }
    AuthService& Auth() { return Scene()->Container()->Resolve<AuthService>(); }
    // Empty in two situations: the scene or its container is not there yet, or no step has been
    // published. Unlike Auth, it checks both pointers first, so it can be polled while scenes
    // change.
    std::optional<AuthStep> Step() { return Scene() && Scene()->Container() ? Auth().CurrentStepRx().Value() : std::nullopt; }

    bool Until(const std::function<bool()>& predicate, int frames = 3000) { return Loop.RunUntil(predicate, frames, FRAME); }
    bool UntilStep(AuthStep step, int frames = 3000) { return Until([&] { return Step() == step; }, frames); }

    Platform::GameObject* Find(const std::string& sceneName, const std::string& path) {
        return CanvasQuery::FindInScene(World->Scenes().GetSceneByName(sceneName), path);
    }
    // Throws for an unknown path, so the test fails with that path in its message. Popup further
    // down returns a pointer instead, because there an absent dialog is a normal answer.
    Platform::GameObject& Part(const std::string& path) {
        auto* found = Find(AUTH, "AuthCanvas/" + path);
        if (!found) throw std::runtime_error("no " + path + " in the sign-in scene");
        return *found;
    }
    bool Shown(const std::string& path) { return Platform::UiTreeQuery::IsVisible(Part(path)); }
    std::string TextOf(const std::string& path) { return Part(path).GetComponent<Platform::Text>()->GetText(); }
    bool Interactable(const std::string& path) { return Part(path).GetComponent<Platform::Button>()->Interactable(); }

    static Platform::Vector2 Centre(const Platform::GameObject& object) { return CanvasQuery::Centre(object); }
    // Taps a point of the screen, not the button object, so what lies on top matters. Two frames
    // are stepped before returning, so callers can check the result at once.
    void Tap(const Platform::GameObject& object) {
        Platform::TestInput::Tap(Centre(object));
        Loop.Step(FRAME);
        Loop.Step(FRAME);
    }
    void Tap(const std::string& path) { Tap(Part(path)); }
    // Past the fades of a step change.
    void Settle() { Loop.StepSeconds(1.0, FRAME); }

    // The popup layer's dialog, when one shows.
    Platform::GameObject* Popup(const std::string& path) {
        return Find(std::string(Core::Scenes::Context::Popup::PopupScene::NAME), "PopupCanvas/Popup/" + path);
    }
    bool PopupShown() {
        auto* panel = Popup("Panel");
        return panel && Platform::UiTreeQuery::IsVisible(*panel);
    }
    std::string PopupText(const std::string& path) {
        auto* part = Popup(path);
        return part ? part->GetComponent<Platform::Text>()->GetText() : std::string("<none>");
    }
    // Only active children count, so the size of the result is the number of buttons the player is
    // offered. The list is empty when the button row is not found.
    std::vector<Platform::GameObject*> PopupButtons() {
        std::vector<Platform::GameObject*> active;
        auto* row = Popup("Panel/Container/Buttons");
        if (!row) return active;
        const auto& transform = row->GetTransform();
        for (int i = 0; i < transform.ChildCount(); ++i) {
            if (transform.GetChild(i).GetGameObject().ActiveSelf()) active.push_back(&transform.GetChild(i).GetGameObject());
        }
        return active;
    }
    std::string ButtonLabel(Platform::GameObject& button) {
        auto* label = Platform::UiTreeQuery::FindByName(button, "Label");
        return label ? label->GetComponent<Platform::Text>()->GetText() : std::string("<none>");
    }

    // Adds up from the server's start, also over Restart, so a check on one part of a test needs
    // the difference of two counts.
    size_t ApiCount(const std::string& operation) { return Server.Api().Count(operation); }

    bool NeverLogged(const std::string& secret) const {
        for (const auto& [level, line] : Logs.Lines) {
            if (line.find(secret) != std::string::npos) return false;
        }
        return true;
    }

    // Members are destroyed from the bottom up. The server is built with the loop's io, so the
    // loop is declared before it, and the container stands below the engine so that it goes first.
    Platform::TestLoop Loop;
    Standin::Standin Server{Loop.Io(), Standin::Standin::Options{}};
    LogCapture Logs;
    TempDirectory Folder;
    std::unique_ptr<Platform::Engine> World;
    std::unique_ptr<Core::Injection::GlobalInstaller> Installer;
    // Cleared by runs that bind a double of the duel bootstrap, or none.
    bool BindsDuelBootstrap = true;
    std::unique_ptr<Platform::DiContainer> Container;
};

}  // namespace VMR::Tests::AuthTesting
