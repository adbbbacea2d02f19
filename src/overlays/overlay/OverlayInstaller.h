#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Context::Overlay {

class OverlayUIController;

// The overlay context scene: the cover's view as it stands and the manager with its roles.
class OverlayInstaller : public Injection::BaseLocalInstaller {
public:
    explicit OverlayInstaller(OverlayUIController& ui) : _ui(&ui) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Platform::Handle<OverlayUIController> _ui;
};

}  // namespace VMR::Core::Scenes::Context::Overlay
