#pragma once

// Resumable TLS sessions kept by a client context (not part of the client's interface).

#include <string>

typedef struct ssl_st SSL;

namespace VMR::Platform::TlsSessions {

// Before the handshake: offers a session the connection's context kept for `server` (a stable text naming
// host, port and trust settings, which must outlive `ssl`), and keeps the tickets this connection receives
// for it. Sessions are kept only from connections whose certificate checks passed.
void Offer(SSL* ssl, const std::string& server);

}  // namespace VMR::Platform::TlsSessions
