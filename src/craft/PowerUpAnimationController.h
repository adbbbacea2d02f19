#pragma once

#include "platform/engine/Engine.h"

namespace VMR::Core::Scenes::Main::Craft::Scene {

// The power-up animation of the craft view.
class PowerUpAnimationController : public Platform::Behaviour {};

}  // namespace VMR::Core::Scenes::Main::Craft::Scene
