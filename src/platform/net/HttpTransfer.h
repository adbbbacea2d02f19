#pragma once

// The body of one HTTP exchange on any stream; included by the two sources that instantiate it.

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <fstream>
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

template <class Stream>
asio::awaitable<HttpResponse> Transfer(Exchange& ex, Stream& stream, const NetUrl& url, const HttpHeaders& headers) {
    http::request<http::string_body> request;
    request.version(11);
    request.method_string(ex.Request.Method);
    request.target(url.Target);
    request.set(http::field::host, url.HostHeader());
    for (const auto& [name, value] : ex.Defaults.Entries()) {
        if (headers.Contains(name) || HttpHeaders::NameEquals(name, "Host")) continue;
        if (ex.DropCredentials && IsCredential(name)) continue;
        request.insert(name, value);
    }
    for (const auto& [name, value] : headers.Entries()) {
        if (HttpHeaders::NameEquals(name, "Host")) continue;
        request.insert(name, value);
    }
    request.body() = ex.Request.Body;
    request.prepare_payload();

    auto [writeError, written] = co_await http::async_write(stream, request, Awaitable);
    if (writeError) co_return HttpResponse::Failure(HttpError::SendFailed, "sending failed: " + writeError.message());

    beast::flat_buffer buffer;
    http::response_parser<http::buffer_body> parser;
    parser.body_limit(boost::none);
    parser.header_limit(HeaderLimit);
    if (ex.Request.Method == "HEAD") parser.skip(true);
    auto [headerError, headerBytes] = co_await http::async_read_header(stream, buffer, parser, Awaitable);
    if (headerError) {
        co_return HttpResponse::Failure(HttpError::ReceiveFailed, "no answer: " + headerError.message());
    }

    HttpResponse response;
    response.Status = static_cast<int>(parser.get().result_int());
    for (const auto& field : parser.get()) {
        response.Headers.Add(std::string(field.name_string()), std::string(field.value()));
    }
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

    std::vector<char> chunk(ChunkBytes);
    while (!parser.is_done()) {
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
    co_return response;
}

}  // namespace VMR::Platform::HttpDetail
