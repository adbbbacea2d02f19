#pragma once

#include "platform/engine/Handle.h"

namespace VMR::Platform {
class DiContainer;
}
namespace VMR::Core::Scenes::Main::Play::Branches::Event::Totems::View {
class PlayTotemsController;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Event {

// Binds the event sub-scene's controllers as the scene's instances, then the managers that drive them.
class PlayEventInstaller {
public:
    explicit PlayEventInstaller(Totems::View::PlayTotemsController& totems) : _totems(&totems) {}
    void InstallBindings(Platform::DiContainer& container);

private:
    Platform::Handle<Totems::View::PlayTotemsController> _totems;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Event
