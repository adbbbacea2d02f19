#pragma once

#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayTotemsService;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Event {

// A development aid of editor runs: puts a pumpkin or roots on a cell, or takes them away, by hand.
class PlayEventDebugger : public Platform::Behaviour {
public:
    using InjectMethod = Platform::Deps<Root::Gameplay::Services::PlayTotemsService>;
    void Construct(Root::Gameplay::Services::PlayTotemsService& totems) { _totems = &totems; }

    PlayEventDebugger() = default;
    PlayEventDebugger(const PlayEventDebugger&) = default;

    void SetPumpkinVisible(int x, int y, bool isVisible);
    void SetRootVisible(int x, int y, bool isVisible);

private:
    Root::Gameplay::Services::PlayTotemsService* _totems = nullptr;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Event
