/*
 * Declares a scene component whose dependencies arrive after construction. The container calls
 * Construct with the facade, the hand and the camera, while the scene hands over the pointer
 * through SetPointer. The public methods then act on whatever has been supplied.
 */
#pragma once

#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
class Transform;
}
namespace VMR::Core::Services::Duel {
class DuelFacade;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayHandService;
}
namespace VMR::Core::Scenes::Main::Play::Branches::World::Helpers {
class PlayCamera;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World {

// A development aid of editor runs: mock draws, overflows and affinities through the facade's mock mode
// (nothing outside it), and replays of the camera's moves.
class PlayWorldDebugger : public Platform::Behaviour {
public:
    using InjectMethod = Platform::Deps<Services::Duel::DuelFacade, Root::Gameplay::Services::PlayHandService, Helpers::PlayCamera>;
    // The parameters follow the order of the types in InjectMethod. Their addresses are kept
    // without ownership, so the three objects must outlive this component or at least its last
    // call.
    void Construct(Services::Duel::DuelFacade& facade, Root::Gameplay::Services::PlayHandService& hand, Helpers::PlayCamera& cam) {
        _facade = &facade;
        _hand = &hand;
        _cam = &cam;
    }

    PlayWorldDebugger() = default;
    // A copy shares the facade, hand and camera of its source, as only the pointers are copied.
    PlayWorldDebugger(const PlayWorldDebugger&) = default;

    // Has to be called before Awake, the only place where the pointer is read; a later call
    // changes nothing on screen.
    void SetPointer(Platform::Transform& pointer) { _pointer = pointer; }

    void MockDraw();
    void MockOverflow();
    void MockAffinityPlayer();
    void MockAffinityOpponent();
    void MockAffinityOff();
    void AnimateCameraZoom();
    void AnimateCameraBlast(bool isInputOngoing);

protected:
    void Awake() override;

private:
    void MockHandCard(bool isOverflow);
    void MockAffinity(bool isAdd, bool isPlayers);

    // Null until Construct runs, which is why the methods test these pointers before use.
    Services::Duel::DuelFacade* _facade = nullptr;
    Root::Gameplay::Services::PlayHandService* _hand = nullptr;
    Helpers::PlayCamera* _cam = nullptr;
    Platform::Handle<Platform::Transform> _pointer;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World
