#include "platform/app/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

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
    return HasNonLoopbackInterfaceUp() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Reachability::Set(std::optional<NetworkReachability> answer) { Pinned() = answer; }

}  // namespace VMR::Platform
