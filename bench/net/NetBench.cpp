// Loopback throughput of the platform clients against the stand-in, each beside a bare Beast client doing
// the same work on the same io_context (the baseline for the ratios).
#include <benchmark/benchmark.h>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <memory>
#include <string>

#include "platform/loop/TestLoop.h"
#include "platform/net/HttpClient.h"
#include "platform/net/WebSocketClient.h"
#include "platform/task/Tasks.h"
#include "standin/Standin.h"

namespace {

using namespace VMR;
using namespace VMR::Platform;
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
// Makes each awaited call return its error code as the first element of a tuple instead of
// throwing, which is why the coroutines below unpack their results with structured bindings.
constexpr auto Awaitable = asio::as_tuple(asio::use_awaitable);
constexpr int MessagesPerBatch = 1000;
const std::string Body = R"({"query":"mutation UserOnOpenGame { userOnOpenGame { success } }","operationName":"UserOnOpenGame","variables":{}})";

struct Setup {
    TestLoop Loop;
    Standin::Standin Server{Loop.Io(), Standin::Standin::Options{}};
    Setup() {
        std::string error;
        if (!Server.Start(error)) throw std::runtime_error(error);
    }
    template <class T>
    void Finish(const Task<T>& task) {
        while (!task.IsCompleted()) Loop.Step(1e-4);
    }
};

// The longest message of a batch, with numbering 999, is 48 characters, so it fits the client's
// 128-byte buffer whole.
std::string Message(int i) { return R"({"type":"ACTION","duelUuid":"d","numbering":)" + std::to_string(i) + "}"; }

void BM_WebSocketMessages_Client(benchmark::State& state) {
    Setup setup;
    WebSocketClient client;
    auto connect = client.ConnectAsync(setup.Server.GameSocketUrl());
    setup.Finish(connect);
    while (setup.Server.GameSocket().OpenCount() == 0) setup.Loop.Step(1e-4);
    for (auto _ : state) {
        for (int i = 0; i < MessagesPerBatch; ++i) setup.Server.GameSocket().Push(Message(i));
        // The coroutine reaches its captures through the closure, so the closure is a named local
        // that outlives the task. Calling a temporary lambda here would leave the captures
        // dangling after the first suspension.
        auto read = [&]() -> Task<int> {
            char buffer[128];
            int messages = 0;
            while (messages < MessagesPerBatch) {
                auto piece = co_await client.ReceiveAsync(buffer, sizeof buffer);
                if (!piece.Ok()) co_return messages;
                // Counts finished messages, not pieces: one that arrived in two reads adds 1. A
                // failed read returns the short count, which the check after Finish reports.
                if (piece.EndOfMessage) ++messages;
            }
            co_return messages;
        };
        auto task = read();
        setup.Finish(task);
        if (task.Result() != MessagesPerBatch) state.SkipWithError("messages lost");
    }
    state.SetItemsProcessed(state.iterations() * MessagesPerBatch);
}

void BM_WebSocketMessages_BareBeast(benchmark::State& state) {
    Setup setup;
    websocket::stream<beast::tcp_stream> ws(setup.Loop.Io());
    bool open = false;
    asio::co_spawn(setup.Loop.Io(), [&]() -> asio::awaitable<void> {
        auto [ec] = co_await beast::get_lowest_layer(ws).async_connect(
            asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), setup.Server.Port()), Awaitable);
        auto [handshakeError] = co_await ws.async_handshake("127.0.0.1", "/game/socket", Awaitable);
        open = !ec && !handshakeError;
    }, asio::detached);
    while (!open || setup.Server.GameSocket().OpenCount() == 0) setup.Loop.Step(1e-4);
    for (auto _ : state) {
        for (int i = 0; i < MessagesPerBatch; ++i) setup.Server.GameSocket().Push(Message(i));
        int messages = 0;
        asio::co_spawn(setup.Loop.Io(), [&]() -> asio::awaitable<void> {
            beast::flat_buffer buffer;
            while (messages < MessagesPerBatch) {
                // Empties the buffer but keeps its memory, so later messages of the batch are read
                // without a new allocation.
                buffer.clear();
                auto [ec, bytes] = co_await ws.async_read(buffer, Awaitable);
                if (ec) co_return;
                ++messages;
            }
        }, asio::detached);
        while (messages < MessagesPerBatch) setup.Loop.Step(1e-4);
    }
    state.SetItemsProcessed(state.iterations() * MessagesPerBatch);
}

void BM_GraphQLRoundTrip_Client(benchmark::State& state) {
    Setup setup;
    HttpClient client;
    client.DefaultHeaders().Set("User-Agent", "VmrClient/1");
    const std::string url = setup.Server.ApiGraphQLUrl();
    for (auto _ : state) {
        auto task = client.SendAsync(HttpRequest::Post(url, Body, "application/json"));
        setup.Finish(task);
        if (!task.Result().IsSuccessStatus()) state.SkipWithError("request failed");
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_GraphQLRoundTrip_BareBeast(benchmark::State& state) {
    Setup setup;
    const asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), setup.Server.Port());
    for (auto _ : state) {
        bool done = false;
        int status = 0;
        asio::co_spawn(setup.Loop.Io(), [&]() -> asio::awaitable<void> {
            // A new stream for every request, so the connect is part of each measured round trip.
            // The client's benchmark above keeps one HttpClient for the whole run.
            beast::tcp_stream stream(setup.Loop.Io());
            auto [ec] = co_await stream.async_connect(endpoint, Awaitable);
            http::request<http::string_body> request{http::verb::post, "/api/graphql", 11};
            request.set(http::field::host, "127.0.0.1");
            request.set(http::field::content_type, "application/json");
            request.body() = Body;
            // Has to follow the body, as it derives the Content-Length header from it.
            request.prepare_payload();
            auto [writeError, written] = co_await http::async_write(stream, request, Awaitable);
            beast::flat_buffer buffer;
            http::response<http::string_body> response;
            auto [readError, read] = co_await http::async_read(stream, buffer, response, Awaitable);
            // An error in any of the three steps becomes status 0, which the check for 200 below
            // turns into a failed run. done is set last, so the waiting loop sees the final
            // status.
            status = (ec || writeError || readError) ? 0 : response.result_int();
            done = true;
        }, asio::detached);
        while (!done) setup.Loop.Step(1e-4);
        if (status != 200) state.SkipWithError("request failed");
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_WebSocketMessages_BareBeast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WebSocketMessages_Client)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphQLRoundTrip_BareBeast)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GraphQLRoundTrip_Client)->Unit(benchmark::kMicrosecond);

}  // namespace
