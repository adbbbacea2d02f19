/*
 * Owns the timing of the explosion effect but not the effect object, which is given through
 * SetExplosive and held by handle. Rune events arrive through the subscription, and one token
 * stands for the single run that may be active.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class GameObject;
class ParticleSystem;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Main::Play::Root::Helpers {
class PlayCoordinatesService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayBoardParameters;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayRuneService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {
struct PlayRuneTriggerModel;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Runes {

// Plays the explosion on the cell where an explosive rune goes off, once its card has landed.
class PlayBoardRunesController : public Platform::Behaviour {
public:
    using InjectMethod = Platform::Deps<Root::Helpers::PlayCoordinatesService, Root::Parameters::PlayBoardParameters,
                                        Root::Gameplay::Services::PlayRuneService>;
    // Keeps addresses only, so the services must outlive the component. It has to come before
    // Start, where the rune events are subscribed to.
    void Construct(Root::Helpers::PlayCoordinatesService& coordinates, Root::Parameters::PlayBoardParameters& boardParams,
                   Root::Gameplay::Services::PlayRuneService& runes) {
        _coordinates = &coordinates;
        _boardParams = &boardParams;
        _runes = &runes;
    }

    PlayBoardRunesController() = default;
    PlayBoardRunesController(const PlayBoardRunesController&) = delete;
    ~PlayBoardRunesController() override;

    // Call it before Start, which switches the effect off until it is needed. The particle systems
    // are collected from this object on the first play and then kept, so the object should be
    // settled by then.
    void SetExplosive(Platform::GameObject& explosive) { _explosive = explosive; }
    Platform::GameObject* Explosive() const { return _explosive.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnRuneTriggered(const Root::Gameplay::Models::PlayRuneTriggerModel& model);
    // Runs one explosion from the transfer wait to switching the effect off. It reads members
    // after its waits, so it first checks that the controller still exists.
    Platform::Task<> PlayAsync(Platform::CancellationToken token);

    Root::Helpers::PlayCoordinatesService* _coordinates = nullptr;
    Root::Parameters::PlayBoardParameters* _boardParams = nullptr;
    Root::Gameplay::Services::PlayRuneService* _runes = nullptr;
    Platform::Handle<Platform::GameObject> _explosive;
    Platform::Disposable _sub;
    // Replaced for each explosion, which cancels the run before it.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    // Filled on the first play and reused afterwards. Handles let a system destroyed since then be
    // skipped.
    std::vector<Platform::Handle<Platform::ParticleSystem>> _particles;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Runes
