#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/net/TlsClientOptions.h"

namespace boost::asio::ssl {
class context;
}

namespace VMR::Platform {

// The TLS settings of outgoing connections: peer verification against the trusted authorities, TLS 1.2
// at least.
class TlsClientContext {
public:
    // Null, with the reason in `error`, when the settings cannot be applied.
    static std::shared_ptr<boost::asio::ssl::context> Create(const TlsClientOptions& options, std::string& error);
};

}  // namespace VMR::Platform
