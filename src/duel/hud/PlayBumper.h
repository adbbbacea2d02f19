#pragma once

#include "platform/engine/Component.h"

namespace VMR::Core::Scenes::Main::Play::Helpers {

// A short scale bump on its object, played on a click before the click is handed on.
class PlayBumper : public Platform::Behaviour {
public:
    // The animation itself is not built yet: a bump leaves the object as it is.
    void Bump() {}
};

}  // namespace VMR::Core::Scenes::Main::Play::Helpers
