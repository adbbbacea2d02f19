#include "platform/app/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <chrono>

namespace VMR::Platform {

namespace {

std::optional<NetworkReachability>& Pinned() {
    static std::optional<NetworkReachability> answer;
    return answer;
}

bool HasNonLoopbackInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        found = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return found;
}

}  // namespace

NetworkReachability Reachability::InternetReachability() {
    if (Pinned()) return *Pinned();
    // Asked every frame; listing the interfaces is a round trip to the kernel, so the list is read again at
    // most once a second.
    using Clock = std::chrono::steady_clock;
    static Clock::time_point asked;
    static bool up = false;
    static bool known = false;
    const auto now = Clock::now();
    if (!known || now - asked >= std::chrono::seconds(1)) {
        up = HasNonLoopbackInterfaceUp();
        asked = now;
        known = true;
    }
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Reachability::Set(std::optional<NetworkReachability> answer) { Pinned() = answer; }

}  // namespace VMR::Platform
