#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace VMR::Core::Services::Video {
class VideoAssetsService;
}

namespace VMR::Core::Tools::VideoTests {

// The video key of each slot of a list: the slot's test IAN at level 2, small, falling back to a lower
// level the server has. A blank key means the slot plays nothing; it is logged with its IAN.
class VideoTestsKeys {
public:
    static constexpr std::string_view LOG = "VideoTestsManager";

    static std::vector<std::string> ForSlots(size_t count, const Services::Video::VideoAssetsService& keys);
};

}  // namespace VMR::Core::Tools::VideoTests
