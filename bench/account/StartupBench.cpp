// A cold start of the client to the dashboard's game-mode carousel with a stored sign-in and nothing to
// download: the loop, the container and the global services built as the executable builds them, the
// splash's intro, the sign-in scene's start-up sequence, enter tapped once the logged-in screen shows, the
// dashboard's push, its information fetched and its carousel built. Beside it, the same requests the start sends, in the order the stand-in received them, and the
// API socket's opening, through the platform's own HTTP and WebSocket clients alone. The manual clock
// makes the intro and fades cost frames, not wall time; the file worker runs beside the frames as in the
// executable, and a frame begun while its jobs are in flight waits for one to end or for I/O, so the clock
// does not run ahead of them. Both run against a fresh stand-in each iteration;
// "ratio" is client over baseline. The client's start ends at the dashboard; its shutdown after it is timed
// apart ("shutdown_ms"), and "ratio_with_shutdown" counts it in; "frames" is the frames a start ran.
#include <benchmark/benchmark.h>

#include <boost/json.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ClientStart.h"
#include "net/NetworkUtils.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/TimeZone.h"
#include "platform/net/HttpClient.h"
#include "platform/net/WebSocketClient.h"
#include "standin/Standin.h"

namespace {

using namespace VMR::Bench::Account;

// As the executable does first in main, before any thread.
[[maybe_unused]] const bool g_zoneReadOnce = (VMR::Platform::TimeZone::ReadOnce(), true);

struct Recorded {
    std::string Method;
    std::string Target;
    std::string Body;
    std::vector<std::pair<std::string, std::string>> Headers;
};

// What one client start sends, as the stand-in received it.
std::vector<Recorded> Record(const DataFolder& folder) {
    Network network(folder, Network::FileWork::Beside);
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
        PrepareInstalledFolder(Folder, Token);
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
double g_shutdownSeconds = 0;

void BM_ColdStartToDashboard_Client(benchmark::State& state) {
    Platform::PlatformLog::SetSink([](Platform::LogLevel, std::string_view) {});
    auto& world = World();
    double total = 0;
    double shutdown = 0;
    double frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto network = std::make_unique<Network>(world.Folder, Network::FileWork::Beside);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        auto client = std::make_unique<ClientStart>(*network, world.Folder);
        const bool reached = client->Run();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames += static_cast<double>(network->Loop.GetTime().FrameCount);
        if (!reached) state.SkipWithError("the dashboard's carousel was not reached");
        state.PauseTiming();
        // The start ends at the dashboard: the client's shutdown is timed on its own.
        const auto closing = std::chrono::steady_clock::now();
        client.reset();
        shutdown += std::chrono::duration<double>(std::chrono::steady_clock::now() - closing).count();
        network.reset();
        state.ResumeTiming();
    }
    const double iterations = static_cast<double>(state.iterations());
    g_clientSeconds = total / iterations;
    g_shutdownSeconds = shutdown / iterations;
    state.counters["requests"] = static_cast<double>(world.Requests.size());
    state.counters["shutdown_ms"] = g_shutdownSeconds * 1e3;
    state.counters["frames"] = frames / iterations;
    Platform::PlatformLog::SetSink(nullptr);
}

void BM_ColdStartToDashboard_RequestsAlone(benchmark::State& state) {
    auto& world = World();
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto network = std::make_unique<Network>(world.Folder, Network::FileWork::Beside);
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
    if (g_clientSeconds > 0 && baseline > 0) {
        state.counters["ratio"] = g_clientSeconds / baseline;
        state.counters["ratio_with_shutdown"] = (g_clientSeconds + g_shutdownSeconds) / baseline;
    }
}

}  // namespace

// The client first: the baseline's counter divides by its time.
BENCHMARK(BM_ColdStartToDashboard_Client)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ColdStartToDashboard_RequestsAlone)->Unit(benchmark::kMillisecond)->Iterations(10);
