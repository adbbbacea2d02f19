#pragma once

#include "platform/engine/Component.h"

namespace VMR::Core::Services::Navigation {

// Marks a scene object; it has no behaviour of its own.
class NavigationMonitor : public Platform::Behaviour {};

}  // namespace VMR::Core::Services::Navigation
