#pragma once

#include "platform/di/Di.h"

namespace VMR::Core::Scenes::Main::Craft::Scene {

// The logic of the craft view: the craft status of the current copy, its power-up and awakening.
class CraftManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    void Initialize() override;
    void Dispose() override;
};

}  // namespace VMR::Core::Scenes::Main::Craft::Scene
