#pragma once

#include "platform/di/DiContainer.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayTotemsService;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Event::Explosions {

class PlayExplosionsController;

// An explosion wherever a totem disappears, at once: it does not wait for the totems' own queue.
class PlayExplosionsManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Deps<Root::Gameplay::Services::PlayTotemsService, PlayExplosionsController>;
    PlayExplosionsManager(Root::Gameplay::Services::PlayTotemsService& totems, PlayExplosionsController& view) : _totems(totems), _view(view) {}

    void Initialize() override;
    void Dispose() override { _sub.Dispose(); }

private:
    Root::Gameplay::Services::PlayTotemsService& _totems;
    PlayExplosionsController& _view;
    Platform::Disposable _sub;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Event::Explosions
