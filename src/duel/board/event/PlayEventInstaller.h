/*
 * Carries four scene controllers from the moment the scene is built to the moment its container is
 * set up. It refers to them through handles and does not own them.
 */
#pragma once

#include "platform/engine/Handle.h"

namespace VMR::Platform {
class DiContainer;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Event::Totems::View {
class PlayTotemDestructionCountController;
class PlayTotemsController;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Event::Roots {
class PlayRootsController;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Event::Explosions {
class PlayExplosionsController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Event {

// Binds the event sub-scene's controllers as the scene's instances, then the managers that drive them.
class PlayEventInstaller {
public:
    // Takes references, so each controller has to exist before the installer is made.
    PlayEventInstaller(Totems::View::PlayTotemsController& totems, Roots::PlayRootsController& roots,
                       Explosions::PlayExplosionsController& explosions, Totems::View::PlayTotemDestructionCountController& destructionCount)
        : _totems(&totems), _roots(&roots), _explosions(&explosions), _destructionCount(&destructionCount) {}
    void InstallBindings(Platform::DiContainer& container);

private:
    // Handles to objects that belong to the scene; InstallBindings reads each one once.
    Platform::Handle<Totems::View::PlayTotemsController> _totems;
    Platform::Handle<Roots::PlayRootsController> _roots;
    Platform::Handle<Explosions::PlayExplosionsController> _explosions;
    Platform::Handle<Totems::View::PlayTotemDestructionCountController> _destructionCount;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Event
