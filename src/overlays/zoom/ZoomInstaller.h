#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Transition::Zoom {

class ZoomUIController;

// The zoom overlay: its view as placed and its manager by its roles.
class ZoomInstaller : public Injection::BaseLocalInstaller {
public:
    explicit ZoomInstaller(ZoomUIController& ui);
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Platform::Handle<ZoomUIController> _ui;
};

}  // namespace VMR::Core::Scenes::Transition::Zoom
