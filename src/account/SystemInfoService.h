#pragma once

#include <string>
#include <vector>

namespace VMR::Core::Services::SystemInfo {

// The server's system information, as the start-up flow reads it.
struct SystemInfos {
    std::vector<std::string> DashboardFeaturedCardIans;
};

// Fetches the server's system information once at start. Built by the account subsystem.
class SystemInfoService {
public:
    virtual ~SystemInfoService() = default;
    // True once the information has been fetched.
    virtual bool IsReady() const = 0;
    // The fetched information; absent (null) until IsReady.
    virtual const SystemInfos* GetSystemInfos() const = 0;
};

}  // namespace VMR::Core::Services::SystemInfo
