#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
class GameObject;
}

namespace VMR::Core::Scenes::Main::Craft::Scene {

// The craft panel of an owned card's page. The page switches its root on while the craft view shows.
class CraftController : public Platform::Behaviour {
public:
    Platform::Handle<Platform::GameObject> CraftGlobalContainer;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override { map.RemapAll(CraftGlobalContainer); }
};

}  // namespace VMR::Core::Scenes::Main::Craft::Scene
