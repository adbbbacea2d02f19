#pragma once

#include <cstdint>

namespace VMR::Core::Scenes::Main::Auth::Logic {

// The outcome of the start-up network check. Maintenance is never produced by it (the entering flow
// asks for maintenance on its own) but has its text like the others.
enum class NetCheckStatus : int32_t {
    Success = 0,
    NoInternet = 1,
    LimitedConnection = 2,
    Maintenance = 3,
    VersionOutdated = 4,
};

}  // namespace VMR::Core::Scenes::Main::Auth::Logic
