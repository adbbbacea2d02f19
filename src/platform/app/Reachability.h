#pragma once

#include <optional>

namespace VMR::Platform {

// The engine's three answers about internet access.
enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

class Reachability {
public:
    // A desktop has no carrier link: a local network while any non-loopback interface is up.
    static NetworkReachability InternetReachability();
    // Pins the answer (tests); absent goes back to asking the device.
    static void Set(std::optional<NetworkReachability> answer);
};

}  // namespace VMR::Platform
