#pragma once

namespace VMR::Platform {

// The C library re-reads the system's zone file (a stat at least) on every mktime while TZ is unset,
// and the zip reader converts each entry's time with it: a few hundred times a start. Naming the same
// file in TZ makes it read once. Call before any thread starts: it changes the environment.
class TimeZone {
public:
    static void ReadOnce();
};

}  // namespace VMR::Platform
