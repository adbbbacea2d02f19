#pragma once

#include "platform/di/DiContainer.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayTotemsService;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Event::Roots {

class PlayRootsController;

// Shows the root grid's changes at once; roots never move, so a move or swap is refused.
class PlayRootsManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Deps<Root::Gameplay::Services::PlayTotemsService, PlayRootsController>;
    PlayRootsManager(Root::Gameplay::Services::PlayTotemsService& service, PlayRootsController& view) : _service(service), _view(view) {}

    void Initialize() override;
    void Dispose() override;

private:
    Root::Gameplay::Services::PlayTotemsService& _service;
    PlayRootsController& _view;
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Event::Roots
