#pragma once

// The body of one HTTP exchange on any stream; included by the two sources that instantiate it.

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <charconv>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "platform/net/HttpExchange.h"
#include "platform/net/NetConnect.h"

namespace VMR::Platform::HttpDetail {

namespace http = beast::http;
namespace fs = std::filesystem;
using NetConnect::Awaitable;

inline constexpr size_t ChunkBytes = 64 * 1024;
inline constexpr size_t HeaderLimit = 64 * 1024;

inline bool IsCredential(const std::string& name) {
    return HttpHeaders::NameEquals(name, "Authorization") || HttpHeaders::NameEquals(name, "Cookie");
}

// The "timeout=" of a Keep-Alive field, in seconds.
inline std::optional<double> KeepAliveTimeout(const HttpHeaders& headers) {
    const auto* field = headers.Find("Keep-Alive");
    if (!field) return std::nullopt;
    for (size_t start = 0; start < field->size();) {
        size_t end = field->find(',', start);
        if (end == std::string::npos) end = field->size();
        std::string_view item(field->data() + start, end - start);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        if (item.size() > 8 && HttpHeaders::NameEquals(item.substr(0, 8), "timeout=")) {
            double seconds = 0;
            const auto digits = item.substr(8);
            const auto [rest, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
            if (ec == std::errc() && seconds >= 0) return seconds;
        }
        start = end + 1;
    }
    return std::nullopt;
}

// Removes a partial download unless it was renamed into place.
struct TemporaryFile {
    fs::path Path;
    bool Keep = false;
    ~TemporaryFile() {
        if (!Path.empty() && !Keep) {
            std::error_code ec;
            fs::remove(Path, ec);
        }
    }
};

inline void CopyHeaders(const http::fields& fields, HttpResponse& response) {
    response.Headers.Reserve(static_cast<size_t>(std::distance(fields.begin(), fields.end())));
    for (const auto& field : fields) {
        response.Headers.Add(std::string(field.name_string()), std::string(field.value()));
    }
}

// An HTTP/1.0 answer, "Connection: close" or bytes beyond the answer end the connection's use.
template <class Parser>
void NoteReuse(Exchange& ex, const Parser& parser, const beast::flat_buffer& buffer, const HttpResponse& response) {
    ex.Reusable = parser.get().version() == 11 && parser.keep_alive() && buffer.size() == 0;
    if (ex.Reusable) ex.KeepAliveSeconds = KeepAliveTimeout(response.Headers);
}

inline void LimitWhole(const Exchange& ex, WholeParser& parser) {
    parser.header_limit(HeaderLimit);
    parser.body_limit(ex.Request.MaxResponseBytes);
}

// The connection ended before any byte of the answer: what a server does with a connection it had closed
// as idle just as the request went out. Only a request safe to repeat may go again then.
template <class Parser>
HttpResponse NoAnswer(Exchange& ex, const Parser& parser, const beast::flat_buffer& buffer,
                      const beast::error_code& readError) {
    if (!parser.got_some() && buffer.size() == 0 && IsIdempotent(ex.Request.Method)) ex.Unsent = true;
    return HttpResponse::Failure(HttpError::ReceiveFailed, "no answer: " + readError.message());
}

// The response of an answer read whole into `parser`.
inline HttpResponse WholeAnswer(Exchange& ex, WholeParser& parser, const beast::flat_buffer& buffer,
                                const beast::error_code& readError) {
    if (readError == http::error::body_limit) {
        return HttpResponse::Failure(HttpError::ResponseTooLarge,
                                     "answer larger than " + std::to_string(ex.Request.MaxResponseBytes) + " bytes");
    }
    if (readError && !parser.is_header_done()) return NoAnswer(ex, parser, buffer, readError);
    if (readError) return HttpResponse::Failure(HttpError::ReceiveFailed, "answer cut short: " + readError.message());
    HttpResponse response;
    response.Status = static_cast<int>(parser.get().result_int());
    CopyHeaders(parser.get(), response);
    response.Body = std::move(parser.get().body());
    response.BytesReceived = response.Body.size();
    NoteReuse(ex, parser, buffer, response);
    return response;
}

template <class Stream>
asio::awaitable<HttpResponse> ReadWhole(Exchange& ex, Stream& stream, beast::flat_buffer& buffer) {
    WholeParser parser;
    LimitWhole(ex, parser);
    auto [readError, readBytes] = co_await http::async_read(stream, buffer, parser, Awaitable);
    co_return WholeAnswer(ex, parser, buffer, readError);
}

// The body is sent from the request itself: a request sent again on another connection still has it.
inline void BuildRequest(const Exchange& ex, const NetUrl& url, const std::string& hostHeader,
                         const HttpHeaders& headers, OutgoingRequest& request) {
    request.version(11);
    request.method_string(ex.Request.Method);
    request.target(url.Target);
    request.set(http::field::host, hostHeader);
    for (const auto& [name, value] : ex.Defaults.Entries()) {
        if (headers.Contains(name) || HttpHeaders::NameEquals(name, "Host")) continue;
        if (ex.DropCredentials && IsCredential(name)) continue;
        request.insert(name, value);
    }
    for (const auto& [name, value] : headers.Entries()) {
        if (HttpHeaders::NameEquals(name, "Host")) continue;
        request.insert(name, value);
    }
    request.body() = {ex.Request.Body.data(), ex.Request.Body.size()};
    request.prepare_payload();
}

// Whatever a completion throws ends its exchange as the coroutine chain would, never the frame loop's poll.
template <class Body>
void Guarded(Exchange& ex, Body&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        Complete(ex, HttpResponse::Failure(HttpError::ReceiveFailed, e.what()));
    }
}

// The request and answer of a request sent straight onto an idle connection. Kept apart from the
// exchange: together they would pass the allocator's per-thread cache size, which costs more than the
// second allocation.
struct IdleSend {
    explicit IdleSend(std::shared_ptr<Exchange> exchange) : Ex(std::move(exchange)) {}
    std::shared_ptr<Exchange> Ex;
    OutgoingRequest Request;
    WholeParser Parser;
};

template <class Stream>
void SendOnIdle(std::shared_ptr<Exchange> ex, Stream& stream, const NetUrl& url, const std::string& hostHeader) {
    auto send = std::make_unique<IdleSend>(std::move(ex));
    auto& request = send->Request;
    BuildRequest(*send->Ex, url, hostHeader, send->Ex->Request.Headers, request);
    // The handlers hold the exchange, and with it the connection they work on.
    http::async_write(stream, request, [send = std::move(send), &stream](beast::error_code writeError, size_t written) mutable {
        auto& exchange = *send->Ex;
        Guarded(exchange, [&] {
            exchange.Unsent = writeError && written == 0;
            if (writeError) {
                // Nothing reached a server that had closed the idle connection: the request goes again.
                // Once part of it went out, the server may act on it, so it is never sent a second time.
                if (ShouldResend(exchange)) return Restart(std::move(send->Ex));
                return Complete(exchange, HttpResponse::Failure(HttpError::SendFailed, "sending failed: " + writeError.message()));
            }
            auto& parser = send->Parser;
            LimitWhole(exchange, parser);
            auto& buffer = exchange.Connection->Buffer;
            buffer.clear();
            http::async_read(stream, buffer, parser, [send = std::move(send)](beast::error_code readError, size_t) {
                auto& done = *send->Ex;
                Guarded(done, [&] {
                    auto response = WholeAnswer(done, send->Parser, done.Connection->Buffer, readError);
                    if (ShouldResend(done)) return Restart(std::move(send->Ex));
                    // Nothing is sent again past this point: the address can go to the answer.
                    response.FinalUrl = std::move(done.Request.Url);
                    Complete(done, std::move(response));
                });
            });
        });
    });
}

// GCC 12 at -O1 pairs asio's aligned frame allocation with the frame's own operator delete and calls them
// mismatched; they are asio's matching pair.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
template <class Stream>
asio::awaitable<HttpResponse> Transfer(Exchange& ex, Stream& stream, const NetUrl& url, const HttpHeaders& headers) {
    OutgoingRequest request;
    BuildRequest(ex, url, url.HostHeader(), headers, request);

    auto [writeError, written] = co_await http::async_write(stream, request, Awaitable);
    // Only a request of which nothing went out may be sent again.
    ex.Unsent = writeError && written == 0;
    if (writeError) co_return HttpResponse::Failure(HttpError::SendFailed, "sending failed: " + writeError.message());

    beast::flat_buffer buffer;
    // An answer that can only end up in memory is read whole in one operation.
    if (!ex.File && !FollowsRedirects(ex) && ex.Request.Method != "HEAD") {
        co_return co_await ReadWhole(ex, stream, buffer);
    }
    http::response_parser<http::buffer_body> parser;
    parser.body_limit(boost::none);
    parser.header_limit(HeaderLimit);
    if (ex.Request.Method == "HEAD") parser.skip(true);
    auto [headerError, headerBytes] = co_await http::async_read_header(stream, buffer, parser, Awaitable);
    if (headerError) co_return NoAnswer(ex, parser, buffer, headerError);

    HttpResponse response;
    response.Status = static_cast<int>(parser.get().result_int());
    CopyHeaders(parser.get(), response);
    // The next hop replaces this connection, so the redirect's body is never read.
    if (FollowsRedirects(ex) && IsRedirect(response.Status) && response.Headers.Contains("Location")) {
        co_return response;
    }

    const bool toFile = ex.File && response.IsSuccessStatus();
    TemporaryFile temporary;
    std::ofstream out;
    if (toFile) {
        std::error_code ec;
        if (ex.File->has_parent_path()) fs::create_directories(ex.File->parent_path(), ec);
        temporary.Path = *ex.File;
        temporary.Path += ".download";
        out.open(temporary.Path, std::ios::binary | std::ios::trunc);
        if (!out) co_return HttpResponse::Failure(HttpError::FileFailed, "cannot write " + temporary.Path.string());
        if (ex.Progress) {
            ex.Progress->Received = 0;
            ex.Progress->Total = parser.content_length() ? std::optional<uint64_t>(*parser.content_length())
                                                         : std::nullopt;
        }
    }

    // A body kept in memory of an announced size is read in place; others go through one chunk.
    const auto announced = parser.content_length();
    const bool inPlace = !toFile && !parser.is_done() && announced && *announced <= ex.Request.MaxResponseBytes;
    if (inPlace) response.Body.resize(static_cast<size_t>(*announced));
    std::vector<char> chunk(inPlace || parser.is_done() ? 0 : ChunkBytes);
    size_t filled = 0;
    while (!parser.is_done()) {
        if (inPlace) {
            parser.get().body().data = response.Body.data() + filled;
            parser.get().body().size = response.Body.size() - filled;
            auto [readError, readBytes] = co_await http::async_read(stream, buffer, parser, Awaitable);
            if (readError == http::error::need_buffer) readError = {};
            if (readError) {
                co_return HttpResponse::Failure(HttpError::ReceiveFailed, "answer cut short: " + readError.message());
            }
            const size_t got = response.Body.size() - filled - parser.get().body().size;
            filled += got;
            response.BytesReceived += got;
            continue;
        }
        parser.get().body().data = chunk.data();
        parser.get().body().size = chunk.size();
        auto [readError, readBytes] = co_await http::async_read(stream, buffer, parser, Awaitable);
        if (readError == http::error::need_buffer) readError = {};
        if (readError) {
            co_return HttpResponse::Failure(HttpError::ReceiveFailed, "answer cut short: " + readError.message());
        }
        const size_t got = chunk.size() - parser.get().body().size;
        response.BytesReceived += got;
        if (toFile) {
            out.write(chunk.data(), static_cast<std::streamsize>(got));
            if (!out) co_return HttpResponse::Failure(HttpError::FileFailed, "cannot write " + temporary.Path.string());
            if (ex.Progress) {
                ex.Progress->Received += got;
                if (ex.Progress->OnData) ex.Progress->OnData(chunk.data(), got);
            }
        } else {
            if (response.Body.size() + got > ex.Request.MaxResponseBytes) {
                co_return HttpResponse::Failure(HttpError::ResponseTooLarge,
                                                "answer larger than " + std::to_string(ex.Request.MaxResponseBytes) +
                                                    " bytes");
            }
            response.Body.append(chunk.data(), got);
        }
    }
    if (toFile) {
        out.close();
        std::error_code ec;
        if (!out) ec = std::make_error_code(std::errc::io_error);
        if (!ec) fs::rename(temporary.Path, *ex.File, ec);
        if (ec) co_return HttpResponse::Failure(HttpError::FileFailed, "cannot write " + ex.File->string());
        temporary.Keep = true;
        if (ex.Progress) ex.Progress->Done = true;
    }
    NoteReuse(ex, parser, buffer, response);
    co_return response;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

}  // namespace VMR::Platform::HttpDetail
