#include "platform/net/HttpClient.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/steady_timer.hpp>

#include <optional>
#include <vector>

#include "platform/loop/PlayerLoop.h"
#include "platform/net/HttpExchange.h"
#include "platform/net/NetConnect.h"
#include "platform/task/TaskCompletionSource.h"

namespace VMR::Platform {

namespace {

using namespace HttpDetail;

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

asio::awaitable<HttpResponse> ExchangeOnce(Exchange& ex, const NetUrl& url, const HttpHeaders& headers) {
    ex.CloseStreams();
    ex.Plain.reset();
    ex.Secure.reset();
    if (ex.Stopped()) co_return ex.StoppedResponse();

    beast::tcp_stream* lowest = nullptr;
    if (url.Secure) {
        if (!ex.Tls) co_return HttpResponse::Failure(HttpError::TlsFailed, ex.TlsError);
        ex.Secure.emplace(ex.Io, *ex.Tls);
        lowest = &beast::get_lowest_layer(*ex.Secure);
    } else {
        ex.Plain.emplace(ex.Io);
        lowest = &*ex.Plain;
    }
    lowest->expires_after(NetConnect::ConnectLimit);
    auto step = co_await NetConnect::ConnectTcp(ex.Resolver, *lowest, url);
    if (ex.Stopped()) co_return ex.StoppedResponse();
    if (!step) co_return HttpResponse::Failure(step.Error, step.Message);
    if (url.Secure) {
        step = co_await NetConnect::HandshakeTls(*ex.Secure, url);
        if (ex.Stopped()) co_return ex.StoppedResponse();
        if (!step) co_return HttpResponse::Failure(step.Error, step.Message);
    }
    lowest->expires_never();
    if (url.Secure) co_return co_await TransferTls(ex, *ex.Secure, url, headers);
    co_return co_await TransferPlain(ex, *ex.Plain, url, headers);
}

asio::awaitable<HttpResponse> Follow(Exchange& ex) {
    std::string current = ex.Request.Url;
    HttpHeaders headers = ex.Request.Headers;
    for (int hop = 0;; ++hop) {
        std::string error;
        bool unsupported = false;
        auto url = NetUrl::Parse(current, error, &unsupported);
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
            headers.Remove("Authorization");
            headers.Remove("Cookie");
        }
        current = *next;
    }
}

asio::awaitable<void> Run(std::shared_ptr<Exchange> ex) {
    HttpResponse response;
    try {
        response = co_await Follow(*ex);
    } catch (const std::exception& e) {
        response = HttpResponse::Failure(HttpError::ReceiveFailed, e.what());
    }
    ex->Finished = true;
    ex->Deadline.cancel();
    ex->CloseStreams();
    if (ex->Canceled) {
        ex->Completion.TrySetCanceled();
        co_return;
    }
    if (ex->TimedOut && !response.HasResponse()) response = ex->StoppedResponse();
    ex->Completion.TrySetResult(std::move(response));
}

struct RegistrationGuard {
    CancellationRegistration Registration;
    ~RegistrationGuard() { Registration.Dispose(); }
};

}  // namespace

HttpClient::HttpClient() : HttpClient(PlayerLoop::Current().Io(), TlsClientOptions{}) {}

HttpClient::HttpClient(TlsClientOptions tls) : HttpClient(PlayerLoop::Current().Io(), std::move(tls)) {}

HttpClient::HttpClient(boost::asio::io_context& io, TlsClientOptions tls)
    : _io(io), _tls(TlsClientContext::Create(tls, _tlsError)) {}

HttpClient::~HttpClient() = default;

Task<HttpResponse> HttpClient::SendAsync(HttpRequest request, CancellationToken token) {
    return RunAsync(std::move(request), std::nullopt, nullptr, std::move(token));
}

Task<HttpResponse> HttpClient::DownloadAsync(HttpRequest request, std::filesystem::path file,
                                             std::shared_ptr<HttpProgress> progress, CancellationToken token) {
    return RunAsync(std::move(request), std::move(file), std::move(progress), std::move(token));
}

Task<HttpResponse> HttpClient::RunAsync(HttpRequest request, std::optional<std::filesystem::path> file,
                                        std::shared_ptr<HttpProgress> progress, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    for (const auto* headers : {&_defaultHeaders, &request.Headers}) {
        for (const auto& [name, value] : headers->Entries()) {
            if (name.empty() || HasLineBreak(name) || HasLineBreak(value)) {
                co_return HttpResponse::Failure(HttpError::SendFailed, "header with a line break: " + name);
            }
        }
    }
    if (request.Method.empty() || request.Method.find_first_of(" \r\n") != std::string::npos) {
        co_return HttpResponse::Failure(HttpError::SendFailed, "bad method");
    }

    auto ex = std::make_shared<Exchange>(_io, _tls);
    ex->TlsError = _tlsError;
    ex->Request = std::move(request);
    ex->Defaults = _defaultHeaders;
    ex->File = std::move(file);
    ex->Progress = std::move(progress);
    if (ex->Request.TimeoutSeconds) {
        ex->Deadline.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(*ex->Request.TimeoutSeconds)));
        ex->Deadline.async_wait([weak = std::weak_ptr<Exchange>(ex)](boost::system::error_code ec) {
            auto exchange = weak.lock();
            if (ec || !exchange || exchange->Finished) return;
            exchange->TimedOut = true;
            exchange->Abort();
        });
    }
    auto completion = ex->Completion.GetTask();
    asio::co_spawn(_io, Run(ex), asio::detached);
    RegistrationGuard guard{token.Register([weak = std::weak_ptr<Exchange>(ex)] {
        if (auto exchange = weak.lock()) exchange->Cancel();
    })};
    co_return co_await std::move(completion);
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
