// GraphQL round trips through NetworkSystem against the stand-in on loopback, beside the same POST sent
// with the bare HTTP client (the baseline of the ratio); and the in-flight check of a request that is
// not shared, with 50 requests in flight, beside the same check with one in flight.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/ContractJson.h"
#include "contracts/api/ApiOperations.h"
#include "net/NetworkInFlightChecker.h"
#include "net/NetworkSystem.h"
#include "platform/core/PlatformLog.h"
#include "platform/loop/TestLoop.h"
#include "platform/net/HttpClient.h"
#include "platform/secrets/ISecretBackend.h"
#include "platform/task/Tasks.h"
#include "standin/Standin.h"

namespace {

using namespace VMR;
using namespace VMR::Core::Systems::Network;
using AckGQL = DTO::TcgApi::CardAcknowledgeCardGQL;
using Success = std::optional<DTO::TcgApi::FSuccess>;

DTO::OperationRequest<AckGQL::Variables> Ack(std::string card) {
    AckGQL::Variables variables;
    variables.Input.CardUuid = std::move(card);
    return AckGQL::Request(std::move(variables));
}

struct Setup {
    // Frames may be a whole rate-limiter block long.
    Platform::TestLoop Loop{NetworkRateLimiter::RATE_LIMITER_INTERVAL / 1000.0 + 1.0};
    Standin::Standin Server{Loop.Io(), Standin::Standin::Options{}};
    Core::Systems::Persistance::CredentialStore Credentials{
        "dev1", []() -> Platform::Task<std::unique_ptr<Platform::ISecretBackend>> { co_return nullptr; }};
    Core::Systems::Persistance::PersistanceSystem Persistance{Credentials, "", "dev1"};
    NetworkConfig Config;

    Setup() {
        // The per-request lines would measure the console.
        Platform::PlatformLog::SetSink([](Platform::LogLevel, std::string_view) {});
        std::string error;
        if (!Server.Start(error)) throw std::runtime_error(error);
        Server.Api().Answer("CardAcknowledgeCard", R"({"data":{"cardAcknowledgeCard":{"success":true}}})");
        Config.BugReportUploadFormat = Server.BugReportUrl();
        Config.ApiGraphQLFormat = Server.ApiGraphQLUrl();
        Config.GameGraphQLFormat = Server.GameGraphQLUrl();
        Config.ApiWSFormat = Server.ApiSocketUrl();
        Config.GameWSFormat = Server.GameSocketUrl();
        Config.ReachablesFormat = Server.ReachablesUrl();
    }
    ~Setup() { Platform::PlatformLog::SetSink(nullptr); }

    template <class T>
    void Finish(const Platform::Task<T>& task) {
        while (!task.IsCompleted()) Loop.Step(1e-4);
    }
};

void BM_GraphQLRoundTrip_NetworkSystem(benchmark::State& state) {
    Setup setup;
    NetworkSystem network(setup.Config, setup.Persistance);
    network.Initialize();
    int64_t i = 0;
    for (auto _ : state) {
        // Past 200 a minute the limiter would hold requests back: each block starts afresh here.
        if (i > 0 && i % NetworkRateLimiter::RATE_LIMITER_LIMIT == 0) {
            state.PauseTiming();
            setup.Loop.Step(NetworkRateLimiter::RATE_LIMITER_INTERVAL / 1000.0);
            state.ResumeTiming();
        }
        auto task = network.RequestApiAsync<AckGQL::Response, Success>(
            Ack("card-" + std::to_string(i++)), [](const AckGQL::Response& r) { return r.CardAcknowledgeCard; });
        setup.Finish(task);
        if (!task.Result().IsSuccess()) state.SkipWithError("request failed");
    }
    state.SetItemsProcessed(state.iterations());
    network.Dispose();
}

void BM_GraphQLRoundTrip_BareHttpClient(benchmark::State& state) {
    Setup setup;
    Platform::HttpClient http(setup.Loop.Io(), {});
    int64_t i = 0;
    for (auto _ : state) {
        auto request = Platform::HttpRequest::Post(setup.Server.ApiGraphQLUrl(),
                                                   DTO::ContractJson::WriteRequest(Ack("card-" + std::to_string(i++))),
                                                   "application/json");
        request.Headers.Set("User-Agent", "VmrClient/1");
        auto task = http.SendAsync(std::move(request));
        setup.Finish(task);
        if (task.Result().Status != 200) state.SkipWithError("request failed");
    }
    state.SetItemsProcessed(state.iterations());
}

void InFlightCheck(benchmark::State& state, int inFlight) {
    Platform::TestLoop loop;
    NetworkInFlightChecker checker("ApiInFlight");
    std::vector<DTO::OperationRequest<AckGQL::Variables>> requests;
    for (int i = 0; i < inFlight; ++i) requests.push_back(Ack("in-flight-" + std::to_string(i)));
    std::vector<std::shared_ptr<NetworkInFlightChecker::Exchange>> exchanges;
    for (const auto& request : requests) exchanges.push_back(checker.Register(request));
    const auto probe = Ack("not-in-flight");
    for (auto _ : state) {
        auto task = checker.CheckAsync<Success>(probe, {});
        benchmark::DoNotOptimize(task.IsCompleted());
        if (!task.IsCompleted() || task.Result()) state.SkipWithError("the probe was shared");
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_InFlightCheck_50InFlight(benchmark::State& state) { InFlightCheck(state, 50); }
void BM_InFlightCheck_1InFlight(benchmark::State& state) { InFlightCheck(state, 1); }

}  // namespace

BENCHMARK(BM_GraphQLRoundTrip_NetworkSystem)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GraphQLRoundTrip_BareHttpClient)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InFlightCheck_50InFlight);
BENCHMARK(BM_InFlightCheck_1InFlight);
