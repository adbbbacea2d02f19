/*
 * Adds a new engine video player component to the holder's own game object per call.
 */
#include "systems/video/players/VideoPlayersHolder.h"

#include "platform/engine/GameObject.h"

namespace VMR::Core::Systems::Video::Native {

Platform::VideoPlayer& VideoPlayersHolder::CreateVideoPlayer() {
    return GetGameObject().AddComponent<Platform::VideoPlayer>();
}

}  // namespace VMR::Core::Systems::Video::Native
