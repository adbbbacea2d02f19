#include "platform/core/TimeZone.h"

#include <cstdlib>
#include <ctime>

namespace VMR::Platform {

void TimeZone::ReadOnce() {
#if defined(__GLIBC__)
    // The leading colon names a zone file; a missing one reads as UTC, as an unset TZ does.
    if (std::getenv("TZ") == nullptr) ::setenv("TZ", ":/etc/localtime", 0);
    ::tzset();
#endif
}

}  // namespace VMR::Platform
