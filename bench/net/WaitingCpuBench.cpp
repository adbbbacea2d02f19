// The process's CPU time (user and system, not wall time) while the real frame loop runs at its frame
// rate: idle beside a stand-in, and with 50 requests held back by the rate limiter, with the pool's
// connections open or closed by the server while idle. Waiting requests should cost what the idle loop
// costs; a spin would show as many times more, mostly in system time.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "contracts/api/operations/CardAcknowledgeCardGQL.h"
#include "contracts/api/records/FSuccess.h"
#include "net/NetworkSystem.h"
#include "platform/core/PlatformLog.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/net/HttpConnections.h"
#include "platform/secrets/ISecretBackend.h"
#include "platform/task/Tasks.h"
#include "standin/Standin.h"

namespace {

using namespace VMR;
using namespace VMR::Core::Systems::Network;
using AckGQL = DTO::TcgApi::CardAcknowledgeCardGQL;
using Success = std::optional<DTO::TcgApi::FSuccess>;
using Core::Systems::Network::Http::NetworkResponse;

constexpr double MEASURED_SECONDS = 3.0;
constexpr int WAITING = 50;

DTO::OperationRequest<AckGQL::Variables> Ack(std::string card) {
    AckGQL::Variables variables;
    variables.Input.CardUuid = std::move(card);
    return AckGQL::Request(std::move(variables));
}

struct CpuTime {
    double User = 0;
    double System = 0;
    static CpuTime Now() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
        return {seconds(usage.ru_utime), seconds(usage.ru_stime)};
    }
};

// The real loop on the machine's clock, as the client runs it.
struct World {
    Platform::PlayerLoop Loop;
    Standin::Standin Server{Loop.Io(), {}};
    Core::Systems::Persistance::CredentialStore Credentials{
        "dev1", []() -> Platform::Task<std::unique_ptr<Platform::ISecretBackend>> { co_return nullptr; }};
    Core::Systems::Persistance::PersistanceSystem Persistance{Credentials, "", "dev1"};
    NetworkConfig Config;
    std::unique_ptr<NetworkSystem> Network;

    World() {
        Platform::PlatformLog::SetSink([](Platform::LogLevel, std::string_view) {});
        std::string error;
        if (!Server.Start(error)) throw std::runtime_error(error);
        Server.Api().Answer("CardAcknowledgeCard", R"({"data":{"cardAcknowledgeCard":{"success":true}}})");
        Config.ApiGraphQLFormat = Server.ApiGraphQLUrl();
        Config.GameGraphQLFormat = Server.GameGraphQLUrl();
        Config.ApiWSFormat = Server.ApiSocketUrl();
        Config.GameWSFormat = Server.GameSocketUrl();
        Config.ReachablesFormat = Server.ReachablesUrl();
        Config.BugReportUploadFormat = Server.BugReportUrl();
        // Idle connections stay in the pool through the measure, whatever the server did with them.
        Platform::HttpConnections::SetIdleSeconds(Loop.Io(), 600);
        Network = std::make_unique<NetworkSystem>(Config, Persistance);
        Network->Initialize();
    }
    ~World() {
        Network->Dispose();
        Network.reset();
        Server.Stop();
        Platform::PlatformLog::SetSink(nullptr);
    }

    Platform::Task<NetworkResponse<Success>> Send(const std::string& card) {
        return Network->RequestApiAsync<AckGQL::Response, Success>(
            Ack(card), [](const AckGQL::Response& response) { return response.CardAcknowledgeCard; });
    }

    // Frames at 60 per second, for `seconds` of the machine's time or until `done`.
    void Run(double seconds, const std::function<bool()>& done = {}) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        const auto hook = Loop.AddHook(Platform::LoopStage::Update, 0, [&] {
            if (std::chrono::steady_clock::now() >= end || (done && done())) Loop.RequestQuit();
        });
        Loop.Run(60.0);
        Loop.RemoveHook(hook);
    }
};

enum class Scenario { Idle, WaitingOnLimiter, WaitingOnLimiterBesideClosedConnections };

void MeasureWaitingCpu(benchmark::State& state, Scenario scenario) {
    for (auto _ : state) {
        World world;
        std::vector<Platform::Task<NetworkResponse<Success>>> block;
        if (scenario != Scenario::Idle) {
            for (int i = 0; i < NetworkRateLimiter::RATE_LIMITER_LIMIT; ++i) block.push_back(world.Send("card-" + std::to_string(i)));
            world.Run(60, [&] {
                return std::all_of(block.begin(), block.end(), [](const auto& task) { return task.IsCompleted(); });
            });
        }
        if (scenario == Scenario::WaitingOnLimiterBesideClosedConnections) {
            world.Server.Server().CloseConnections();
            world.Run(1.0, [&] { return world.Server.Server().OpenConnections() == 0; });
        }
        std::vector<Platform::Task<NetworkResponse<Success>>> waiting;
        if (scenario != Scenario::Idle) {
            for (int i = 0; i < WAITING; ++i) waiting.push_back(world.Send("waiting-" + std::to_string(i)));
        }
        const CpuTime before = CpuTime::Now();
        const int64_t framesBefore = world.Loop.GetTime().FrameCount;
        world.Run(MEASURED_SECONDS);
        const CpuTime after = CpuTime::Now();
        for (const auto& task : waiting) {
            if (task.IsCompleted()) state.SkipWithError("a request went before its block");
        }
        state.counters["user_ms_per_s"] = (after.User - before.User) * 1000 / MEASURED_SECONDS;
        state.counters["system_ms_per_s"] = (after.System - before.System) * 1000 / MEASURED_SECONDS;
        state.counters["frames_per_s"] = static_cast<double>(world.Loop.GetTime().FrameCount - framesBefore) / MEASURED_SECONDS;
    }
}

void BM_LoopCpu_Idle(benchmark::State& state) { MeasureWaitingCpu(state, Scenario::Idle); }
void BM_LoopCpu_50WaitingOnLimiter(benchmark::State& state) { MeasureWaitingCpu(state, Scenario::WaitingOnLimiter); }
void BM_LoopCpu_50WaitingOnLimiter_IdleConnectionsClosedByServer(benchmark::State& state) {
    MeasureWaitingCpu(state, Scenario::WaitingOnLimiterBesideClosedConnections);
}

}  // namespace

BENCHMARK(BM_LoopCpu_Idle)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoopCpu_50WaitingOnLimiter)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoopCpu_50WaitingOnLimiter_IdleConnectionsClosedByServer)->Iterations(1)->Unit(benchmark::kMillisecond);
