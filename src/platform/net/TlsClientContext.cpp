/*
 * Builds the TLS context for outgoing connections and keeps resumable sessions per server inside
 * it. Create attaches a cache to the context and registers a callback; Offer, run before a
 * handshake, tags the connection with its server key and hands it a kept session. When OpenSSL
 * later reports a new session, the callback files it under that key. The cache has no lock, so
 * connections sharing a context must not use it from several threads at once.
 */
#include "platform/net/TlsClientContext.h"
#include "platform/net/TlsSessions.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/ssl/context.hpp>

#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <deque>
#include <map>

namespace VMR::Platform {

namespace {

// A TLS 1.3 ticket is meant for one use; a server sends a few, so parallel connections can each resume.
constexpr size_t SessionsPerServer = 4;

// Owns one OpenSSL reference for each stored pointer; whoever removes an entry must free it.
struct SessionCache {
    std::map<std::string, std::deque<SSL_SESSION*>, std::less<>> Servers;
    ~SessionCache() {
        for (auto& [server, sessions] : Servers) {
            for (auto* session : sessions) SSL_SESSION_free(session);
        }
    }
};

// OpenSSL calls this when the context is freed, which ties the cache's lifetime to it. The pointer
// is null for a context that never got a cache, and delete accepts that.
void FreeCache(void*, void* pointer, CRYPTO_EX_DATA*, int, long, void*) { delete static_cast<SessionCache*>(pointer); }

int CacheIndex() {
    // The index is registered once per process, on first use, and serves all contexts.
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, FreeCache);
    return index;
}

int ServerIndex() {
    // No free callback here: the slot borrows the caller's string.
    static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

SessionCache* CacheOf(SSL_CTX* context) { return static_cast<SessionCache*>(SSL_CTX_get_ex_data(context, CacheIndex())); }

int OnNewSession(SSL* ssl, SSL_SESSION* session) {
    const auto* server = static_cast<const std::string*>(SSL_get_ex_data(ssl, ServerIndex()));
    SessionCache* cache = CacheOf(SSL_get_SSL_CTX(ssl));
    // Returning 0 leaves the reference with OpenSSL, which then releases it.
    if (!server || !cache || SSL_get_verify_result(ssl) != X509_V_OK) return 0;
    auto& sessions = cache->Servers[*server];
    sessions.push_back(session);
    // A fifth session pushes out the oldest, as the newest ones are offered first.
    while (sessions.size() > SessionsPerServer) {
        SSL_SESSION_free(sessions.front());
        sessions.pop_front();
    }
    // The cache owns the reference from here.
    return 1;
}

}  // namespace

std::shared_ptr<boost::asio::ssl::context> TlsClientContext::Create(const TlsClientOptions& options,
                                                                    std::string& error) {
    namespace ssl = boost::asio::ssl;
    auto context = std::make_shared<ssl::context>(ssl::context::tls_client);
    boost::system::error_code ec;
    context->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3, ec);
    SSL_CTX_set_min_proto_version(context->native_handle(), TLS1_2_VERSION);
    context->set_verify_mode(ssl::verify_peer, ec);
    // When this is off, only the extra authorities below are trusted.
    if (options.UseSystemCertificates) {
        context->set_default_verify_paths(ec);
        if (ec) {
            error = "system certificates unavailable: " + ec.message();
            return nullptr;
        }
    }
    for (const auto& pem : options.ExtraAuthoritiesPem) {
        context->add_certificate_authority(boost::asio::buffer(pem), ec);
        if (ec) {
            error = "bad trusted certificate: " + ec.message();
            return nullptr;
        }
    }
    SSL_CTX* native = context->native_handle();
    // The context takes ownership and FreeCache deletes it. The expected host is not set here,
    // since it differs by connection.
    SSL_CTX_set_ex_data(native, CacheIndex(), new SessionCache());
    // OpenSSL never looks a client session up by itself: the cache above is keyed by server instead.
    SSL_CTX_set_session_cache_mode(native, SSL_SESS_CACHE_CLIENT | SSL_SESS_CACHE_NO_INTERNAL_STORE);
    // The callback fires for client sessions only because the client cache mode is set above.
    SSL_CTX_sess_set_new_cb(native, OnNewSession);
    return context;
}

void TlsSessions::Offer(SSL* ssl, const std::string& server) {
    // This comes before the early returns, so that even a first connection, with nothing to offer,
    // can have its tickets stored.
    SSL_set_ex_data(ssl, ServerIndex(), const_cast<std::string*>(&server));
    SessionCache* cache = CacheOf(SSL_get_SSL_CTX(ssl));
    if (!cache) return;
    auto found = cache->Servers.find(server);
    if (found == cache->Servers.end()) return;
    auto& sessions = found->second;
    while (!sessions.empty()) {
        SSL_SESSION* session = sessions.back();
        // Removed whether or not it proves usable, so no session is offered twice.
        sessions.pop_back();
        const bool usable = SSL_SESSION_is_resumable(session) == 1 && SSL_set_session(ssl, session) == 1;
        // SSL_set_session takes its own reference, so the cache's one is released in both cases.
        // If no entry is usable, a full handshake follows.
        SSL_SESSION_free(session);
        if (usable) return;
    }
}

}  // namespace VMR::Platform
