// A cold start of the client to the dashboard's game-mode carousel with a stored sign-in and nothing to
// download: the loop, the container and the global services built as the executable builds them, the
// splash's intro, the sign-in scene's start-up sequence, enter tapped once the logged-in screen shows, the
// dashboard's push, its information fetched and its carousel built. Beside it, the same requests the start sends, in the order the stand-in received them, and the
// API socket's opening, through the platform's own HTTP and WebSocket clients alone. The manual clock
// makes the intro and fades cost frames, not wall time. Both run against a fresh stand-in each iteration;
// "ratio" is client over baseline.
#include <benchmark/benchmark.h>

#include <boost/json.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "account/auth/AuthScene.h"
#include "account/auth/AuthService.h"
#include "account/init/InitScene.h"
#include "dashboard/DashboardV2Manager.h"
#include "dashboard/DashboardV2Scene.h"
#include "net/NetworkUtils.h"
#include "overlays/OverlayScenes.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/core/PlatformLog.h"
#include "platform/di/Di.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/loop/TestLoop.h"
#include "platform/net/HttpClient.h"
#include "platform/net/WebSocketClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/UiTreeQuery.h"
#include "shell/injection/ApplicationShutdown.h"
#include "shell/injection/GlobalInstaller.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "standin/Standin.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"
#include "utils/env/EnvUtils.h"
#include "utils/logging/Log.h"

namespace {

using namespace VMR;
using Core::Scenes::Main::Auth::Logic::AuthService;
using Core::Scenes::Main::Auth::Logic::AuthStep;
using Core::Services::Navigation::SceneUtils;

constexpr double FRAME = 1.0 / 30.0;
constexpr int MAX_FRAMES = 20000;

std::string Name(std::string_view name) { return std::string(name); }

// One data folder for every run: the first run downloads the content into it, the later ones find it all.
struct DataFolder {
    TempDirectory Root;
    std::filesystem::path Persistent() const { return Root.Path() / "persistent"; }
    std::filesystem::path Env() const { return Persistent() / std::string(Core::Utils::Env::EnvUtils::GetEnvName()); }
};

// A fresh loop and stand-in, its addresses written where the client reads them.
struct Network {
    explicit Network(const DataFolder& folder) {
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

private:
    bool Until(const std::function<bool()>& predicate) { return _network.Loop.RunUntil(predicate, MAX_FRAMES, FRAME); }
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

struct Recorded {
    std::string Method;
    std::string Target;
    std::string Body;
    std::vector<std::pair<std::string, std::string>> Headers;
};

// What one client start sends, as the stand-in received it.
std::vector<Recorded> Record(const DataFolder& folder) {
    Network network(folder);
    std::vector<Recorded> requests;
    network.Server.Server().SetRequestObserver([&requests](const Standin::ServerRequest& request) {
        Recorded recorded{request.Method, request.Target, request.Body, {}};
        for (const char* name : {"Authorization", "Content-Type", "Cookie", "User-Agent"}) {
            if (auto value = request.Headers.Get(name)) recorded.Headers.emplace_back(name, *value);
        }
        requests.push_back(std::move(recorded));
    });
    ClientStart client(network, folder);
    if (!client.Run()) throw std::runtime_error("the recording start did not reach the dashboard's carousel");
    network.Server.Server().SetRequestObserver(nullptr);
    return requests;
}

struct Prepared {
    DataFolder Folder;
    std::vector<Recorded> Requests;
    std::string Token = Standin::DeviceAuth::MakeJwt("standin-user", 30 * 24 * 3600);
    Prepared() {
        // A language, the accepted terms and a token, as an earlier installation leaves them (the token is
        // moved into protected storage when the settings are first read).
        std::filesystem::create_directories(Folder.Env());
        const boost::json::object settings{{"Language", "EN_EN"}, {"RevisionTOS", "1"}, {"AccessToken", Token}};
        std::ofstream(Folder.Env() / "device-settings.json", std::ios::binary | std::ios::trunc) << boost::json::serialize(settings);
        // The one start that downloads: the folder then holds all the content.
        {
            Network network(Folder);
            ClientStart first(network, Folder);
            if (!first.Run()) throw std::runtime_error("the first start did not reach the dashboard's carousel");
        }
        Requests = Record(Folder);
        if (std::getenv("VMR_BENCH_LIST_REQUESTS")) {
            for (const auto& request : Requests) std::fprintf(stderr, "%s %s %.80s\n", request.Method.c_str(), request.Target.c_str(), request.Body.c_str());
        }
    }
};

Prepared& World() {
    static Prepared prepared;
    return prepared;
}

double g_clientSeconds = 0;

void BM_ColdStartToDashboard_Client(benchmark::State& state) {
    Platform::PlatformLog::SetSink([](Platform::LogLevel, std::string_view) {});
    auto& world = World();
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto network = std::make_unique<Network>(world.Folder);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        bool reached = false;
        {
            ClientStart client(*network, world.Folder);
            reached = client.Run();
        }
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!reached) state.SkipWithError("the dashboard's carousel was not reached");
        state.PauseTiming();
        network.reset();
        state.ResumeTiming();
    }
    g_clientSeconds = total / static_cast<double>(state.iterations());
    state.counters["requests"] = static_cast<double>(world.Requests.size());
    Platform::PlatformLog::SetSink(nullptr);
}

void BM_ColdStartToDashboard_RequestsAlone(benchmark::State& state) {
    auto& world = World();
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto network = std::make_unique<Network>(world.Folder);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        {
            Platform::HttpClient http(network->Loop.Io(), {});
            for (const auto& recorded : world.Requests) {
                Platform::HttpRequest request;
                request.Method = recorded.Method;
                request.Url = network->Server.BaseUrl() + recorded.Target;
                request.Body = recorded.Body;
                for (const auto& [name, value] : recorded.Headers) request.Headers.Set(name, value);
                auto sending = http.SendAsync(std::move(request));
                network->Loop.RunUntil([&] { return sending.IsCompleted(); }, MAX_FRAMES, FRAME);
                if (!sending.IsSucceeded() || !sending.Result().HasResponse()) state.SkipWithError("a request failed");
            }
            Platform::WebSocketClient socket(network->Loop.Io());
            socket.Options().RequestHeaders.Set(std::string(Core::Systems::Network::NetworkUtils::HEADER_WS_ACCESS_TOKEN_NAME),
                                                Core::Systems::Network::NetworkUtils::BearerValue(world.Token));
            socket.Options().RequestHeaders.Set(std::string(Core::Systems::Network::NetworkUtils::HEADER_USER_AGENT),
                                                std::string(Core::Systems::Network::NetworkUtils::HEADER_USER_AGENT_VALUE));
            auto opening = socket.ConnectAsync(network->Server.ApiSocketUrl());
            network->Loop.RunUntil([&] { return opening.IsCompleted(); }, MAX_FRAMES, FRAME);
            if (!opening.IsSucceeded() || !opening.Result().Ok()) state.SkipWithError("the API socket did not open");
            socket.Abort();
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += seconds;
        state.PauseTiming();
        network.reset();
        state.ResumeTiming();
    }
    const double baseline = total / static_cast<double>(state.iterations());
    state.counters["requests"] = static_cast<double>(world.Requests.size());
    if (g_clientSeconds > 0 && baseline > 0) state.counters["ratio"] = g_clientSeconds / baseline;
}

}  // namespace

// The client first: the baseline's counter divides by its time.
BENCHMARK(BM_ColdStartToDashboard_Client)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ColdStartToDashboard_RequestsAlone)->Unit(benchmark::kMillisecond)->Iterations(10);
