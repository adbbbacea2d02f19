#pragma once

#include "platform/engine/Component.h"

namespace VMR::Core::UI {

// Marks an object in a scene; no data, no behaviour.
class Annotation : public Platform::Behaviour {
public:
    Annotation() = default;
    Annotation(const Annotation&) = default;
};

}  // namespace VMR::Core::UI
