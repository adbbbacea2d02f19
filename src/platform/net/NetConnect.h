#pragma once

// Connection steps shared by the HTTP and WebSocket clients (included by their sources only).

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <string>

#include "platform/net/HttpResponse.h"
#include "platform/net/NetUrl.h"

namespace VMR::Platform::NetConnect {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;
inline constexpr auto Awaitable = asio::as_tuple(asio::use_awaitable);

// TCP, TLS and the WebSocket handshake together must finish within this.
inline constexpr std::chrono::seconds ConnectLimit{15};

struct StepResult {
    HttpError Error = HttpError::None;
    std::string Message;
    explicit operator bool() const { return Error == HttpError::None; }
};

inline StepResult Failed(HttpError error, std::string message) { return StepResult{error, std::move(message)}; }

// Resolves (skipped for address literals) and connects; the stream's own timer enforces `limit`.
inline asio::awaitable<StepResult> ConnectTcp(tcp::resolver& resolver, beast::tcp_stream& stream, const NetUrl& url) {
    tcp::resolver::results_type endpoints;
    if (url.HostIsAddress) {
        boost::system::error_code ec;
        auto address = asio::ip::make_address(url.Host, ec);
        if (ec) co_return Failed(HttpError::InvalidUrl, "bad address " + url.Host);
        endpoints = tcp::resolver::results_type::create(tcp::endpoint(address, url.Port), url.Host,
                                                        std::to_string(url.Port));
    } else {
        auto [ec, results] = co_await resolver.async_resolve(url.Host, std::to_string(url.Port), Awaitable);
        if (ec) co_return Failed(HttpError::ResolveFailed, "cannot resolve " + url.Host + ": " + ec.message());
        endpoints = std::move(results);
    }
    auto [ec, endpoint] = co_await stream.async_connect(endpoints, Awaitable);
    if (ec == beast::error::timeout) co_return Failed(HttpError::Timeout, "connection attempt timed out");
    if (ec) co_return Failed(HttpError::ConnectFailed, "cannot connect to " + url.HostHeader() + ": " + ec.message());
    // Requests and socket frames are small writes: without this, one may wait for the peer's delayed ack.
    boost::system::error_code ignored;
    stream.socket().set_option(tcp::no_delay(true), ignored);
    co_return StepResult{};
}

// Sends SNI for host names and checks the certificate chain and the host name (or address) it names.
// Both TLS stream kinds: Beast's for HTTP, Asio's for the WebSocket (whose teardown hooks for Beast's stream
// clang cannot tell apart in this Boost).
template <class TlsStream>
asio::awaitable<StepResult> HandshakeTls(TlsStream& stream, const NetUrl& url) {
    SSL* ssl = stream.native_handle();
    if (!url.HostIsAddress && !SSL_set_tlsext_host_name(ssl, url.Host.c_str())) {
        co_return Failed(HttpError::TlsFailed, "cannot set the server name");
    }
    X509_VERIFY_PARAM* param = SSL_get0_param(ssl);
    X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    const int set = url.HostIsAddress ? X509_VERIFY_PARAM_set1_ip_asc(param, url.Host.c_str())
                                      : X509_VERIFY_PARAM_set1_host(param, url.Host.c_str(), url.Host.size());
    if (set != 1) co_return Failed(HttpError::TlsFailed, "cannot set the expected host");
    SSL_set_verify(ssl, SSL_VERIFY_PEER, nullptr);
    auto [ec] = co_await stream.async_handshake(asio::ssl::stream_base::client, Awaitable);
    if (ec == beast::error::timeout) co_return Failed(HttpError::Timeout, "connection attempt timed out");
    if (ec) {
        std::string message = "TLS handshake with " + url.HostHeader() + " failed: " + ec.message();
        const long verify = SSL_get_verify_result(ssl);
        if (verify != X509_V_OK) message += " (" + std::string(X509_verify_cert_error_string(verify)) + ")";
        co_return Failed(HttpError::TlsFailed, std::move(message));
    }
    // A resumed session skips the chain check of this handshake: the session was verified for this very
    // server when it was made, and the name it was verified for is checked again here.
    if (SSL_session_reused(ssl)) {
        X509* peer = SSL_get0_peer_certificate(ssl);
        const bool named = peer && (url.HostIsAddress ? X509_check_ip_asc(peer, url.Host.c_str(), 0) == 1
                                                      : X509_check_host(peer, url.Host.c_str(), url.Host.size(),
                                                                        X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS, nullptr) == 1);
        if (!named || SSL_get_verify_result(ssl) != X509_V_OK) {
            co_return Failed(HttpError::TlsFailed, "resumed TLS session with " + url.HostHeader() + " does not name it");
        }
    }
    co_return StepResult{};
}

}  // namespace VMR::Platform::NetConnect
