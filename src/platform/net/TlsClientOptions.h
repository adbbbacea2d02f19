#pragma once

#include <string>
#include <vector>

namespace VMR::Platform {

struct TlsClientOptions {
    bool UseSystemCertificates = true;
    // Further trusted authorities, PEM text (tests and private deployments).
    std::vector<std::string> ExtraAuthoritiesPem;
};

}  // namespace VMR::Platform
