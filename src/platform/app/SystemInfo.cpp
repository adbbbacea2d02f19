/*
 * Describes the host machine through uname and sysconf, unless Set has replaced the facts.
 */
#include "platform/app/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

namespace VMR::Platform {

namespace {
SystemInfo::Facts HostFacts() {
    SystemInfo::Facts facts;
    utsname host{};
    // On failure the text facts keep their defaults.
    if (uname(&host) == 0) {
        facts.OperatingSystem = std::string(host.sysname) + " " + host.release;
        facts.DeviceName = host.nodename;
        facts.ProcessorType = host.machine;
        facts.DeviceModel = std::string("PC ") + host.machine;
    }
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf returns -1 for a value it cannot give.
    if (pages > 0 && pageSize > 0) {
        // Widened before multiplying: 4194304 pages of 4096 bytes are 17179869184 bytes, too many
        // for 32 bits, and come out as 16384 MB.
        facts.SystemMemorySizeMb = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    }
    const long processors = sysconf(_SC_NPROCESSORS_ONLN);
    if (processors > 0) facts.ProcessorCount = static_cast<int>(processors);
    return facts;
}

SystemInfo::Facts& Current() {
    // The host is asked on first use only; Reset asks it again.
    static SystemInfo::Facts facts = HostFacts();
    return facts;
}
}  // namespace

const SystemInfo::Facts& SystemInfo::Get() { return Current(); }
void SystemInfo::Set(Facts facts) { Current() = std::move(facts); }
void SystemInfo::Reset() { Current() = HostFacts(); }

}  // namespace VMR::Platform
