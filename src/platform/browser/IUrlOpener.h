#pragma once

#include <string>

namespace VMR::Platform {

// Hands a web address to the system browser. Only http and https addresses are ever opened.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // False when the address was refused or the opener could not be started.
    virtual bool OpenUrl(const std::string& url) = 0;
};

}  // namespace VMR::Platform
