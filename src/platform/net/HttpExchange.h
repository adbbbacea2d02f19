#pragma once

// One HTTP exchange in flight, shared by the client's sources (not part of the client's interface).

#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/span_body.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/HttpActivity.h"
#include "platform/net/HttpConnectionPool.h"
#include "platform/net/HttpProgress.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/net/NetUrl.h"
#include "platform/task/TaskCompletionSource.h"

namespace VMR::Platform::HttpDetail {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;
using OutgoingRequest = beast::http::request<beast::http::span_body<const char>>;
using WholeParser = beast::http::response_parser<beast::http::string_body>;

inline bool IsRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// A client's TLS context, made for its first secure hop: reading the system's certificates costs more
// than a whole loopback exchange, and a client may never leave loopback.
struct LazyTls {
    std::function<std::shared_ptr<asio::ssl::context>(std::string& error)> Make;
    std::shared_ptr<asio::ssl::context> Context;
    std::string Error;
    bool Made = false;

    const std::shared_ptr<asio::ssl::context>& Get() {
        if (!Made) {
            Made = true;
            Context = Make(Error);
        }
        return Context;
    }
};

struct Exchange {
    Exchange(asio::io_context& io, std::shared_ptr<LazyTls> tls)
        : Io(io), Tls(tls->Context), Source(std::move(tls)), Pool(HttpConnectionPool::Of(io)), Waiter(io) {}
    // An exchange the io_context dropped unfinished still lets go of the caller's token.
    ~Exchange() { Registration.Dispose(); }

    ExchangeCount Counted;
    asio::io_context& Io;
    std::shared_ptr<asio::ssl::context> Tls;
    std::shared_ptr<LazyTls> Source;
    std::string TlsError;

    // The context of a secure hop (made on the first); false with TlsError set when there is none.
    bool EnsureTls() {
        if (!Tls && Source) {
            Tls = Source->Get();
            TlsError = Source->Error;
        }
        return Tls != nullptr;
    }
    HttpConnectionPool& Pool;
    PoolWaiter Waiter;
    HttpRequest Request;
    HttpHeaders Defaults;
    std::optional<std::filesystem::path> File;
    std::shared_ptr<HttpProgress> Progress;
    TaskCompletionSource<HttpResponse> Completion;
    // Made when needed: a reused connection resolves nothing, most requests have no time limit.
    std::optional<tcp::resolver> Resolver;
    std::optional<asio::steady_timer> Deadline;
    // The connection of the current hop and its pool key.
    std::unique_ptr<PooledConnection> Connection;
    std::string PoolKey;
    // What the transfer learnt about the connection. Unsent: the server cannot have seen the request
    // (nothing of it was written, or a request safe to repeat met the end of the connection before any
    // byte of its answer), so it may go once more on a new connection.
    bool Reusable = false;
    bool Unsent = false;
    // It went once more already: a second failure is the caller's.
    bool Resent = false;
    std::optional<double> KeepAliveSeconds;
    // The caller's token, released when the exchange ends.
    CancellationRegistration Registration;
    bool DropCredentials = false;
    bool Canceled = false;
    bool TimedOut = false;
    bool Finished = false;

    bool Stopped() const { return Canceled || TimedOut; }

    // Returns the hop's connection to the pool when its answer was read to the end and it may stay open.
    void EndHop() {
        if (!Connection) return;
        if (Reusable && !Stopped()) {
            ++Connection->Served;
            Pool.Release(std::move(Connection), KeepAliveSeconds);
        } else {
            Pool.Discard(std::move(Connection), PoolKey);
        }
        Reusable = false;
    }
    // Pending operations then complete with an error at the next poll of the io_context; only this
    // exchange's own connection is closed.
    void Abort() {
        if (Resolver) Resolver->cancel();
        if (Connection) Connection->Close();
        Pool.Withdraw(PoolKey, Waiter);
    }
    void Cancel() {
        if (Finished) return;
        Canceled = true;
        Abort();
    }
    HttpResponse StoppedResponse() const {
        return HttpResponse::Failure(HttpError::Timeout, "no complete answer within the time limit");
    }
};

inline bool FollowsRedirects(const Exchange& ex) { return ex.Request.Method == "GET" && ex.Request.MaxRedirects > 0; }

// Methods whose repetition changes nothing on the server: only those go again once the request was written.
inline bool IsIdempotent(const std::string& method) {
    return method == "GET" || method == "HEAD" || method == "OPTIONS" || method == "PUT" || method == "DELETE";
}

// A reused connection that failed before the server could have seen the request: the request takes a new
// connection, once; the pool never hands it another idle one.
inline bool ShouldResend(Exchange& ex) {
    if (!ex.Unsent || ex.Resent || ex.Stopped()) return false;
    ex.Resent = true;
    ex.Waiter.Fresh = true;
    return true;
}

// The request and answer on a connected stream, one for each kind of stream.
asio::awaitable<HttpResponse> TransferPlain(Exchange& ex, beast::tcp_stream& stream, const NetUrl& url,
                                            const HttpHeaders& headers);
asio::awaitable<HttpResponse> TransferTls(Exchange& ex, beast::ssl_stream<beast::tcp_stream>& stream,
                                          const NetUrl& url, const HttpHeaders& headers);

// The request on an idle connection that has served before, when its answer can only end in memory
// (no file, no redirect to follow, not HEAD): one write and one read, without the coroutine chain of a
// full exchange. It ends with Complete, or with Restart when the connection failed before the server
// could have seen the request (it had closed the connection while idle).
void SendOnIdlePlain(std::shared_ptr<Exchange> ex, beast::tcp_stream& stream, const NetUrl& url,
                     const std::string& hostHeader);
void SendOnIdleTls(std::shared_ptr<Exchange> ex, beast::ssl_stream<beast::tcp_stream>& stream, const NetUrl& url,
                   const std::string& hostHeader);

// Defined by the client: the end of every exchange, and a full exchange started afresh.
void Complete(Exchange& ex, HttpResponse response);
void Restart(std::shared_ptr<Exchange> ex);

}  // namespace VMR::Platform::HttpDetail
