#include "platform/net/HttpClient.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/steady_timer.hpp>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/loop/PlayerLoop.h"
#include "platform/net/HttpConnectionPool.h"
#include "platform/net/TlsClientContext.h"
#include "platform/net/TlsSessions.h"
#include "platform/net/HttpExchange.h"
#include "platform/net/NetConnect.h"
#include "platform/task/TaskCompletionSource.h"

namespace VMR::Platform {

namespace {

using namespace HttpDetail;

// Two vectorised scans: find_first_of would search the two characters once per character of the text.
bool HasLineBreak(const std::string& text) {
    return std::memchr(text.data(), '\r', text.size()) != nullptr || std::memchr(text.data(), '\n', text.size()) != nullptr;
}

asio::awaitable<NetConnect::StepResult> Open(Exchange& ex, const NetUrl& url) {
    auto& connection = *ex.Connection;
    if (url.Secure) {
        connection.Secure.emplace(ex.Io, *ex.Tls);
        TlsSessions::Offer(connection.Secure->native_handle(), connection.Key);
    } else {
        connection.Plain.emplace(ex.Io);
    }
    auto& lowest = connection.Lowest();
    lowest.expires_after(NetConnect::ConnectLimit);
    if (!ex.Resolver) ex.Resolver.emplace(ex.Io);
    auto step = co_await NetConnect::ConnectTcp(*ex.Resolver, lowest, url);
    if (step && url.Secure && !ex.Stopped()) step = co_await NetConnect::HandshakeTls(*connection.Secure, url);
    lowest.expires_never();
    co_return step;
}

asio::awaitable<HttpResponse> ExchangeOnce(Exchange& ex, const NetUrl& url, const HttpHeaders& headers) {
    // A redirect's body is never read, so its connection cannot serve the next hop.
    ex.EndHop();
    if (ex.Stopped()) co_return ex.StoppedResponse();
    if (url.Secure && !ex.EnsureTls()) co_return HttpResponse::Failure(HttpError::TlsFailed, ex.TlsError);
    ex.PoolKey = url.Origin();
    if (url.Secure) ex.PoolKey += " " + std::to_string(reinterpret_cast<uintptr_t>(ex.Tls->native_handle()));
    for (;;) {
        auto grant = co_await ex.Pool.Acquire(ex.PoolKey, ex.Waiter);
        if (grant.Connection) {
            ex.Connection = std::move(grant.Connection);
        } else if (grant.MayOpen) {
            ex.Connection = ex.Pool.NewConnection(ex.PoolKey);
        }
        if (ex.Stopped()) co_return ex.StoppedResponse();
        if (!ex.Connection) continue;
        ex.Waiter.Fresh = false;
        const bool reused = ex.Connection->Served > 0;
        if (!reused) {
            auto step = co_await Open(ex, url);
            if (ex.Stopped()) co_return ex.StoppedResponse();
            if (!step) co_return HttpResponse::Failure(step.Error, step.Message);
        }
        ex.Reusable = false;
        ex.Unsent = false;
        ex.KeepAliveSeconds.reset();
        // Two statements, not one conditional expression of two awaits: GCC 12 copies a class-type
        // result of such an expression bit by bit, leaving its short strings pointing into this frame.
        HttpResponse response;
        if (url.Secure) {
            response = co_await TransferTls(ex, *ex.Connection->Secure, url, headers);
        } else {
            response = co_await TransferPlain(ex, *ex.Connection->Plain, url, headers);
        }
        // The server had closed the idle connection: the request goes once more on a new one. A request
        // that it may have acted on is never sent twice; its failure is the caller's.
        if (reused && ShouldResend(ex)) {
            ex.EndHop();
            continue;
        }
        co_return response;
    }
}

asio::awaitable<HttpResponse> Follow(Exchange& ex) {
    // The request's own address and headers until a redirect replaces them.
    std::string redirected;
    std::optional<HttpHeaders> crossOrigin;
    for (int hop = 0;; ++hop) {
        const std::string& current = hop == 0 ? ex.Request.Url : redirected;
        const HttpHeaders& headers = crossOrigin ? *crossOrigin : ex.Request.Headers;
        std::string error;
        bool unsupported = false;
        auto url = ex.Pool.ParseUrl(current, error, &unsupported);
        if (!url) co_return HttpResponse::Failure(unsupported ? HttpError::UnsupportedScheme : HttpError::InvalidUrl, error);
        if (url->Scheme == "ws" || url->Scheme == "wss") {
            co_return HttpResponse::Failure(HttpError::UnsupportedScheme, "not an http address: " + current);
        }
        if (!url->Secure && !url->Loopback) {
            co_return HttpResponse::Failure(HttpError::UnsupportedScheme,
                                            "plain http is only allowed to loopback, not " + url->Host);
        }
        HttpResponse response = co_await ExchangeOnce(ex, *url, headers);
        response.FinalUrl = current;
        if (!response.HasResponse() || !FollowsRedirects(ex) || !IsRedirect(response.Status)) co_return response;
        const auto location = response.Headers.Get("Location");
        if (!location) co_return response;
        if (hop >= ex.Request.MaxRedirects) {
            co_return HttpResponse::Failure(HttpError::TooManyRedirects,
                                            "more than " + std::to_string(ex.Request.MaxRedirects) + " redirects");
        }
        auto next = NetUrl::Resolve(current, *location);
        std::string nextError;
        auto nextUrl = next ? NetUrl::Parse(*next, nextError) : std::nullopt;
        if (!nextUrl) co_return HttpResponse::Failure(HttpError::InvalidUrl, "bad redirect location: " + *location);
        if (url->Secure && !nextUrl->Secure) {
            co_return HttpResponse::Failure(HttpError::InsecureRedirect, "redirect from https to " + *next);
        }
        // Credentials stay with the origin they were meant for.
        if (nextUrl->Origin() != url->Origin()) {
            ex.DropCredentials = true;
            if (!crossOrigin) crossOrigin = ex.Request.Headers;
            crossOrigin->Remove("Authorization");
            crossOrigin->Remove("Cookie");
        }
        redirected = std::move(*next);
    }
}

asio::awaitable<void> Run(std::shared_ptr<Exchange> ex) {
    HttpResponse response;
    try {
        response = co_await Follow(*ex);
    } catch (const std::exception& e) {
        response = HttpResponse::Failure(HttpError::ReceiveFailed, e.what());
    }
    Complete(*ex, std::move(response));
}

// A request whose answer can only end in memory goes straight onto an idle connection of its origin;
// every other case (and every failure to parse or check the address) takes the full exchange.
bool StartOnIdle(const std::shared_ptr<Exchange>& ex) {
    if (ex->File || FollowsRedirects(*ex) || ex->Request.Method == "HEAD") return false;
    std::string error;
    const auto* known = ex->Pool.Known(ex->Request.Url, error, nullptr);
    if (!known) return false;
    const NetUrl& url = known->Url;
    if (url.Scheme == "ws" || url.Scheme == "wss" || (!url.Secure && !url.Loopback) || (url.Secure && !ex->Tls)) {
        return false;
    }
    // The connection carries its key: the exchange needs its own only to open or wait for one.
    std::unique_ptr<PooledConnection> connection;
    if (url.Secure) {
        connection = ex->Pool.TakeIdle(known->Origin + " " + std::to_string(reinterpret_cast<uintptr_t>(ex->Tls->native_handle())));
    } else {
        connection = ex->Pool.TakeIdle(known->Origin);
    }
    if (!connection) return false;
    ex->Connection = std::move(connection);
    ex->Reusable = false;
    ex->Unsent = false;
    ex->KeepAliveSeconds.reset();
    if (url.Secure) {
        SendOnIdleTls(ex, *ex->Connection->Secure, url, known->HostHeader);
    } else {
        SendOnIdlePlain(ex, *ex->Connection->Plain, url, known->HostHeader);
    }
    return true;
}

// Exchanges are made and end on the loop's thread, but a client on a thread of its own counts too.
std::atomic<uint64_t> g_started{0};
std::atomic<uint64_t> g_ended{0};

}  // namespace

HttpDetail::ExchangeCount::ExchangeCount() { g_started.fetch_add(1, std::memory_order_relaxed); }
HttpDetail::ExchangeCount::~ExchangeCount() { g_ended.fetch_add(1, std::memory_order_relaxed); }

HttpActivity HttpActivity::Now() {
    // Ended first: a pending count never reads below zero.
    const uint64_t ended = g_ended.load(std::memory_order_relaxed);
    return {g_started.load(std::memory_order_relaxed), ended};
}

void HttpDetail::Complete(Exchange& ex, HttpResponse response) {
    if (ex.Finished) return;
    ex.Finished = true;
    if (ex.Deadline) ex.Deadline->cancel();
    ex.Registration.Dispose();
    ex.EndHop();
    if (ex.Canceled) {
        ex.Completion.TrySetCanceled();
        return;
    }
    if (ex.TimedOut && !response.HasResponse()) response = ex.StoppedResponse();
    ex.Completion.TrySetResult(std::move(response));
}

void HttpDetail::Restart(std::shared_ptr<Exchange> ex) {
    ex->EndHop();
    // Taken before the call: its arguments may be evaluated in any order, the move into Run first.
    asio::io_context& io = ex->Io;
    asio::co_spawn(io, Run(std::move(ex)), asio::detached);
}

HttpClient::HttpClient() : HttpClient(PlayerLoop::Current().Io(), TlsClientOptions{}) {}

HttpClient::HttpClient(TlsClientOptions tls) : HttpClient(PlayerLoop::Current().Io(), std::move(tls)) {}

HttpClient::HttpClient(boost::asio::io_context& io, TlsClientOptions tls) : _io(io), _tls(std::make_shared<LazyTls>()) {
    std::string settings = tls.UseSystemCertificates ? "system" : "none";
    for (const auto& pem : tls.ExtraAuthoritiesPem) settings += "\n" + pem;
    _tls->Make = [&io, settings = std::move(settings), tls = std::move(tls)](std::string& error) {
        return HttpConnectionPool::Of(io).TlsContext(settings, [&] { return TlsClientContext::Create(tls, error); });
    };
}

HttpClient::~HttpClient() {
    // A transfer cut by its owner's end closes its connection; it ends canceled once the loop polls again,
    // which removes its partial file and frees its frames.
    for (auto& weak : _inFlight) {
        if (auto exchange = weak.lock()) exchange->Cancel();
    }
}

Task<HttpResponse> HttpClient::SendAsync(HttpRequest request, CancellationToken token) {
    return RunAsync(std::move(request), std::nullopt, nullptr, std::move(token));
}

Task<HttpResponse> HttpClient::DownloadAsync(HttpRequest request, std::filesystem::path file,
                                             std::shared_ptr<HttpProgress> progress, CancellationToken token) {
    return RunAsync(std::move(request), std::move(file), std::move(progress), std::move(token));
}

Task<HttpResponse> HttpClient::RunAsync(HttpRequest request, std::optional<std::filesystem::path> file,
                                        std::shared_ptr<HttpProgress> progress, CancellationToken token) {
    if (token.IsCancellationRequested()) return Task<HttpResponse>::FromCanceled();
    for (const auto* headers : {&_defaultHeaders, &request.Headers}) {
        for (const auto& [name, value] : headers->Entries()) {
            if (name.empty() || HasLineBreak(name) || HasLineBreak(value)) {
                return Task<HttpResponse>::FromResult(
                    HttpResponse::Failure(HttpError::SendFailed, "header with a line break: " + name));
            }
        }
    }
    if (request.Method.empty() || request.Method.find_first_of(" \r\n") != std::string::npos) {
        return Task<HttpResponse>::FromResult(HttpResponse::Failure(HttpError::SendFailed, "bad method"));
    }

    auto ex = std::make_shared<Exchange>(_io, _tls);
    ex->Request = std::move(request);
    ex->Defaults = _defaultHeaders;
    ex->File = std::move(file);
    ex->Progress = std::move(progress);
    if (ex->Request.TimeoutSeconds) {
        ex->Deadline.emplace(_io);
        ex->Deadline->expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(*ex->Request.TimeoutSeconds)));
        ex->Deadline->async_wait([weak = std::weak_ptr<Exchange>(ex)](boost::system::error_code ec) {
            auto exchange = weak.lock();
            if (ec || !exchange || exchange->Finished) return;
            exchange->TimedOut = true;
            exchange->Abort();
        });
    }
    // The caller awaits the completion itself: no frame of this client sits between the two.
    auto completion = ex->Completion.GetTask();
    const std::weak_ptr<Exchange> weak = ex;
    std::erase_if(_inFlight, [](const std::weak_ptr<Exchange>& entry) { return entry.expired(); });
    _inFlight.push_back(weak);
    // Only the transfer owns its exchange: holding it here too would keep it alive for good when the
    // io_context drops the transfer unfinished.
    ex->Registration = token.Register([weak] {
        if (auto exchange = weak.lock()) exchange->Cancel();
    });
    if (!StartOnIdle(ex)) asio::co_spawn(_io, Run(std::move(ex)), asio::detached);
    return completion;
}

std::string_view ToString(HttpError error) {
    switch (error) {
        case HttpError::None: return "None";
        case HttpError::InvalidUrl: return "InvalidUrl";
        case HttpError::UnsupportedScheme: return "UnsupportedScheme";
        case HttpError::ResolveFailed: return "ResolveFailed";
        case HttpError::ConnectFailed: return "ConnectFailed";
        case HttpError::TlsFailed: return "TlsFailed";
        case HttpError::SendFailed: return "SendFailed";
        case HttpError::ReceiveFailed: return "ReceiveFailed";
        case HttpError::Timeout: return "Timeout";
        case HttpError::TooManyRedirects: return "TooManyRedirects";
        case HttpError::InsecureRedirect: return "InsecureRedirect";
        case HttpError::ResponseTooLarge: return "ResponseTooLarge";
        case HttpError::FileFailed: return "FileFailed";
    }
    return "Unknown";
}

}  // namespace VMR::Platform
