// GraphQL round trips through NetworkSystem against the stand-in on loopback, beside the same POST sent
// with the bare HTTP client and with a bare Beast client on one persistent connection (the baselines of
// the ratios); round trips over TLS to a stand-in that delays each accept and handshake by 30 ms, with
// pooled connections beside a new connection per request; and the in-flight check of a request that is
// not shared, with 50 requests in flight, beside the same check with one in flight.
#include <benchmark/benchmark.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "contracts/ContractJson.h"
#include "contracts/api/operations/CardAcknowledgeCardGQL.h"
#include "contracts/api/records/FSuccess.h"
#include "net/NetworkInFlightChecker.h"
#include "net/NetworkSystem.h"
#include "platform/core/PlatformLog.h"
#include "platform/loop/TestLoop.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpConnections.h"
#include "platform/secrets/ISecretBackend.h"
#include "platform/task/Tasks.h"
#include "standin/SelfSignedCertificate.h"
#include "standin/Standin.h"

namespace {

using namespace VMR;
using namespace VMR::Core::Systems::Network;
using AckGQL = DTO::TcgApi::CardAcknowledgeCardGQL;
using Success = std::optional<DTO::TcgApi::FSuccess>;

// Builds an acknowledge request for one card. Callers pass a different card each time, so no two
// requests of a run carry the same variables.
DTO::OperationRequest<AckGQL::Variables> Ack(std::string card) {
    AckGQL::Variables variables;
    variables.Input.CardUuid = std::move(card);
    return AckGQL::Request(std::move(variables));
}

// The system's client trusts the system's authorities: for the https stand-in, its certificate alone.
struct TrustedCertificate {
    Standin::SelfSignedCertificate Certificate = Standin::SelfSignedCertificate::Create("IP:127.0.0.1");
    // The process id keeps benchmarks that run side by side from overwriting each other's file:
    // process 4321 writes vmr-bench-authorities-4321.pem.
    std::filesystem::path File =
        std::filesystem::temp_directory_path() / ("vmr-bench-authorities-" + std::to_string(getpid()) + ".pem");
    TrustedCertificate() {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the variable points to it. OpenSSL looks at SSL_CERT_FILE when the default authorities
        // are loaded, so this object must exist before a client sets up TLS.
        std::ofstream(File) << Certificate.CertificatePem;
        setenv("SSL_CERT_FILE", File.c_str(), 1);
    }
    ~TrustedCertificate() {
        unsetenv("SSL_CERT_FILE");
        std::error_code ignored;
        // The error code overload keeps a file that is already gone from throwing out of the
        // destructor.
        std::filesystem::remove(File, ignored);
    }
    Standin::Standin::Options Options() const {
        Standin::Standin::Options options;
        options.Tls = Certificate.ServerContext();
        return options;
    }
};

struct Setup {
    explicit Setup(Standin::Standin::Options options = {}) : Server(Loop.Io(), std::move(options)) { Start(); }

    // Frames may be a whole rate-limiter block long.
    Platform::TestLoop Loop{NetworkRateLimiter::RATE_LIMITER_INTERVAL / 1000.0 + 1.0};
    Standin::Standin Server;
    // The backend factory yields a null pointer, so the benchmark brings no secret storage of its
    // own.
    Core::Systems::Persistance::CredentialStore Credentials{
        "dev1", []() -> Platform::Task<std::unique_ptr<Platform::ISecretBackend>> { co_return nullptr; }};
    Core::Systems::Persistance::PersistanceSystem Persistance{Credentials, "", "dev1"};
    NetworkConfig Config;

    void Start() {
        // The per-request lines would measure the console.
        Platform::PlatformLog::SetSink([](Platform::LogLevel, std::string_view) {});
        std::string error;
        if (!Server.Start(error)) throw std::runtime_error(error);
        // A fixed answer for the one operation these benchmarks send, so the same reply is served
        // whatever card is named.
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

// Frames per round trip: a completion that waited for a later frame to resume its caller would show here.
void CountFrames(benchmark::State& state, Setup& setup) {
    // The loop's whole frame count divided by the iterations: 3000 frames over 1000 round trips
    // show as 3. Frames stepped outside the timed part count as well, such as the one that passes
    // a limiter block.
    state.counters["frames"] = benchmark::Counter(static_cast<double>(setup.Loop.GetTime().FrameCount),
                                                  benchmark::Counter::kAvgIterations);
}

// Shared by the plain and the TLS benchmarks, which differ only in the Setup they pass. The
// network system lives for the whole run, so what it keeps between requests, such as open
// connections, carries over from one iteration to the next.
void RoundTripsThroughNetworkSystem(benchmark::State& state, Setup& setup) {
    NetworkSystem network(setup.Config, setup.Persistance);
    network.Initialize();
    int64_t i = 0;
    for (auto _ : state) {
        // Past 200 a minute the limiter would hold requests back: each block starts afresh here.
        if (i > 0 && i % NetworkRateLimiter::RATE_LIMITER_LIMIT == 0) {
            state.PauseTiming();
            // One long frame moves the loop's clock past the block without waiting for it in the
            // measured time. With an interval of 60000 this is a step of 60 seconds, which the
            // loop's frame limit of 61 lets through.
            setup.Loop.Step(NetworkRateLimiter::RATE_LIMITER_INTERVAL / 1000.0);
            state.ResumeTiming();
        }
        // The counter gives each request its own card, so none can be answered by sharing an
        // earlier one. The lambda picks the operation's field out of the response.
        auto task = network.RequestApiAsync<AckGQL::Response, Success>(
            Ack("card-" + std::to_string(i++)), [](const AckGQL::Response& r) { return r.CardAcknowledgeCard; });
        setup.Finish(task);
        if (!task.Result().IsSuccess()) state.SkipWithError("request failed");
    }
    state.SetItemsProcessed(state.iterations());
    CountFrames(state, setup);
    network.Dispose();
}

void BM_GraphQLRoundTrip_NetworkSystem(benchmark::State& state) {
    Setup setup;
    RoundTripsThroughNetworkSystem(state, setup);
}

// The same POST and answer on one connection the benchmark keeps open, with nothing of the client's own.
void BM_GraphQLRoundTrip_BareBeastPersistent(benchmark::State& state) {
    namespace asio = boost::asio;
    namespace beast = boost::beast;
    namespace http = beast::http;
    Setup setup;
    beast::tcp_stream stream(setup.Loop.Io());
    stream.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), setup.Server.Port()));
    // Sends small writes at once instead of holding them back to be merged, which would add
    // waiting time to each request.
    stream.socket().set_option(asio::ip::tcp::no_delay(true));
    // Kept with the connection and not made anew per request, because a read may take in more
    // bytes than one response needs and the next read has to find them.
    beast::flat_buffer buffer;
    int64_t i = 0;
    for (auto _ : state) {
        http::request<http::string_body> request{http::verb::post, Standin::Standin::ApiGraphQLPath, 11};
        request.set(http::field::host, "127.0.0.1:" + std::to_string(setup.Server.Port()));
        request.set(http::field::user_agent, "VmrClient/1");
        request.set(http::field::content_type, "application/json");
        // Serialised inside the loop, so the baseline pays for writing the request body as the
        // HTTP client's benchmark does.
        request.body() = DTO::ContractJson::WriteRequest(Ack("card-" + std::to_string(i++)));
        request.prepare_payload();
        http::response<http::string_body> response;
        bool done = false;
        beast::error_code failure;
        // The request, the response and the flags are locals of this iteration that the handlers
        // use by reference; the wait below keeps them alive until done. Both the failed write and
        // the finished read must set done, or the wait would not end.
        http::async_write(stream, request, [&](beast::error_code ec, size_t) {
            if (ec) {
                failure = ec;
                done = true;
                return;
            }
            http::async_read(stream, buffer, response, [&](beast::error_code readError, size_t) {
                failure = readError;
                done = true;
            });
        });
        while (!done) setup.Loop.Step(1e-4);
        if (failure || response.result_int() != 200) state.SkipWithError("request failed");
    }
    CountFrames(state, setup);
    state.SetItemsProcessed(state.iterations());
}

// Each accept and each TLS handshake of the stand-in waits 30 ms, as a distant server's would.
void TlsRoundTrips(benchmark::State& state, bool pooled) {
    // Declared before the Setup, so the certificate file and the variable are in place before the
    // first client exists and are removed only after the last one is gone.
    TrustedCertificate trusted;
    Setup setup(trusted.Options());
    // The two delays add up to at least 60 ms for each new connection. Paid once over 20 requests
    // that is 3 ms a request; paid every time it is the full 60.
    setup.Server.Server().SetAcceptDelay(0.03);
    setup.Server.Server().SetHandshakeDelay(0.03);
    // With no idle time allowed, a connection is not kept for the next request. The setting
    // belongs to this loop's io_context and has to be made before the first request.
    if (!pooled) Platform::HttpConnections::SetIdleSeconds(setup.Loop.Io(), 0);
    RoundTripsThroughNetworkSystem(state, setup);
    // Shows whether connections were reused: it grows with the requests when each opens its own,
    // and stays far below their number when they are pooled.
    state.counters["connections"] = static_cast<double>(setup.Server.Server().AcceptedConnections());
}

void BM_GraphQLRoundTripTls_Pooled(benchmark::State& state) { TlsRoundTrips(state, true); }
void BM_GraphQLRoundTripTls_NewConnectionEach(benchmark::State& state) { TlsRoundTrips(state, false); }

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
    CountFrames(state, setup);
    state.SetItemsProcessed(state.iterations());
}

// Measures the lookup alone, with no server and no loop step. The registered requests differ from
// the probe in their card, so the check has to come back empty however many are in flight.
void InFlightCheck(benchmark::State& state, int inFlight) {
    Platform::TestLoop loop;
    NetworkInFlightChecker checker("ApiInFlight");
    std::vector<DTO::OperationRequest<AckGQL::Variables>> requests;
    // The vector is filled before the first Register, so no later push_back can move a request
    // that has been handed to the checker.
    for (int i = 0; i < inFlight; ++i) requests.push_back(Ack("in-flight-" + std::to_string(i)));
    // Holds the exchanges until the timed loop is over, so none is released while the check is
    // measured.
    std::vector<std::shared_ptr<NetworkInFlightChecker::Exchange>> exchanges;
    for (const auto& request : requests) exchanges.push_back(checker.Register(request));
    const auto probe = Ack("not-in-flight");
    for (auto _ : state) {
        auto task = checker.CheckAsync<Success>(probe, {});
        benchmark::DoNotOptimize(task.IsCompleted());
        // The task must be complete straight away, as nothing steps the loop here. Result is read
        // only if it is, and a value in it would mean the probe was matched to one of the
        // registered requests.
        if (!task.IsCompleted() || task.Result()) state.SkipWithError("the probe was shared");
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_InFlightCheck_50InFlight(benchmark::State& state) { InFlightCheck(state, 50); }
void BM_InFlightCheck_1InFlight(benchmark::State& state) { InFlightCheck(state, 1); }

}  // namespace

BENCHMARK(BM_GraphQLRoundTrip_NetworkSystem)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GraphQLRoundTrip_BareHttpClient)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GraphQLRoundTrip_BareBeastPersistent)->Unit(benchmark::kMicrosecond);
// Reported in milliseconds, since the added connection delays are tens of milliseconds; the plain
// round trips above use microseconds.
BENCHMARK(BM_GraphQLRoundTripTls_Pooled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphQLRoundTripTls_NewConnectionEach)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InFlightCheck_50InFlight);
BENCHMARK(BM_InFlightCheck_1InFlight);
