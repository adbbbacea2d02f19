#pragma once

#include "platform/engine/Component.h"

namespace VMR::Platform {

// The container's auto-injection: when it wakes it injects the other components of its own object from
// its scene's container (the application container for a scene that has none). For objects that no
// scene build or instantiation service injected. A component whose needs the container cannot meet is
// left as it is, with one log line.
class AutoInjecter final : public Component {
protected:
    void Awake() override;
};

}  // namespace VMR::Platform
