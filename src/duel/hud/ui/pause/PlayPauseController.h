#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
class Image;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Pause {

// The overlay laid over the whole screen while the server holds the duel paused.
class PlayPauseController : public Platform::Behaviour {
public:
    Platform::Handle<Platform::Image> Overlay;

    void SetPaused(bool isPaused);

protected:
    void Start() override { SetPaused(false); }
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Pause
