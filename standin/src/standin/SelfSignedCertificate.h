#pragma once

#include <memory>
#include <string>

#include <boost/asio/ssl/context.hpp>

namespace VMR::Standin {

// A self-signed certificate made at run time, so that the stand-in can serve https the way a real
// server does without a key kept on disk.
struct SelfSignedCertificate {
    std::string CertificatePem;
    std::string PrivateKeyPem;

    // `subjectAltName` in OpenSSL's notation, for example "IP:127.0.0.1" or "DNS:other.example".
    static SelfSignedCertificate Create(const std::string& subjectAltName);
    std::shared_ptr<boost::asio::ssl::context> ServerContext() const;
};

}  // namespace VMR::Standin
