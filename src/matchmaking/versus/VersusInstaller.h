#pragma once

#include <memory>

#include "matchmaking/versus/VersusParameters.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneManager.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Scenes::Transition::Versus {

class VersusBackgroundController;
class VersusExplosionController;
class VersusParticipantsController;
class VersusZoomController;

// The versus overlay: its six tuning records and its four driven views as placed, then its manager by its
// roles. The lightning and the wiggle views are injected with their records, never bound.
class VersusInstaller {
public:
    struct Views {
        VersusBackgroundController* Background = nullptr;
        VersusExplosionController* Explosion = nullptr;
        VersusParticipantsController* Participants = nullptr;
        VersusZoomController* Zoom = nullptr;
    };

    VersusInstaller(std::shared_ptr<VersusRecords> records, const Views& views);

    void InstallBindings(Platform::DiContainer& container);

    static Platform::SceneInstaller AsSceneInstaller(std::shared_ptr<VersusInstaller> installer) {
        return [installer](Platform::DiContainer& container) { installer->InstallBindings(container); };
    }

private:
    std::shared_ptr<VersusRecords> _records;
    Platform::Handle<VersusBackgroundController> _background;
    Platform::Handle<VersusExplosionController> _explosion;
    Platform::Handle<VersusParticipantsController> _participants;
    Platform::Handle<VersusZoomController> _zoom;
};

}  // namespace VMR::Core::Scenes::Transition::Versus
