#pragma once

#include <memory>
#include <string>

#include <boost/asio/ssl/context.hpp>

namespace VMR::Tests {

// A self-signed certificate made at test time.
struct TestCertificate {
    std::string CertificatePem;
    std::string PrivateKeyPem;

    // `subjectAltName` in OpenSSL's notation, for example "IP:127.0.0.1" or "DNS:other.example".
    static TestCertificate Create(const std::string& subjectAltName);
    std::shared_ptr<boost::asio::ssl::context> ServerContext() const;
};

}  // namespace VMR::Tests
