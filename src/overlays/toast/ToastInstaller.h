#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Context::Toast {

class ToastUIController;

// The toast context scene: its view as it stands and the manager with its roles.
class ToastInstaller : public Injection::BaseLocalInstaller {
public:
    explicit ToastInstaller(ToastUIController& ui) : _ui(&ui) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Platform::Handle<ToastUIController> _ui;
};

}  // namespace VMR::Core::Scenes::Context::Toast
