#pragma once

#include <string_view>

namespace VMR::Core::Systems::Device {

// The bridge to the in-app browser of iOS builds; there is no such browser here, so both calls do
// nothing (nothing in the client calls them).
class IosInAppBrowserWrapper {
public:
    static void LaunchUrl(std::string_view) {}
    static void Dismiss() {}
};

}  // namespace VMR::Core::Systems::Device
