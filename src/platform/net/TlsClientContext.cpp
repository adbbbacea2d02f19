#include "platform/net/TlsClientContext.h"

#include <boost/asio/buffer.hpp>

#include <openssl/ssl.h>

namespace VMR::Platform {

std::shared_ptr<boost::asio::ssl::context> TlsClientContext::Create(const TlsClientOptions& options,
                                                                    std::string& error) {
    namespace ssl = boost::asio::ssl;
    auto context = std::make_shared<ssl::context>(ssl::context::tls_client);
    boost::system::error_code ec;
    context->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3, ec);
    SSL_CTX_set_min_proto_version(context->native_handle(), TLS1_2_VERSION);
    context->set_verify_mode(ssl::verify_peer, ec);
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
    return context;
}

}  // namespace VMR::Platform
