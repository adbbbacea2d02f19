#pragma once

#include <cstdint>
#include <string>

namespace VMR::Platform {

// What opening a video file tells about its picture stream.
struct VideoStreamInfo {
    int Width = 0;
    int Height = 0;
    double FrameRate = 0.0;
    uint64_t FrameCount = 0;
    // Seconds: the frame count over the frame rate (0 when the rate is unknown).
    double Length = 0.0;
    std::string Codec;
};

}  // namespace VMR::Platform
