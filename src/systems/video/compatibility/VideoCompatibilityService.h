#pragma once

#include <string>

#include "platform/engine/Handle.h"
#include "platform/task/Tasks.h"
#include "platform/video/VideoPlayer.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Video {

// Tells whether this device's video player can read a sample file of a media variant: the media
// cache's video selector downloads the sample and asks here before choosing that variant.
class VideoCompatibilityService {
public:
    static constexpr const char* LOG = "VideoCompatibilityService";
    // Playback watched for errors once the sample plays.
    static constexpr double WATCH_SECONDS = 0.5;
    // Unscaled seconds after which a sample that neither prepares nor plays counts as unreadable, so a
    // stuck player cannot stall the sign-in.
    static constexpr double GIVE_UP_SECONDS = 10.0;
    static constexpr int SIZE_FACTOR = 2;

    VideoCompatibilityService() = default;
    virtual ~VideoCompatibilityService() = default;
    VideoCompatibilityService(const VideoCompatibilityService&) = delete;
    VideoCompatibilityService& operator=(const VideoCompatibilityService&) = delete;

    // True when the file could be prepared and played for half a second without an error report. The
    // player is the caller's: it is configured, used and stopped here, and destroyed by the caller.
    virtual Platform::Task<bool> CheckFileReadabilityAsync(Platform::Handle<Platform::VideoPlayer> player,
                                                           std::string path, Platform::CancellationToken token = {});
    // The size factor of the variants this device uses.
    virtual int GetSizeFactor() const { return SIZE_FACTOR; }

private:
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Systems::Video
