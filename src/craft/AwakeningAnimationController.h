#pragma once

#include "platform/engine/Engine.h"

namespace VMR::Core::Scenes::Main::Craft::Scene {

// The awakening animation of the craft view.
class AwakeningAnimationController : public Platform::Behaviour {};

}  // namespace VMR::Core::Scenes::Main::Craft::Scene
