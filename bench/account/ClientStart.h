#pragma once

// The client started as the executable starts it, against a fresh stand-in, up to the loaded dashboard's
// carousel: shared by the start-up and the idle benchmarks.
#include <boost/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "account/auth/AuthScene.h"
#include "account/auth/AuthService.h"
#include "account/init/InitScene.h"
#include "dashboard/DashboardV2Manager.h"
#include "dashboard/DashboardV2Scene.h"
#include "overlays/OverlayScenes.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/di/Di.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/loop/TestLoop.h"
#include "platform/task/TaskState.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/UiTreeQuery.h"
#include "app/ApplicationShutdown.h"
#include "app/GlobalInstaller.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "standin/Standin.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"
#include "utils/env/EnvUtils.h"

namespace VMR::Bench::Account {

using namespace VMR;
using Core::Scenes::Main::Auth::Logic::AuthService;
using Core::Scenes::Main::Auth::Logic::AuthStep;
using Core::Services::Navigation::SceneUtils;

constexpr double FRAME = 1.0 / 30.0;
constexpr int MAX_FRAMES = 20000;

inline std::string Name(std::string_view name) { return std::string(name); }

// One data folder for every run: the first run downloads the content into it, the later ones find it all.
struct DataFolder {
    TempDirectory Root;
    std::filesystem::path Persistent() const { return Root.Path() / "persistent"; }
    std::filesystem::path Env() const { return Persistent() / std::string(Core::Utils::Env::EnvUtils::GetEnvName()); }
};

// A fresh loop and stand-in, its addresses written where the client reads them.
struct Network {
    using FileWork = Platform::TestLoop::FileWork;
    explicit Network(const DataFolder& folder, FileWork fileWork = FileWork::FinishedBeforeFrame) : Loop(fileWork) {
        // No wait for I/O between frames: a frame with nothing to read would cost the wait in wall time.
        Loop.Loop().SetIoWait(std::chrono::microseconds(0));
        std::string error;
        if (!Server.Start(error)) throw std::runtime_error(error);
        std::filesystem::create_directories(folder.Env());
        if (!Server.WriteUrlsJson(folder.Env() / "urls.json", error)) throw std::runtime_error(error);
        if (!Server.WriteSecretsJson(folder.Env() / "websocket-secrets.json", error)) throw std::runtime_error(error);
    }
    ~Network() { Server.Stop(); }
    Platform::TestLoop Loop;
    Standin::Standin Server{Loop.Io(), Standin::Standin::Options{}};
};

// The client from its start to the loaded dashboard. False when a step did not come.
class ClientStart {
public:
    ClientStart(Network& network, const DataFolder& folder) : _network(network) {
        Platform::Screen::Reset();
        Platform::Input::Reset();
        Platform::EventSystem::ClearPendingInput();
        Platform::Application::ParseCommandLine(
            {"--read-only-dir", Tests::SourceDir() + "/data", "--data-dir", folder.Persistent().string()});
        _installer = Core::Injection::GlobalInstaller::Load(Platform::Application::ReadOnlyDataPath(),
                                                            Platform::Application::PersistentDataPath());
        if (!_installer) throw std::runtime_error("the global installer did not load");
        _engine = std::make_unique<Platform::Engine>(network.Loop.Loop());
        auto& scenes = _engine->Scenes();
        Core::Scenes::Main::Init::InitScene::Register(scenes);
        Core::Scenes::Main::Dashboard::DashboardV2Scene::Register(scenes);
        Core::Scenes::OverlayScenes::Register(scenes);
        Core::Scenes::Main::Auth::AuthScene::Register(scenes);
        scenes.SetApplicationContainer(&_container);
    }
    ~ClientStart() {
        if (_container.IsStarted()) Until([&] { return !Nav().IsBusy(); });
        // As the executable ends: the dashboard's logic goes with its scene while the services it uses stand.
        Core::Injection::ShutDownApplication(*_engine, _container);
        _engine->Scenes().SetApplicationContainer(nullptr);
        _engine.reset();
        Platform::EventSystem::ClearPendingInput();
        Platform::Input::Reset();
        Platform::Application::Reset();
        Platform::UnobservedTaskFailures::SetHandler(nullptr);
    }

    bool Run() {
        auto splash = _engine->Scenes().LoadSceneAsync(Name(SceneUtils::INIT_SCENE));
        if (!Until([&] { return splash.IsCompleted(); })) return false;
        _installer->InstallBindings(_container);
        _container.Start();
        _container.AttachToLoop(_network.Loop.Loop());
        if (!Until([&] { return Step() == AuthStep::LoggedIn && EnterShown(); })) return false;
        Platform::TestInput::Tap(Centre(*Enter()));
        return Until([&] {
            auto* dashboard = _engine->Scenes().GetSceneByName(Name(SceneUtils::DASHBOARD_SCENE));
            if (!dashboard || !dashboard->IsLoaded() || Nav().CurrentSceneName() != SceneUtils::DASHBOARD_SCENE || Nav().IsBusy()) return false;
            auto* root = dashboard->Container() ? dashboard->Container()->TryResolve<Core::Scenes::Main::Dashboard::DashboardV2Manager>() : nullptr;
            return root && !root->Gamemodes().empty();
        });
    }

    Platform::Engine& Engine() { return *_engine; }
    bool Until(const std::function<bool()>& predicate) { return _network.Loop.RunUntil(predicate, MAX_FRAMES, FRAME); }

private:
    Core::Services::Navigation::NavigationService& Nav() {
        return _container.Resolve<Core::Services::Navigation::NavigationService>();
    }
    Platform::Scene* AuthScene() const { return _engine->Scenes().GetSceneByName(Name(SceneUtils::AUTH_SCENE)); }
    std::optional<AuthStep> Step() const {
        auto* scene = AuthScene();
        if (!scene || !scene->Container()) return std::nullopt;
        return scene->Container()->Resolve<AuthService>().CurrentStepRx().Value();
    }
    Platform::GameObject* Enter() const {
        for (Platform::GameObject* root : AuthScene()->GetRootGameObjects()) {
            if (root->Name() == "AuthCanvas") return Platform::UiTreeQuery::FindByPath(*root, "LoggedInScreen/EnterButton");
        }
        return nullptr;
    }
    // Shown as a player sees it: the screen's fade has ended.
    bool EnterShown() const {
        auto* enter = Enter();
        if (!enter || !Platform::UiTreeQuery::IsVisible(*enter)) return false;
        auto* group = enter->GetTransform().Parent()->GetGameObject().GetComponent<Platform::CanvasGroup>();
        return group && group->Alpha() >= 1.0f;
    }
    static Platform::Vector2 Centre(const Platform::GameObject& object) {
        const auto* rect = dynamic_cast<const Platform::RectTransform*>(&object.GetTransform());
        const auto corners = rect->GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }

    Network& _network;
    std::unique_ptr<Core::Injection::GlobalInstaller> _installer;
    std::unique_ptr<Platform::Engine> _engine;
    Platform::DiContainer _container;
};

// A language, the accepted terms and a token, as an earlier installation leaves them (the token is moved
// into protected storage when the settings are first read); then the one start that downloads, so the
// folder holds all the content.
inline void PrepareInstalledFolder(const DataFolder& folder, const std::string& token) {
    std::filesystem::create_directories(folder.Env());
    const boost::json::object settings{{"Language", "EN_EN"}, {"RevisionTOS", "1"}, {"AccessToken", token}};
    std::ofstream(folder.Env() / "device-settings.json", std::ios::binary | std::ios::trunc) << boost::json::serialize(settings);
    Network network(folder);
    ClientStart first(network, folder);
    if (!first.Run()) throw std::runtime_error("the first start did not reach the dashboard's carousel");
}

}  // namespace VMR::Bench::Account
