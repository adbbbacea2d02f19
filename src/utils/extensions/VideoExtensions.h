#pragma once

#include "platform/video/VideoPlayer.h"

namespace VMR::Core::Utils::Extensions {

class VideoExtensions {
public:
    // Seconds; 0 for an absent or unprepared player or one without a frame rate.
    static float GetDuration(const Platform::VideoPlayer* player) {
        if (!player || !player->IsPrepared() || player->FrameRate() == 0.0) return 0.0f;
        return static_cast<float>(static_cast<double>(player->FrameCount()) / player->FrameRate());
    }
};

}  // namespace VMR::Core::Utils::Extensions
