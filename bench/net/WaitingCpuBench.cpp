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

// Serves as both the length of the window and the divisor of the counters, which so read per
// second of the window.
constexpr double MEASURED_SECONDS = 3.0;
constexpr int WAITING = 50;

DTO::OperationRequest<AckGQL::Variables> Ack(std::string card) {
    AckGQL::Variables variables;
    variables.Input.CardUuid = std::move(card);
    return AckGQL::Request(std::move(variables));
}

// Totals of the whole process since it started, all its threads included, so a single reading says
// little and the cost of a window is the difference of two.
struct CpuTime {
    double User = 0;
    double System = 0;
    static CpuTime Now() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        // A timeval splits the time into whole seconds and microseconds: 2 s and 500000 us become
        // 2.5.
        auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
        return {seconds(usage.ru_utime), seconds(usage.ru_stime)};
    }
};

// The real loop on the machine's clock, as the client runs it.
struct World {
    // Declared first because the server is built on its Io(); members are destroyed in reverse
    // order, so the loop also outlives everything below it.
    Platform::PlayerLoop Loop;
    Standin::Standin Server{Loop.Io(), {}};
    Core::Systems::Persistance::CredentialStore Credentials{
        "dev1", []() -> Platform::Task<std::unique_ptr<Platform::ISecretBackend>> { co_return nullptr; }};
    Core::Systems::Persistance::PersistanceSystem Persistance{Credentials, "", "dev1"};
    NetworkConfig Config;
    // Held by pointer because it can be built only once the server has started and Config holds
    // its URLs.
    std::unique_ptr<NetworkSystem> Network;

    World() {
        // Log lines are dropped, so writing them out adds nothing to the CPU time measured.
        Platform::PlatformLog::SetSink([](Platform::LogLevel, std::string_view) {});
        std::string error;
        if (!Server.Start(error)) throw std::runtime_error(error);
        // Gives the block's requests an answer to complete with; the measure waits until all of
        // them have.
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
    // The network system is disposed and destroyed while the server still runs and before the
    // members it was built from, Persistance among them, go away.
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
};

// Idle sends no request at all; the other two send the same ones and differ in whether the pooled
// connections are closed before the measure.
enum class Scenario { Idle, WaitingOnLimiter, WaitingOnLimiterBesideClosedConnections };

// One run of the loop (a quit request stays for the loop's life): the block that fills the limiter, the
// server closing the pooled connections where asked, then the 50 waiting requests and the measure.
void MeasureWaitingCpu(benchmark::State& state, Scenario scenario) {
    for (auto _ : state) {
        World world;
        // Both vectors are declared after the world, so their tasks are destroyed before its
        // destructor disposes the network system.
        std::vector<Platform::Task<NetworkResponse<Success>>> block;
        std::vector<Platform::Task<NetworkResponse<Success>>> waiting;
        if (scenario != Scenario::Idle) {
            for (int i = 0; i < NetworkRateLimiter::RATE_LIMITER_LIMIT; ++i) block.push_back(world.Send("card-" + std::to_string(i)));
        }
        enum class Step { Block, Closing, Measuring } step = Step::Block;
        // One deadline for the whole run, checked on each frame whatever the step, so a block that
        // never completes ends in an error and not in a hang.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        std::chrono::steady_clock::time_point measureEnd;
        CpuTime before{};
        int64_t framesBefore = 0;
        // The waiting requests are sent before the first reading, which keeps the cost of the Send
        // calls themselves out of the window.
        auto startMeasure = [&] {
            if (scenario != Scenario::Idle) {
                for (int i = 0; i < WAITING; ++i) waiting.push_back(world.Send("waiting-" + std::to_string(i)));
            }
            before = CpuTime::Now();
            framesBefore = world.Loop.GetTime().FrameCount;
            measureEnd = std::chrono::steady_clock::now() +
                         std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(MEASURED_SECONDS));
            step = Step::Measuring;
        };
        const auto hook = world.Loop.AddHook(Platform::LoopStage::Update, 0, [&] {
            const auto now = std::chrono::steady_clock::now();
            if (now >= giveUp) world.Loop.RequestQuit();
            switch (step) {
                case Step::Block:
                    // In the idle scenario the block is empty and all_of is true of an empty
                    // range, so the measure starts on the first frame.
                    if (!std::all_of(block.begin(), block.end(), [](const auto& task) { return task.IsCompleted(); })) break;
                    if (scenario == Scenario::WaitingOnLimiterBesideClosedConnections) {
                        world.Server.Server().CloseConnections();
                        step = Step::Closing;
                    } else {
                        startMeasure();
                    }
                    break;
                case Step::Closing:
                    // Checked again each frame, so the window opens only when the server counts no
                    // open connection.
                    if (world.Server.Server().OpenConnections() == 0) startMeasure();
                    break;
                case Step::Measuring:
                    if (now >= measureEnd) world.Loop.RequestQuit();
                    break;
            }
        });
        world.Loop.Run(60.0);
        world.Loop.RemoveHook(hook);
        // Read before the world is torn down, so disposing the network system and stopping the
        // server are not counted.
        const CpuTime after = CpuTime::Now();
        if (step != Step::Measuring) state.SkipWithError("the limiter's block never completed");
        // A completed request was not held back for the whole window, and its traffic would be
        // mixed into the cost of waiting.
        for (const auto& task : waiting) {
            if (task.IsCompleted()) state.SkipWithError("a request went before its block");
        }
        // For example, 0.06 s of user time over the 3 s window gives 20 ms per second, or 2% of
        // one core.
        state.counters["user_ms_per_s"] = (after.User - before.User) * 1000 / MEASURED_SECONDS;
        state.counters["system_ms_per_s"] = (after.System - before.System) * 1000 / MEASURED_SECONDS;
        // Shows whether the runs kept the same pace, without which their CPU times don't compare:
        // 180 frames in the window give 60.
        state.counters["frames_per_s"] = static_cast<double>(world.Loop.GetTime().FrameCount - framesBefore) / MEASURED_SECONDS;
    }
}

void BM_LoopCpu_Idle(benchmark::State& state) { MeasureWaitingCpu(state, Scenario::Idle); }
void BM_LoopCpu_50WaitingOnLimiter(benchmark::State& state) { MeasureWaitingCpu(state, Scenario::WaitingOnLimiter); }
void BM_LoopCpu_50WaitingOnLimiter_IdleConnectionsClosedByServer(benchmark::State& state) {
    MeasureWaitingCpu(state, Scenario::WaitingOnLimiterBesideClosedConnections);
}

}  // namespace

// A single iteration already spans the full window. The time the library reports also takes in
// setup, the block and teardown, so the counters are the result to read.
BENCHMARK(BM_LoopCpu_Idle)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoopCpu_50WaitingOnLimiter)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoopCpu_50WaitingOnLimiter_IdleConnectionsClosedByServer)->Iterations(1)->Unit(benchmark::kMillisecond);
