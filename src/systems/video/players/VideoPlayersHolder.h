#pragma once

#include "platform/engine/Component.h"
#include "platform/video/VideoPlayer.h"

namespace VMR::Core::Systems::Video::Native {

// The component on the persistent host object that every engine video player of the video system
// lives on.
class VideoPlayersHolder final : public Platform::Behaviour {
public:
    // A new engine player on the host object.
    Platform::VideoPlayer& CreateVideoPlayer();
};

// Marks the host object in diagnostics views; it has no behaviour.
class VideoPlayersMonitor final : public Platform::Behaviour {};

}  // namespace VMR::Core::Systems::Video::Native
